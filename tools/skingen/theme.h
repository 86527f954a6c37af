#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "text.h"

enum class CellLook { Jelly, Orb, Gem, Candy };
enum class SoundFlavour { Wood, Synth, Glass, Soft };

// Everything that makes one skin look and sound like itself; the shared screens are painted from
// it.
struct Theme {
  std::string name;
  uint32_t seed = 1;
  int blockAnimation = 0;  // 0 a shine sweeps once, 1 the cell swells and fades back
  CellLook cellLook = CellLook::Jelly;
  SoundFlavour sound = SoundFlavour::Wood;

  Rgb panelFill;  // glass panels laid over the backdrop
  float panelAlpha = 0.6f;
  Rgb rim;  // bevelled frames
  Rgb rimShine;
  Rgb accent;  // thin lines and glows
  Rgb fieldTop;
  Rgb fieldBottom;
  float fieldAlpha = 0.9f;
  Rgb grid;
  float gridAlpha = 0.06f;
  Rgb wellFill;

  TextStyle label;    // NEXT, LEVEL, SCORE, LINES and column heads
  TextStyle title;    // the big name on the menu
  TextStyle heading;  // the name on the play screen, PAUSED, HIGH SCORES
  TextStyle font1;    // highlight font
  TextStyle font2;    // normal font
  TextStyle digits;   // the digit strip
  const char* tagline = "";

  // The full-screen scenery behind everything; the menu version may differ from the play one.
  void (*paintBackdrop)(Canvas& canvas, const Theme& theme, bool menu) = nullptr;
  // One frame of one variant of a drifting background sprite or of a particle.
  void (*paintBackStuff)(Canvas& cell, int variant, int frame, int frames) = nullptr;
  void (*paintParticle)(Canvas& cell, int variant, int frame, int frames) = nullptr;
};

Theme jungleTheme();
Theme spaceTheme();
Theme crystalTheme();
Theme sunsetTheme();
std::vector<Theme> allThemes();
