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

const char* animationText() {
  static const char* const texts[] = {"Animation ( BkStuff )", "Animation ( Blox )",
                                      "Animation ( Full )", "Animation ( Disabled )"};
  return animationMode >= 0 && animationMode <= 3 ? texts[animationMode] : nullptr;
}

const char* musicOptionText() {
  static const char* const texts[] = {"Music Option ( Loop )", "Music Option ( Next )",
                                      "Music Option ( None )"};
  return musicOption >= 0 && musicOption <= 2 ? texts[musicOption] : nullptr;
}

// The module's file name without its ".xm".
std::string musicText() {
  if (currentMusic == nullptr) return "Music ( None )";
  const std::string& name = currentMusic->name;
  return "Music ( " + name.substr(0, name.size() < 3 ? 0 : name.size() - 3) + " )";
}

void item(int32_t index, const char* text) {
  // Values read out of range from the options file show no text at all.
  if (text == nullptr) return;
  drawMenuText(skinLayout.menuX, kFirstItemLine + index, text, menuCursor == index);
}

}  // namespace

void drawOptionsPage() {
  drawMenuText(skinLayout.menuX, 0, "OPTIONS", false);
  item(AnimationLine, animationText());
  item(SoundLine, soundOn ? "Sound ( Activated )" : "Sound ( Disabled )");
  item(MusicLine, musicText().c_str());
  item(MusicOptionLine, musicOptionText());
  item(DisplayLine, fullScreen ? "Display ( Full Screen )" : "Display ( Windowed )");
  item(ControlsLine, "Controls...");
  item(BackLine, "< Back");
}

void optionsPageReturn() {
  switch (menuCursor) {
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
      menuPage = 2;
      menuCursor = 0;
      break;
    case BackLine:
      menuPage = 0;
      menuCursor = 0;
      break;
    default:
      break;
  }
}

void optionsPageSide(uint8_t right) {
  switch (menuCursor) {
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
