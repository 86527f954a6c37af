#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One scripted key change: before frame `frame` runs, key `code` goes down or up.
struct KeyEvent {
  int frame = 0;
  uint8_t code = 0;
  bool down = false;
  // A pad button (platform::PadButton) instead of a key; -1 for a key.
  int padButton = -1;
};

// "frame:key:down" or "frame:key:up" items separated by commas, spaces or line breaks; `#` starts
// a comment to the end of the line. A key is a number (the game's key code) or one of the names
// left, right, up, down, space, alt, esc, enter, p, f1 ... f9, or a button of a pad plugged in
// for the run: pad-up, pad-down, pad-left, pad-right, pad-a (bottom), pad-b (right), pad-x (left),
// pad-y (top), pad-start, pad-back. False (with a message) on the first
// item that does not parse.
bool parseKeyScript(const std::string& text, std::vector<KeyEvent>& events, std::string& error);
