/*
 * Draws the options page and carries out its lines, reading each line's state from the settings,
 * the display and the music catalogue. An OptionsLine value is both the cursor index and the
 * line's place below the title, so the cursor maps straight to a line. RETURN steps a setting
 * forward or changes page, while left and right step it either way with a click.
 */
#include <string>

#include "app/hotkeys.h"
#include "frontend/menu.h"
#include "frontend/menu_pages.h"
#include "gfx/video.h"
#include "persist/settings.h"
#include "skin/file_list.h"
#include "skin/skin_layout.h"

namespace {

enum OptionsLine : int32_t {
  AnimationLine,
  SoundLine,
  MusicLine,
  MusicOptionLine,
  DisplayLine,
  ControlsLine,
  BackLine,
};

// The title takes line 0 and an empty line follows it.
constexpr int kFirstItemLine = 2;

// Maps the stored mode straight to its label, so mode 2 gives "Animation ( Full )"; any value
// outside 0 to 3 gives nullptr.
const char* animationText() {
  static const char* const texts[] = {"Animation ( BkStuff )", "Animation ( Blox )",
                                      "Animation ( Full )", "Animation ( Disabled )"};
  const int8_t mode = settings.animationMode;
  return mode >= 0 && mode <= 3 ? texts[mode] : nullptr;
}

// Same as animationText for 0 to 2; any other stored value gives nullptr.
const char* musicOptionText() {
  static const char* const texts[] = {"Music Option ( Loop )", "Music Option ( Next )",
                                      "Music Option ( None )"};
  const int8_t option = settings.musicOption;
  return option >= 0 && option <= 2 ? texts[option] : nullptr;
}

// The module's file name without its ".xm".
std::string musicText() {
  const FileEntry* music = catalogues.currentMusic;
  if (music == nullptr) return "Music ( None )";
  const std::string& name = music->name;
  // Cuts the last three characters, whatever they are: "Tune.xm" keeps substr(0, 4), "Tune". A
  // name shorter than three characters shows as "Music (  )".
  return "Music ( " + name.substr(0, name.size() < 3 ? 0 : name.size() - 3) + " )";
}

void item(int32_t index, const char* text) {
  // Values read out of range from the options file show no text at all.
  if (text == nullptr) return;
  drawMenuText(skinLayout.menuX, kFirstItemLine + index, text, menu.menuCursor == index);
}

}  // namespace

void drawOptionsPage() {
  drawMenuText(skinLayout.menuX, 0, "OPTIONS", false);
  item(AnimationLine, animationText());
  item(SoundLine, settings.soundOn ? "Sound ( Activated )" : "Sound ( Disabled )");
  // The temporary string lives until the end of this statement, so its c_str stays valid for the
  // whole item call.
  item(MusicLine, musicText().c_str());
  item(MusicOptionLine, musicOptionText());
  item(DisplayLine, display.fullScreen ? "Display ( Full Screen )" : "Display ( Windowed )");
  item(ControlsLine, "Controls...");
  item(BackLine, "< Back");
}

// RETURN always steps forward by 1. Page changes also reset the cursor, so the new page opens on
// its first line.
void optionsPageReturn() {
  switch (menu.menuCursor) {
    case AnimationLine:
      cycleAnimation(1);
      break;
    case SoundLine:
      toggleSound();
      break;
    case MusicLine:
      stepMusic(1);
      break;
    case MusicOptionLine:
      stepMusicOption(1);
      break;
    case DisplayLine:
      toggleDisplay();
      break;
    case ControlsLine:
      menu.menuPage = 2;
      menu.menuCursor = 0;
      break;
    case BackLine:
      menu.menuPage = 0;
      menu.menuCursor = 0;
      break;
    default:
      break;
  }
}

// right is passed on as the direction for the stepping lines. Sound and display are toggles, so
// either side flips them. Controls and Back ignore sides and play no click.
void optionsPageSide(uint8_t right) {
  switch (menu.menuCursor) {
    case AnimationLine:
      playClick();
      cycleAnimation(right);
      break;
    case SoundLine:
      playClick();
      toggleSound();
      break;
    case MusicLine:
      playClick();
      stepMusic(right);
      break;
    case MusicOptionLine:
      playClick();
      stepMusicOption(right);
      break;
    case DisplayLine:
      playClick();
      toggleDisplay();
      break;
    default:
      break;
  }
}
