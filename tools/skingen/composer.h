#pragma once
#include <array>
#include <string>
#include <vector>

#include "noise.h"
#include "xm.h"

// A small arranger: a song is a row of sections over chord progressions in one key; each section
// switches layers (drums, bass, pad, arpeggio, melody) on or off and becomes one pattern.
namespace arranger {

constexpr int kBarRows = 16;
constexpr int kPatternRows = 64;

enum Channel { Kick, Snare, Hat, Bass, Pad1, Pad2, Pad3, Arp, Lead, Echo, ChannelCount };
enum Instrument { InsPad = 1, InsBass, InsArp, InsLead, InsKick, InsSnare, InsHat };

struct Layers {
  bool drums = false;
  bool hats = false;
  bool bass = false;
  bool pad = false;
  bool arp = false;
  bool lead = false;
};

struct Section {
  std::array<int, 4> chords;  // scale degrees, one per bar
  Layers layers;
  int melodySeed = 0;  // equal seeds repeat the melody, so themes come back
  int leadOctaveShift = 0;
};

struct Groove {
  const char* kick;  // 16 characters per bar: 'x' hit, 'o' soft hit, '.' rest
  const char* snare;
  const char* hat;
  const char* bass;  // 'r' root, 'f' fifth, 'o' octave, '-' hold, '.' release
  int arpEvery = 2;  // rows between arpeggio notes
};

struct Plan {
  std::string name;
  int bpm = 120;
  int speed = 6;
  int root = 9;  // semitone of the key's tonic above C
  std::array<int, 7> scale;
  Groove groove;
  std::vector<Section> sections;
  uint32_t seed = 1;
};

XmPattern arrange(const Plan& plan, const Section& section, Rng& rng,
                  std::array<int, 3>& padVoices);

}  // namespace arranger
