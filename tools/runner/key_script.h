#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One scripted key change: before frame `frame` runs, key `code` goes down or up.
struct KeyEvent {
  int frame = 0;
  uint8_t code = 0;
  bool down = false;
};

// "frame:key:down" or "frame:key:up" items separated by commas, spaces or line breaks; `#` starts
// a comment to the end of the line. A key is a number (the game's key code) or one of the names
// left, right, up, down, space, alt, esc, enter, p, f1 ... f9. False (with a message) on the first
// item that does not parse.
bool parseKeyScript(const std::string& text, std::vector<KeyEvent>& events, std::string& error);
