#include <filesystem>
#include <string>
#include <system_error>

#include "app/game_folders.h"
#include "app/hotkeys.h"
#include "app/shell.h"
#include "app/startup.h"
#include "core/report.h"
#include "core/shared_state.h"
#include "gfx/video.h"
#include "platform/window_system.h"

namespace {

// A file address needs its path percent-encoded: a game folder with a space or a "#" in its
// name would otherwise open the wrong place.
std::string fileUrl(const std::filesystem::path& path) {
  static const char hex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : path.generic_string()) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 0x0F];
    }
  }
  return url;
}

// False, after telling the player where the page is, when no browser took it. A desktop without
// a browser is no reason to stop the game, but the player must not be left wondering.
bool openProductPage(const char* fragment, const char* section) {
  // The page ships with the game, so it opens without a network.
  const std::string pagePath = manualFolder.folder + "/index.html";
  std::error_code error;
  std::filesystem::path page = std::filesystem::absolute(pagePath, error);
  if (error) page = pagePath;
  std::string url = fileUrl(page) + fragment;
  if (platform::windowSystem().openUrl(url.c_str())) return true;
  std::string text =
      "Can't open the manual: no web browser took it. Open it by hand: " + page.string() + section;
  showNotice(text.c_str());
  return false;
}

}  // namespace

void openWebPage() {
  if (shared.screenState != ScreenState::Menu) return;
  // A browser cannot come up over an exclusive full screen; the option stays windowed after.
  if (display.fullScreen != 0) setDisplayMode(0);
  openProductPage("", "");
}

void getMoreSkins() {
  // The game gives way to the browser only when there is one to give way to.
  if (!openProductPage("#skins", " (the part \"More skins\")")) return;
  shared.presentEnabled = 0;
  destroyMainWindow();
}
