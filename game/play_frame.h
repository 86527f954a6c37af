#pragma once

// One complete picture of the game into the back buffer, running every timed step on the way.
void playFrame();
