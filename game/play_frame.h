#pragma once

// One complete picture of the game into the back buffer, running every timed step on the way.
void playFrame();
// level at [Level], score at [Score], linesToLevel at [Lines], from the digit strip; the middle of
// the score step, between the count-up and the level rise.
void drawPlayNumbers();
