/*
 * Describes four songs and composes each one into an XM module. allSongs lists each song's file
 * name, title, style and seed. composeSong looks up the style's Plan and instrument set, then
 * calls arrange once per section with one shared Rng and one voices array, turning each section
 * into its own pattern. The plans differ in tempo, root, scale, groove and two four-entry
 * sequences. Each section picks a sequence, its layers and two further numbers that pass through
 * to arrange.
 */
#include <array>

#include "composer.h"
#include "instruments.h"
#include "music.h"

using namespace arranger;

namespace {

// Seven scale steps each, counted up from the Plan's root.
constexpr std::array<int, 7> kMajor = {0, 2, 4, 5, 7, 9, 11};
constexpr std::array<int, 7> kMinor = {0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> kDorian = {0, 2, 3, 5, 7, 9, 10};

// Each letter switches on one layer: d drums, h hats, b bass, p pad, a arp, l lead. Any other
// character is ignored, so "dhbpal" turns on all six and an empty string none.
Layers layers(const char* spec) {
  Layers l;
  for (const char* c = spec; *c; ++c) {
    switch (*c) {
      case 'd':
        l.drums = true;
        break;
      case 'h':
        l.hats = true;
        break;
      case 'b':
        l.bass = true;
        break;
      case 'p':
        l.pad = true;
        break;
      case 'a':
        l.arp = true;
        break;
      case 'l':
        l.lead = true;
        break;
      default:
        break;
    }
  }
  return l;
}

Plan canopy() {
  Plan p;
  p.name = "Canopy";
  p.bpm = 118;
  p.root = 9;  // A dorian: warm, a little mysterious
  p.scale = kDorian;
  p.seed = 11;
  p.groove = {"x.....x.x.....o.", "....x.......x...", "o.x.o.xoo.x.o.xo", "r-.or-.fr-.or-f.", 2};
  // a and b are the two sequences the sections choose between, so a plan has at most two distinct
  // progressions.
  std::array<int, 4> a = {0, 3, 0, 6};
  std::array<int, 4> b = {2, 6, 3, 4};
  // Sections play in this order, one pattern each, so Canopy becomes nine patterns.
  p.sections = {
      {a, layers("pa"), 0, 0},     {a, layers("hbpa"), 0, 0},   {a, layers("dhbpal"), 1, 0},
      {b, layers("dhbpal"), 2, 0}, {b, layers("dhbpal"), 3, 0}, {a, layers("pl"), 1, 0},
      {a, layers("dhbpal"), 1, 0}, {b, layers("dhbpal"), 2, 0}, {a, layers("hbpa"), 4, 0}};
  return p;
}

Plan orbit() {
  Plan p;
  p.name = "Orbit";
  p.bpm = 96;
  p.root = 5;  // F minor: wide and slow
  p.scale = kMinor;
  p.seed = 22;
  p.groove = {"x.........x.....", "........x.......", ".o.o.o.o.o.o.o.x", "r-------r---f---", 1};
  std::array<int, 4> a = {0, 5, 2, 6};
  std::array<int, 4> b = {3, 0, 5, 6};
  p.sections = {{a, layers("pa"), 0, 0},     {a, layers("hpab"), 0, 0}, {a, layers("dhbpal"), 1, 0},
                {b, layers("dhbpal"), 2, 0}, {a, layers("pal"), 1, 0},  {b, layers("dhbpal"), 3, 0},
                {a, layers("dhbpa"), 4, 0}};
  return p;
}

Plan prism() {
  Plan p;
  p.name = "Prism";
  p.bpm = 124;
  p.root = 4;  // E major: bright, like light through glass
  p.scale = kMajor;
  p.seed = 33;
  p.groove = {"x...x...x...x...", "....x.......x...", "..x...x...x...xo", "r-.rr-.or-.rr-.f", 2};
  std::array<int, 4> a = {0, 4, 5, 3};
  std::array<int, 4> b = {5, 3, 0, 4};
  p.sections = {
      {a, layers("pa"), 0, 0},     {a, layers("hbpa"), 0, 0},   {a, layers("dhbpal"), 1, 0},
      {b, layers("dhbpal"), 2, 0}, {a, layers("dhbpal"), 1, 1}, {b, layers("pal"), 2, 0},
      {b, layers("dhbpal"), 3, 0}, {a, layers("dhbpal"), 1, 0}, {a, layers("hbpa"), 4, 0}};
  return p;
}

Plan horizon() {
  Plan p;
  p.name = "Horizon";
  p.bpm = 88;
  p.root = 2;  // D major, laid back
  p.scale = kMajor;
  p.seed = 44;
  p.groove = {"x......x..x.....", "....x.......x...", "x.o.x.o.x.o.x.oo", "r--.--.fr---.-o.", 2};
  std::array<int, 4> a = {0, 5, 1, 4};
  std::array<int, 4> b = {3, 4, 2, 5};
  p.sections = {{a, layers("pa"), 0, 0},     {a, layers("hbpa"), 0, 0},
                {a, layers("dhbpal"), 1, 0}, {b, layers("dhbpal"), 2, 0},
                {a, layers("dhbpal"), 1, 0}, {b, layers("pal"), 3, 0},
                {a, layers("dhbpa"), 4, 0}};
  return p;
}

// Every style returns the same seven roles in the same order: pad, bass, pluck, lead, kick, snare,
// hat. Only names and parameters change.
std::vector<XmInstrument> instrumentsFor(SongStyle style) {
  switch (style) {
    case SongStyle::Canopy:
      return {makePad("Canopy pad", 0.3f, 1),
              makeBass("Round bass", 0.5f),
              makePluck("Marimba", PluckKind::Marimba),
              makeLead("Reed flute", 0.5f, 0.85f),
              makeKick("Kick"),
              makeSnare("Wood snare", 0.55f),
              makeHat("Shaker", 0.05f)};
    case SongStyle::Orbit:
      return {makePad("Nebula pad", 0.65f, 1),
              makeBass("Deep bass", 0.3f),
              makePluck("Star pluck", PluckKind::Synth),
              makeLead("Pulse lead", 0.3f, 0.35f),
              makeKick("Kick"),
              makeSnare("Snare", 0.2f),
              makeHat("Hat", 0.07f)};
    case SongStyle::Prism:
      return {makePad("Glass pad", 0.5f, 1),
              makeBass("Bright bass", 0.6f),
              makePluck("Bell", PluckKind::Bell),
              makeLead("Clear lead", 0.5f, 0.7f),
              makeKick("Kick"),
              makeSnare("Snare", 0.3f),
              makeHat("Hat", 0.06f)};
    case SongStyle::Horizon:
    // An unknown style falls back to Horizon, both here and in planFor.
    default:
      return {makePad("Warm pad", 0.25f, 1),
              makeBass("Soft bass", 0.3f),
              makePluck("Keys", PluckKind::Piano),
              makeLead("Mellow lead", 0.25f, 0.75f),
              makeKick("Kick"),
              makeSnare("Brush", 0.35f),
              makeHat("Hat", 0.05f)};
  }
}

Plan planFor(SongStyle style) {
  switch (style) {
    case SongStyle::Canopy:
      return canopy();
    case SongStyle::Orbit:
      return orbit();
    case SongStyle::Prism:
      return prism();
    case SongStyle::Horizon:
    default:
      return horizon();
  }
}

}  // namespace

std::vector<Song> allSongs() {
  // These seeds equal each Plan's own seed field, but composeSong seeds its Rng from the Song.
  return {{"Canopy.xm", "Canopy", SongStyle::Canopy, 11},
          {"Orbit.xm", "Orbit", SongStyle::Orbit, 22},
          {"Prism.xm", "Prism", SongStyle::Prism, 33},
          {"Horizon.xm", "Horizon", SongStyle::Horizon, 44}};
}

XmModule composeSong(const Song& song) {
  Plan plan = planFor(song.style);
  XmModule m;
  m.name = song.title;
  m.channels = ChannelCount;
  m.speed = plan.speed;
  m.bpm = plan.bpm;
  m.instruments = instrumentsFor(song.style);
  // One Rng runs through all sections, so every section's random choices depend on those before
  // it. Reordering or removing a section changes the ones after it.
  Rng rng(song.seed);
  // The same voices array, starting at -1 for each of its three slots, goes to every arrange call.
  std::array<int, 3> voices = {-1, -1, -1};
  for (const Section& section : plan.sections) {
    // The order index equals the pattern count so far, so the orders read 0, 1, 2 and so on, and
    // no pattern is ever reused.
    m.orders.push_back(static_cast<uint8_t>(m.patterns.size()));
    m.patterns.push_back(arrange(plan, section, rng, voices));
  }
  // The song simply starts over; its last section leads back into the opening chords.
  m.restart = 0;
  return m;
}
