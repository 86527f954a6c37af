#pragma once

enum SoundEffectIndex : int { FellSound = 0, CrushSound = 1, RotateSound = 2, ClickSound = 3 };

namespace Sound {

bool open();
// Loads the four effects from the current skin ("Skins/Space.zip" as the fall-back); false and
// nothing done while the device is not open.
bool loadEffects();
void play(int effect);
void close();

}  // namespace Sound
