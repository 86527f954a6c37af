#pragma once
#include <cstdint>

// A made-up skin for tests, the headless runner and the benchmarks: a fixed layout and pictures
// drawn by code, so no test depends on the art of the shipped skins.
//
// Blocks: 4 animation frames x 7 colours of 20-pixel cells with black corners (the key shows).
// Digit strip: 12 x 16 cells. Particles: 6 x 6, 2 variants, 3 frames. Background sprites:
// 16 x 16, 3 variants, 2 frames. Game area 200, 60 to 440, 420.
void installFixtureSkin();
// Adds what the menu, the name box and the high-score view draw: two fonts whose glyphs each show
// their own character code as a bit pattern (a wrong letter, width or font shows in a picture),
// the two titles, the name box, and their places in the layout. Call after installFixtureSkin.
void installFixtureText();
// Empties every skin Surface and the layout, as after releasing a skin.
void removeFixtureSkin();

// Back buffer and primary surface of 640 x 480 without a display (and a null VideoOutput).
void installHeadlessVideo();

// FNV-1a over a 640 x 480 picture's pixels.
uint64_t pictureChecksum(const uint32_t* pixels, int32_t width, int32_t height);
