// Skin.ini: the game's own reader of its odd format, then the whole layout read from it with its
// clamps, through the file the skin load reads.
#include <cstddef>
#include <cstdint>

#include "skin/skin_ini.h"
#include "skin/skin_layout.h"
#include "support/fuzz_sandbox.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSandbox sandbox;
  FreshRecords fresh;
  writeFuzzFile("Skin.ini", data, size);
  fuzzCheck(skinIniLoad("Skin.ini"), "a readable Skin.ini was refused");
  SkinLayout layout;
  readSkinLayout(layout);
  // A section name or key that the file never holds, and names the reader must not run past.
  skinIniGetInt("", "");
  skinIniGetInt("Block", "");
  skinIniGetInt("No Such Section", "X");
  skinIniUnload();

  fuzzCheck(layout.cellSize >= 10 && layout.cellSize <= 25, "cell size outside 10 to 25");
  fuzzCheck(layout.gameRight == layout.gameLeft + 12 * layout.cellSize, "game area width");
  fuzzCheck(layout.gameBottom == layout.gameTop + 18 * layout.cellSize, "game area height");
  fuzzCheck(layout.gameRight <= 640 && layout.gameBottom <= 480, "game area off the screen");
  return 0;
}
