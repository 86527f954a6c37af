#include <string>

#include "app/hotkeys.h"
#include "app/screen_state.h"
#include "app/shell.h"
#include "app/startup.h"
#include "core/shared_state.h"
#include "frontend/menu.h"
#include "frontend/menu_pages.h"
#include "game/playfield.h"
#include "persist/settings.h"
#include "skin/file_list.h"
#include "skin/skin_layout.h"

namespace {

enum MainLine : int32_t {
  PlayLine,
  LevelLine,
  DifficultyLine,
  OptionsLine,
  SkinLine,
  HighScoresLine,
  WebPageLine,
  MoreSkinsLine,
  ExitLine,
};

// The archive's file name without its extension.
std::string skinTitle() {
  const FileEntry* skin = catalogues.currentSkin;
  if (skin == nullptr || skin->name.size() < 4) return {};
  return skin->name.substr(0, skin->name.size() - 4);
}

}  // namespace

void drawMainPage() {
  const int32_t x = skinLayout.menuX;
  const int32_t cursor = menu.menuCursor;
  auto line = [x, cursor](int32_t index, const std::string& text) {
    drawMenuText(x, index, text.c_str(), cursor == index);
  };
  line(PlayLine, "Play");
  // Three pieces, each starting where the last one ended, so the number sits in its own glyphs.
  bool levelSelected = cursor == LevelLine;
  int32_t pen = x + drawMenuText(x, LevelLine, "Starting Level ( ", levelSelected);
  pen += drawMenuText(pen, LevelLine, std::to_string(shared.level).c_str(), levelSelected);
  drawMenuText(pen, LevelLine, " )", levelSelected);
  // A difficulty read out of range from the options file has no text.
  if (const char* name = difficultyName(settings.difficulty)) {
    line(DifficultyLine, std::string("Difficulty ( ") + name + " )");
  }
  line(OptionsLine, "Options...");
  line(SkinLine, "Skin / View ( " + skinTitle() + " )");
  line(HighScoresLine, "View High Scores");
  line(WebPageLine, "Go to Quarvent Web Page");
  line(MoreSkinsLine, "Get More Skins");
  line(ExitLine, "Exit");
}

bool mainPageReturn() {
  switch (menu.menuCursor) {
    case PlayLine:
      startGame();
      shared.presentEnabled = 0;
      switchState(ScreenState::Play);
      return false;
    case LevelLine:
      stepStartingLevel(1);
      break;
    case DifficultyLine:
      cycleDifficulty();
      break;
    case OptionsLine:
      menu.menuPage = 1;
      menu.menuCursor = 0;
      break;
    case SkinLine:
      stepSkin(1);
      break;
    case HighScoresLine:
      showHighScores();
      shared.presentEnabled = 0;
      break;
    case WebPageLine:
      openWebPage();
      break;
    case MoreSkinsLine:
      getMoreSkins();
      break;
    case ExitLine:
      shared.presentEnabled = 0;
      destroyMainWindow();
      break;
    default:
      break;
  }
  return true;
}

void mainPageSide(uint8_t right) {
  switch (menu.menuCursor) {
    case LevelLine:
      stepStartingLevel(right);  // silent, unlike RETURN on the same line
      break;
    case DifficultyLine:
      // Both arrows step forward: there is no way back through the difficulties.
      playClick();
      cycleDifficulty();
      break;
    case SkinLine:
      playClick();
      stepSkin(right);
      break;
    default:
      break;
  }
}
