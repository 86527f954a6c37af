/*
 * Runs the game frame by frame without a window, from a script. The constructor swaps in fakes for
 * the clock, keyboard, pad and video output. start brings up either the whole game or the fixture
 * skin straight into play. step applies the script events that are due, advances the fake clock by
 * a fixed step and runs one frame. runAll repeats step and saves chosen frames as BMP files, and
 * the destructor undoes start and removes the fakes.
 */
#include "headless_session.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

#include "app/game_folders.h"
#include "app/hotkeys.h"
#include "app/screen_state.h"
#include "app/shell.h"
#include "app/startup.h"
#include "audio/music.h"
#include "core/shared_state.h"
#include "game/animations.h"
#include "game/cell_sprites.h"
#include "game/particles.h"
#include "game/playfield.h"
#include "game/random.h"
#include "gfx/video.h"
#include "input/pad.h"
#include "persist/config.h"
#include "platform/clock.h"
#include "platform/keyboard_device.h"
#include "platform/pad_device.h"
#include "platform/video_output.h"
#include "skin/file_list.h"
#include "support/fixture_skin.h"

namespace {

// The fake clock moves only when step advances it. Reports subtract this start, so with 17 ms
// steps frame 3 reports 51.
constexpr uint32_t kClockStart = 1000;
uint32_t clockNow = kClockStart;
uint32_t readClock() {
  return clockNow;
}

class ScriptKeyboard final : public platform::KeyboardDevice {
 public:
  bool open() override { return true; }
  // A key counts as held while its byte is 0x80, the value step writes for down events.
  bool readState(uint8_t state[256]) override {
    std::copy(keys.begin(), keys.end(), state);
    return true;
  }
  void close() override {}
  std::array<uint8_t, 256> keys{};
};

// One pad, plugged in for the whole run when the script presses any of its buttons.
class ScriptPad final : public platform::PadDevice {
 public:
  bool open() override { return true; }
  void close() override {}
  // Reports one pad carrying the scripted button mask, or no pad when the script uses no pad
  // buttons; no pad is ever reported as unplugged.
  int read(platform::PadReading pads[platform::kMaxPads], int& unplugged) override {
    unplugged = 0;
    if (!plugged) return 0;
    pads[0] = platform::PadReading{1, buttons};
    return 1;
  }
  bool plugged = false;
  uint16_t buttons = 0;
};

class MemoryVideoOutput final : public platform::VideoOutput {
 public:
  bool setMode(bool) override { return true; }
  // The pixels are discarded; only the count of presents is kept, for presents().
  bool present(const uint32_t*, int) override {
    ++presents;
    return true;
  }
  void shutdown() override {}
  int presents = 0;
};

ScriptKeyboard scriptKeyboard;
ScriptPad scriptPad;
MemoryVideoOutput memoryOutput;

}  // namespace

// The fakes are globals that outlive sessions, so each one is reset here. The working folder is
// saved so the destructor and runAll can find it after start changes folder.
HeadlessSession::HeadlessSession(const SessionOptions& options) : options_(options) {
  clockNow = kClockStart;
  platform::setTickSource(readClock);
  scriptKeyboard.keys.fill(0);
  platform::setKeyboardDevice(&scriptKeyboard);
  scriptPad.buttons = 0;
  scriptPad.plugged = std::any_of(options.keys.begin(), options.keys.end(),
                                  [](const KeyEvent& key) { return key.padButton >= 0; });
  platform::setPadDevice(&scriptPad);
  memoryOutput.presents = 0;
  platform::setVideoOutput(&memoryOutput);
  previousFolder_ = std::filesystem::current_path().string();
}

HeadlessSession::~HeadlessSession() {
  // Teardown follows the mode start used: the fixture run only removes its skin. The whole game
  // may save its options, then shuts down before the video does.
  if (!wholeGame()) {
    removeFixtureSkin();
    videoShutdown();
  } else {
    if (options_.saveOptions) saveConfig();
    shutDown();
    videoShutdown();
  }
  platform::setVideoOutput(nullptr);
  platform::setKeyboardDevice(nullptr);
  Pad::close();
  platform::setPadDevice(nullptr);
  platform::setTickSource(nullptr);
  std::error_code ignored;
  // The error_code form keeps a folder that has vanished from throwing out of a destructor.
  std::filesystem::current_path(previousFolder_, ignored);
}

