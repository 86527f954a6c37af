#include "preview.h"

#include <filesystem>

#include "app/hotkeys.h"
#include "core/shared_state.h"
#include "game/playfield.h"
#include "game/rules.h"
#include "gfx/video.h"
#include "headless_session.h"
#include "persist/high_scores.h"
#include "persist/name_entry.h"
#include "png_file.h"
#include "skin/skin_layout.h"

namespace {

void setCell(int column, int row, CellValue colour) {
  rules.playfield[static_cast<size_t>(cellIndex(column, row))] = colour;
}

// A field in mid-game whose next landing sets off a chain of three: the figure (3 over 2 over 1)
// completes a run of 1 along the bottom; the 2s then drop into a run of their own, then the 3s.
void setUpChain() {
  startGame();
  rules.playfield.fill(kEmpty);
  // Stacks on either side that hold no run: neighbours across differ by 2 (of 4 colours),
  // neighbours down and along both diagonals by 1 or 3.
  const int heights[kColumns] = {5, 7, 0, 0, 0, 0, 0, 0, 4, 6, 3, 5};
  for (int column = 0; column < kColumns; ++column) {
    for (int row = kRows - heights[column]; row < kRows; ++row) {
      setCell(column, row, static_cast<CellValue>((column * 2 + row) % 4 + 1));
    }
  }
  for (int column = 3; column <= 4; ++column) {
    setCell(column, kRows - 1, 1);
    setCell(column, kRows - 2, 2);
    setCell(column, kRows - 3, 3);
  }
  const int32_t cell = skinLayout.cellSize;
  rules.figure.colours = {3, 2, 1};
  rules.figure.x = skinLayout.gameLeft + 5 * cell;
  rules.figure.y = skinLayout.gameTop + (kRows - 3) * cell - 3;
  shared.score = 4210;
  shared.screenState = ScreenState::Play;
  shared.presentEnabled = 1;
}

bool steps(HeadlessSession& session, int count) {
  for (int i = 0; i < count; ++i) {
    if (!session.step()) return false;
  }
  return true;
}

bool save(const std::string& folder, const std::string& title, const char* scene,
          std::string& error) {
  const std::string path =
      (std::filesystem::path(folder) / (title + "-" + scene + ".png")).string();
  const Surface& picture = presentedPicture();
  if (picture.empty() || !writePng(path, picture.pixels(), 640, 480)) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

}  // namespace

bool writePreviews(HeadlessSession& session, const std::string& folder, const std::string& title,
                   std::string& error) {
  std::error_code failed;
  std::filesystem::create_directories(folder, failed);
  if (!steps(session, 40) || !save(folder, title, "menu", error)) return false;

  setUpChain();
  if (!steps(session, 11) || !save(folder, title, "play", error)) return false;

  togglePause();
  if (!steps(session, 40) || !save(folder, title, "pause", error)) return false;
  togglePause();

  shared.score = 12345;
  shared.screenState = ScreenState::EnterName;
  resetNameEntry();
  for (const char c : std::string("Skin Maker")) nameEntryAddChar(static_cast<uint8_t>(c));
  if (!steps(session, 30) || !save(folder, title, "name-entry", error)) return false;

  saveNewHighScore();
  shared.screenState = ScreenState::HighScores;
  if (!steps(session, 30) || !save(folder, title, "high-scores", error)) return false;
  return true;
}
