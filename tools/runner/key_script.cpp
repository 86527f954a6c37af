/*
 * Turns a text script of timed key events into KeyEvents for the headless runner. Items are
 * separated by whitespace or commas and read frame:key:action. The key is a pad button name, a key
 * name or a decimal code, and the action is down or up. parseKeyScript checks each item with
 * parseNumber and parseKey, stops at the first bad one and sorts the events by frame.
 */
#include "key_script.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "input/key_codes.h"
#include "platform/pad_device.h"

namespace {

struct KeyName {
  const char* name;
  uint8_t code;
};
constexpr KeyName kKeyNames[] = {
    {"left", KeyCode::Left},   {"right", KeyCode::Right},  {"up", KeyCode::Up},
    {"down", KeyCode::Down},   {"space", KeyCode::Space},  {"alt", KeyCode::LeftAlt},
    {"esc", KeyCode::Escape},  {"enter", KeyCode::Return}, {"p", KeyCode::P},
    {"f1", KeyCode::F1},       {"f2", KeyCode::F2},        {"f3", KeyCode::F3},
    {"f4", KeyCode::F4},       {"f5", KeyCode::F5},        {"f6", KeyCode::F6},
    {"f7", KeyCode::F7},       {"f8", KeyCode::F8},        {"f9", KeyCode::F9},
    {"pause", KeyCode::Pause},
};

constexpr const char* kPadButtonNames[platform::kPadButtons] = {
    "pad-up", "pad-down", "pad-left", "pad-right", "pad-a",
    "pad-b",  "pad-x",    "pad-y",    "pad-start", "pad-back"};

// Only plain digits pass, so signs and blanks are refused. Digits too many for long come back from
// strtol clamped and then fail the range check.
bool parseNumber(const std::string& text, long low, long high, long& value) {
  if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c));
      })) {
    return false;
  }
  value = std::strtol(text.c_str(), nullptr, 10);
  return value >= low && value <= high;
}

// Names match without regard to case, and pad names are tried first. "Left" gives KeyCode::Left
// and "pad-a" gives pad button 4; only one of code and padButton is set.
bool parseKey(std::string text, uint8_t& code, int& padButton) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  });
  for (int button = 0; button < platform::kPadButtons; ++button) {
    if (text == kPadButtonNames[button]) {
      padButton = button;
      return true;
    }
  }
  for (const auto& k : kKeyNames) {
    if (text == k.name) {
      code = k.code;
      return true;
    }
  }
  long value = 0;
  // Code 0 is refused, so numeric codes run from 1 to 255.
  if (!parseNumber(text, 1, 255, value)) return false;
  code = static_cast<uint8_t>(value);
  return true;
}

}  // namespace

bool parseKeyScript(const std::string& text, std::vector<KeyEvent>& events, std::string& error) {
  std::string cleaned;
  bool comment = false;
  for (char c : text) {
    // The '#' and the rest of its line become spaces; the newline ends the comment.
    if (c == '#') comment = true;
    if (c == '\n') comment = false;
    cleaned += comment || c == ',' || std::isspace(static_cast<unsigned char>(c)) ? ' ' : c;
  }
  std::istringstream items(cleaned);
  std::string item;
  while (items >> item) {
    const auto first = item.find(':');
    // An item needs two colons. Everything after the second is the action, so "5:left:down:x" is
    // refused.
    const auto second = first == std::string::npos ? first : item.find(':', first + 1);
    long frame = 0;
    KeyEvent event;
    if (second == std::string::npos || !parseNumber(item.substr(0, first), 0, 100000000, frame) ||
        !parseKey(item.substr(first + 1, second - first - 1), event.code, event.padButton)) {
      error = "bad key script item \"" + item + "\"";
      return false;
    }
    const std::string action = item.substr(second + 1);
    if (action != "down" && action != "up") {
      error = "bad key action in \"" + item + "\" (down or up)";
      return false;
    }
    event.frame = static_cast<int>(frame);
    event.down = action == "down";
    events.push_back(event);
  }
  // The stable sort keeps same-frame events in written order, so the frame sees the later of two
  // events for one key. Events already in the vector are sorted in with the new ones.
  std::stable_sort(events.begin(), events.end(),
                   [](const KeyEvent& a, const KeyEvent& b) { return a.frame < b.frame; });
  return true;
}
