/*
 * Fills one tracker pattern for one section of a song. arrange runs the drum, bass, pad, arpeggio
 * and melody writers in turn over a shared grid of cells, and each part is written only when its
 * layer is on in the section. Pitches start as scale degrees, become semitones through the plan's
 * root and scale, and then become XM note numbers. The pad voices are carried from call to call,
 * so sections must be arranged in playing order with the same array.
 */
#include "composer.h"

#include <algorithm>
#include <cstdlib>

namespace arranger {

namespace {

int semitoneOf(const Plan& plan, int degree) {
  // Degrees wrap in sevens with floor division, so negative degrees fall into the octave below:
  // degree -1 gives octave -1 and step 6, and degree 9 gives octave 1 and step 2.
  int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
  int step = degree - octave * 7;
  return plan.root + plan.scale[step] + 12 * octave;
}

uint8_t noteFrom(int semitoneAboveC0) {
  // XM note 1 is C-0, so semitone 0 becomes note 1; values outside 0..95 are clamped before the
  // shift.
  return static_cast<uint8_t>(std::clamp(semitoneAboveC0, 0, 95) + 1);
}

XmCell& at(XmPattern& p, int row, int channel) {
  return p.cells[static_cast<size_t>(row) * ChannelCount + channel];
}

// The volume column's 0x10..0x50 range sets volume 0..64. A part level of 40 becomes 50, which is
// written as 0x42.
void put(XmPattern& p, int row, int channel, uint8_t note, uint8_t instrument, int volume) {
  XmCell& c = at(p, row, channel);
  c.note = note;
  c.instrument = instrument;
  // The parts are written at their relative levels; the whole mix sits a quarter higher.
  c.volume = static_cast<uint8_t>(0x10 + std::clamp(volume * 5 / 4, 0, 64));
}

void release(XmPattern& p, int row, int channel) {
  at(p, row, channel).note = kNoteOff;
}

// Pans a channel with the set-panning effect (0 left .. 255 right).
void pan(XmPattern& p, int row, int channel, uint8_t position) {
  at(p, row, channel).effect = 0x08;
  at(p, row, channel).param = position;
}

void drums(const Plan& plan, const Section& s, XmPattern& p) {
  for (int bar = 0; bar < 4; ++bar)
    for (int r = 0; r < kBarRows; ++r) {
      int row = bar * kBarRows + r;
      if (s.layers.drums) {
        char k = plan.groove.kick[r];
        if (k != '.') put(p, row, Kick, noteFrom(48), InsKick, k == 'x' ? 60 : 40);
        char sn = plan.groove.snare[r];
        // The last bar of a section ends with a short fill into the next.
        if (bar == 3 && r >= 12 && (r % 2 == 0 || r == 15)) sn = r == 12 ? 'x' : 'o';
        // In the last bar, the fill puts snare hits on rows 12, 14 and 15 (loud on 12), while row
        // 13 keeps what the groove says.
        if (sn != '.') put(p, row, Snare, noteFrom(48), InsSnare, sn == 'x' ? 52 : 30);
      }
      if (s.layers.hats) {
        char h = plan.groove.hat[r];
        if (h != '.') put(p, row, Hat, noteFrom(h == 'x' ? 50 : 48), InsHat, h == 'x' ? 40 : 24);
      }
    }
}

void bassLine(const Plan& plan, const Section& s, XmPattern& p) {
  if (!s.layers.bass) return;
  for (int bar = 0; bar < 4; ++bar) {
    int chord = s.chords[bar];
    // Only the chord root's pitch class is kept, and it is placed from semitone 24 up, so the bass
    // stays within one octave whatever the degree.
    int root = semitoneOf(plan, chord) % 12 + 24;  // second octave
    for (int r = 0; r < kBarRows; ++r) {
      int row = bar * kBarRows + r;
      switch (plan.groove.bass[r]) {
        case 'r':
          put(p, row, Bass, noteFrom(root), InsBass, 52);
          break;
        case 'f':
          // 'f' adds the distance from the chord's degree to the degree four scale steps above it
          // onto the bass root.
          put(p, row, Bass, noteFrom(root + semitoneOf(plan, chord + 4) - semitoneOf(plan, chord)),
              InsBass, 44);
          break;
        case 'o':
          put(p, row, Bass, noteFrom(root + 12), InsBass, 42);
          break;
        case '.':
          // '.' stops the note; any other character leaves the row empty, so the previous note
          // rings on.
          release(p, row, Bass);
          break;
        default:
          break;
      }
    }
  }
}

// Each pad voice moves to the nearest tone of the new chord, so the harmony glides instead of
// jumping; a voice that keeps its note is not struck again.
void pad(const Plan& plan, const Section& s, XmPattern& p, std::array<int, 3>& voices) {
  if (!s.layers.pad) {
    for (int v = 0; v < 3; ++v) release(p, 0, Pad1 + v);
    voices = {-1, -1, -1};
    return;
  }
  for (int bar = 0; bar < 4; ++bar) {
    int chord = s.chords[bar];
    std::array<int, 3> tones = {semitoneOf(plan, chord) % 12, semitoneOf(plan, chord + 2) % 12,
                                semitoneOf(plan, chord + 4) % 12};
    std::array<int, 3> next{};
    std::array<bool, 3> used{};
    for (int v = 0; v < 3; ++v) {
      // A voice with no earlier note starts its search from 52, 56 or 60, which spreads the three
      // voices apart.
      int previous = voices[v] >= 0 ? voices[v] : 52 + v * 4;
      int best = -1, bestDistance = 1000, bestTone = 0;
      for (int t = 0; t < 3; ++t) {
        if (used[t]) continue;
        for (int octave = 3; octave <= 5; ++octave) {
          int candidate = tones[t] + 12 * octave;
          // Candidates must lie in 46..70. Voices choose in order, each taking the nearest tone
          // not yet taken, so the three voices hold three different chord tones.
          if (candidate < 46 || candidate > 70) continue;
          int distance = std::abs(candidate - previous);
          if (distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
            bestTone = t;
          }
        }
      }
      used[bestTone] = true;
      next[v] = best;
    }
    for (int v = 0; v < 3; ++v)
      if (next[v] != voices[v]) {
        put(p, bar * kBarRows, Pad1 + v, noteFrom(next[v]), InsPad, 30);
        pan(p, bar * kBarRows, Pad1 + v, static_cast<uint8_t>(72 + 56 * v));
      }
    voices = next;
  }
}

void arpeggio(const Plan& plan, const Section& s, XmPattern& p) {
  if (!s.layers.arp) return;
  static const int shape[8] = {0, 2, 4, 7, 9, 7, 4, 2};  // degrees above the chord root
  int step = 0;
  // The arpeggio plays one note every arpEvery rows, walking the shape across bar lines; rows that
  // are multiples of 8 are louder.
  for (int row = 0; row < kPatternRows; row += plan.groove.arpEvery) {
    int chord = s.chords[row / kBarRows];
    int degree = chord + shape[step % 8];
    int volume = (row % 8 == 0) ? 34 : 24;
    put(p, row, Arp, noteFrom(semitoneOf(plan, degree) + 48), InsArp, volume);
    if (row == 0) pan(p, row, Arp, 176);
    ++step;
  }
}

// A melody of two-bar phrases: the second phrase answers the first with the same rhythm, and the
// last note comes home to the chord's root.
void melody(const Plan& plan, const Section& s, XmPattern& p) {
  if (!s.layers.lead) return;
  static const char* rhythms[6] = {"x...x...x.x.x...", "x.....x...x.x...", "x..x..x...x.....",
                                   "x...x.x.x...x...", "x.......x..x.x..", "x.x...x...x...x."};
  Rng rng(static_cast<uint32_t>(s.melodySeed) * 7919u + plan.seed);
  const char* first = rhythms[rng.below(6)];
  const char* second = rhythms[rng.below(6)];
  int degree = 7 + rng.below(3) * 2;
  std::vector<int> contour;
  for (int i = 0; i < 16; ++i) contour.push_back(rng.below(5) - 2);
  int noteIndex = 0;
  int base = 48 + 12 * s.leadOctaveShift;
  for (int bar = 0; bar < 4; ++bar) {
    const char* rhythm = (bar % 2 == 0) ? first : second;
    int chord = s.chords[bar];
    int lastRow = -1;
    for (int r = 0; r < kBarRows; ++r) {
      if (rhythm[r] != 'x') continue;
      // On rows 0 and 8 the line snaps to the nearest chord tone, and on other rows it moves by
      // the next contour step. Row 8 of the last bar instead lands on degree chord + 7 and ends
      // the bar.
      bool strong = r == 0 || r == 8;
      bool final = bar == 3 && r == 8;
      if (final) {
        degree = chord + 7;
      } else if (strong) {
        // Land on the chord tone nearest to where the line is.
        int best = degree, bestDistance = 100;
        for (int t = 0; t < 3; ++t)
          for (int octave = 0; octave <= 2; ++octave) {
            int candidate = chord + 2 * t + 7 * octave;
            int distance = std::abs(candidate - degree);
            if (distance < bestDistance) {
              bestDistance = distance;
              best = candidate;
            }
          }
        degree = best;
      } else {
        degree += contour[static_cast<size_t>(noteIndex % 16)];
      }
      // Whatever the contour does, the line is held between degrees 5 and 15.
      degree = std::clamp(degree, 5, 15);
      int row = bar * kBarRows + r;
      put(p, row, Lead, noteFrom(semitoneOf(plan, degree) + base), InsLead, 38);
      pan(p, row, Lead, 100);
      // An echo three rows later, softer, on the other side.
      if (row + 3 < kPatternRows) {
        put(p, row + 3, Echo, noteFrom(semitoneOf(plan, degree) + base), InsLead, 15);
        pan(p, row + 3, Echo, 200);
      }
      lastRow = row;
      ++noteIndex;
      if (final) break;
    }
    // A lead note is cut six rows after the bar's last note, but only when that row is still
    // inside the bar. In the last bar, the echo is released three rows after that point, clamped
    // to the pattern's end.
    if (lastRow >= 0 && lastRow + 6 < (bar + 1) * kBarRows) release(p, lastRow + 6, Lead);
    if (bar == 3 && lastRow >= 0 && lastRow + 6 < kPatternRows)
      release(p, std::min(kPatternRows - 1, lastRow + 9), Echo);
  }
}

}  // namespace

XmPattern arrange(const Plan& plan, const Section& section, Rng& rng,
                  std::array<int, 3>& padVoices) {
  (void)rng;
  XmPattern p;
  p.rows = kPatternRows;
  p.cells.resize(static_cast<size_t>(kPatternRows) * ChannelCount);
  drums(plan, section, p);
  bassLine(plan, section, p);
  pad(plan, section, p, padVoices);
  arpeggio(plan, section, p);
  melody(plan, section, p);
  // A silent layer releases its channel on row 0, so a note still ringing from the previous
  // pattern stops when this section begins.
  if (!section.layers.lead) {
    release(p, 0, Lead);
    release(p, 0, Echo);
  }
  if (!section.layers.bass) release(p, 0, Bass);
  return p;
}

}  // namespace arranger
