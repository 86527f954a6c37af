// "Config.sav": read at start-up with the game's own skins in the catalogue, shown on the menu's
// option and control pages (out-of-range values included), saved again and read back.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "frontend/menu.h"
#include "gfx/video.h"
#include "input/input_state.h"
#include "persist/config.h"
#include "persist/settings.h"
#include "platform/files.h"
#include "skin/file_list.h"
#include "support/fuzz_sandbox.h"
#include "support/fuzz_screen.h"

namespace {

void addSkinNames() {
  static bool added = false;
  if (added) return;
  added = true;
  for (const char* name : {"Crystal.zip", "Jungle.zip", "Space.zip", "Sunset.zip"}) {
    writeFuzzFile(std::string("Skins/") + name, nullptr, 0);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzSandbox sandbox;
  addSkinNames();
  static const bool screen = (installFuzzScreen(), true);
  (void)screen;
  writeFuzzFile(kConfigFileName, data, size);
  scanSkins();
  loadConfig();
  for (int page : {1, 2}) {
    menu.menuPage = static_cast<uint8_t>(page);
    for (int32_t cursor : {0, 3}) {
      menu.menuCursor = cursor;
      drawMenu();
    }
  }
  const Settings loaded = settings;
  const uint8_t loadedFullScreen = display.fullScreen;
  const KeyBindings loadedBindings = inputState.keyBindings;
  saveConfig();

  std::vector<uint8_t> saved;
  fuzzCheck(platform::readWholeFile(kConfigFileName, 4096, saved) &&
                saved.size() == static_cast<size_t>(kConfigFileSize),
            "Config.sav was not written whole");
  if (size >= static_cast<size_t>(kConfigFileSize)) {
    // Options are kept as they were read, even out of range.
    fuzzCheck(std::memcmp(saved.data(), data, 6) == 0, "options changed between load and save");
    fuzzCheck(std::memcmp(saved.data() + 266, data + 266, 6) == 0, "key bindings changed");
  }
  loadConfig();
  fuzzCheck(std::memcmp(&settings, &loaded, sizeof loaded) == 0 &&
                display.fullScreen == loadedFullScreen && inputState.keyBindings == loadedBindings,
            "the saved options read back differently");
  clearFileList(catalogues.skinList);
  return 0;
}
