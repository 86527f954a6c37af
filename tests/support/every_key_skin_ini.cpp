/*
 * Writes a Skin.ini text from a fixed table of section and key pairs, giving size keys one value
 * and position keys another. Consecutive keys of one section share a single header line, and every
 * line ends in CRLF.
 */
#include "support/every_key_skin_ini.h"

#include <cstring>

namespace {

// One line of the generated file; size chooses sizeValue over positionValue.
struct IniKey {
  const char* section;
  const char* key;
  bool size;
};

// Within a section the keys that another key ends with come first: "X" is looked up by prefix
// from each line start and each '=', and must not meet "TextX" or "NamesX" as a later line.
constexpr IniKey kKeys[] = {
    {"Block", "Frames", true},
    {"Block", "Animation", true},
    {"Block", "Size", true},
    {"Game Area", "X", false},
    {"Game Area", "Y", false},
    {"NewFigure", "X", false},
    {"NewFigure", "Y", false},
    {"BackStuff", "Width", true},
    {"BackStuff", "Height", true},
    {"BackStuff", "FramesX", true},
    {"BackStuff", "FramesY", true},
    {"MainMenu", "X", false},
    {"MainMenu", "Y", false},
    {"MainMenu", "TextX", false},
    {"MainMenu", "TextY", false},
    {"MainMenu", "Step", false},
    {"Number", "Width", true},
    {"Number", "Height", true},
    {"Level", "X", false},
    {"Level", "Y", false},
    {"Lines", "X", false},
    {"Lines", "Y", false},
    {"Score", "X", false},
    {"Score", "Y", false},
    {"Pause", "X", false},
    {"Pause", "Y", false},
    {"Particle", "Width", true},
    {"Particle", "Height", true},
    {"Particle", "FramesX", true},
    {"Particle", "FramesY", true},
    {"EnterName", "X", false},
    {"EnterName", "Y", false},
    {"EnterName", "TextX", false},
    {"EnterName", "TextY", false},
    {"High Scores", "X", false},
    {"High Scores", "Y", false},
    {"High Scores", "NamesX", false},
    {"High Scores", "ScoresX", false},
    {"High Scores", "LevelsX", false},
    {"High Scores", "Step", false},
    {"High Scores", "GameTypeX", false},
    {"High Scores", "GameTypeY", false},
};

}  // namespace

std::string everyKeySkinIni(const std::string& sizeValue, const std::string& positionValue) {
  std::string text;
  // No table section is empty, so the first entry always opens a header. A header is written only
  // when the section changes from the previous entry, so each section's keys must stay adjacent in
  // kKeys.
  const char* section = "";
  for (const IniKey& k : kKeys) {
    if (std::strcmp(section, k.section) != 0) {
      section = k.section;
      text += std::string("[") + section + "]\r\n";
    }
    // With sizeValue "20", the [Block] section gets Frames=20, Animation=20 and Size=20, each
    // followed by CRLF.
    text += std::string(k.key) + "=" + (k.size ? sizeValue : positionValue) + "\r\n";
  }
  return text;
}
