#include "game/play_frame.h"

void playFrame() {}