bool HeadlessSession::start(std::string& error) {
  seedRandom(options_.seed);
  Pad::open();
  if (wholeGame()) {
    std::error_code failed;
    // When only executable is set, the working folder stays as it is.
    if (!options_.gameFolder.empty()) std::filesystem::current_path(options_.gameFolder, failed);
    if (failed) {
      error = "cannot enter " + options_.gameFolder;
      return false;
    }
    if (!options_.executable.empty()) useGameFolders(options_.executable);
    scanSkins();
    scanMusic();
    loadConfig();
    // The config loads first, so a matching skinName overrides the saved choice. With no match the
    // loaded skin stays, and with several matches the last one wins.
    for (FileEntry* skin = catalogues.skinList.first; skin; skin = skin->next) {
      if (skin->name == options_.skinName) catalogues.currentSkin = skin;
    }
    display.fullScreen = options_.fullScreen ? 1 : 0;
    if (!videoInit() || !startUp()) {
      error = "start-up failed";
      return false;
    }
    return true;
  }
  videoInit();
  videoSetMode(options_.fullScreen);
  installFixtureSkin();
  initParticles();
  for (auto& sprite : animations.figureSprites) sprite.clipAtTop = true;
  resetAllSprites();
  startGame();
  // The fixture run skips the menu and starts in play with presenting switched on.
  shared.screenState = ScreenState::Play;
  shared.presentEnabled = 1;
  return true;
}

namespace {

const char* stateName(ScreenState state) {
  switch (state) {
    case ScreenState::Menu:
      return "Menu";
    case ScreenState::Play:
      return "Play";
    case ScreenState::Pause:
      return "Pause";
    case ScreenState::HighScores:
      return "HighScores";
    case ScreenState::EnterName:
      return "EnterName";
    case ScreenState::Transition:
      return "Transition";
  }
  return "?";
}

}  // namespace

void HeadlessSession::reportState() {
  const int state = static_cast<int>(shared.screenState);
  // Prints only when the state differs from the last one printed.
  if (!options_.report || state == reportedState_) return;
  reportedState_ = state;
  std::printf("%d %u %s\n", frame_, static_cast<unsigned>(clockNow - kClockStart),
              stateName(shared.screenState));
}

bool HeadlessSession::step() {
  // Reporting both before and after the frame catches the starting state and any change the frame
  // makes.
  reportState();
  if (quitRequested()) return false;
  // Events are used in order up to the current frame, which relies on the script being sorted by
  // frame; an event for an earlier frame still fires now.
  while (nextKey_ < options_.keys.size() && options_.keys[nextKey_].frame <= frame_) {
    const KeyEvent& key = options_.keys[nextKey_++];
    if (key.padButton >= 0) {
      // Pad button 4 gives bit 0x10: down sets it, up clears it.
      const uint16_t bit = static_cast<uint16_t>(1u << key.padButton);
      scriptPad.buttons =
          static_cast<uint16_t>(key.down ? scriptPad.buttons | bit : scriptPad.buttons & ~bit);
      continue;
    }
    scriptKeyboard.keys[key.code] = key.down ? 0x80 : 0;
  }
  clockNow += options_.stepMilliseconds;
  Music::poll();
  runFrame();
  pollHotkeys();
  ++frame_;
  reportState();
  return true;
}

bool HeadlessSession::runAll(std::string& error) {
  while (frame_ < options_.frames) {
    // step increments frame_, so the number is read first and names the picture of the frame just
    // run.
    const int current = frame_;
    if (!step()) break;
    if (std::find(options_.saveFrames.begin(), options_.saveFrames.end(), current) ==
        options_.saveFrames.end()) {
      continue;
    }
    char name[32];
    std::snprintf(name, sizeof name, "frame%05d.bmp", current);
    // The folder is taken relative to where the session began, since start may have entered the
    // game folder.
    const std::filesystem::path folder =
        std::filesystem::path(previousFolder_) / options_.outputFolder;
    // A fresh folder name on the command line is the usual case; make it rather than refuse.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = (folder / name).string();
    if (display.primarySurface.empty() ||
        !saveFramePicture(display.primarySurface.pixels(), path)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

int HeadlessSession::presents() const {
  return memoryOutput.presents;
}
uint32_t HeadlessSession::now() const {
  return clockNow;
}

bool saveFramePicture(const uint32_t* pixels, const std::string& path) {
  // The surface wraps the pixels without copying them. 640 pixels of 4 bytes each give a pitch of
  // 2560.
  SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), 640, 480,
                                                          32, 640 * 4, SDL_PIXELFORMAT_XRGB8888);
  if (frame == nullptr) return false;
  // Converting to BGR24 makes SDL_SaveBMP write a 24-bit picture.
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_BGR24, 0);
  SDL_FreeSurface(frame);
  if (rgb == nullptr) return false;
  const bool saved = SDL_SaveBMP(rgb, path.c_str()) == 0;
  SDL_FreeSurface(rgb);
  return saved;
}
