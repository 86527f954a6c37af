// Every way a run of the game ends, from the start to the exit code: what the player is shown,
// whether the program really ended by itself, and what "Config.sav" keeps afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/shell.h"
#include "audio/audio_state.h"
#include "input/key_codes.h"
#include "persist/config.h"
#include "persist/name_entry.h"
#include "support/case_name.h"
#include "support/choosy_video_output.h"
#include "support/complete_skin.h"
#include "support/fake_clock.h"
#include "support/fake_module_checker.h"
#include "support/fake_module_player.h"
#include "support/fake_window_system.h"
#include "support/scoped_env.h"
#include "support/scripted_keyboard.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"
#include "support/tiny_xm.h"
#include "support/zip_builder.h"

using platform::EventType;

namespace {

// What happens at a frame: a key goes down (code) or up (code | kUp), or an event arrives.
constexpr int kUp = 0x100;
struct Beat {
  int key = -1;
  EventType event = EventType::Exposed;
  std::function<void(FakeWindowSystem&)> before;
};

struct EndCase {
  const char* label;
  std::map<int, Beat> script;  // by frame
  bool browser;
  bool refuseFullScreen;
  // Expected.
  int exitCode;
  std::vector<std::string> boxes;
  std::string urlEnd;  // how the one address opened ends; empty: none opened
  bool endsByItself;
};

void PrintTo(const EndCase& c, std::ostream* out) {
  *out << c.label;
}

Beat key(int code) {
  return Beat{code, EventType::Exposed, {}};
}
Beat event(EventType type, std::function<void(FakeWindowSystem&)> before = {}) {
  return Beat{-1, type, std::move(before)};
}

// F3 at the start changes an option, so the saved file shows whether the end saved it.
std::map<int, Beat> afterF3(std::map<int, Beat> rest) {
  rest[2] = key(KeyCode::F3);
  rest[3] = key(KeyCode::F3 | kUp);
  return rest;
}

// The menu's "Get More Skins" line is eight lines down from "Play".
std::map<int, Beat> toMoreSkinsThenReturn() {
  std::map<int, Beat> script;
  for (int i = 0; i < 7; ++i) {
    script[10 + 2 * i] = key(KeyCode::Down);
    script[11 + 2 * i] = key(KeyCode::Down | kUp);
  }
  script[30] = key(KeyCode::Return);
  return afterF3(script);
}

const char* const kBothRefused =
    "The display refused both full screen and a window, so the game cannot be shown.";

const std::vector<EndCase>& endCases() {
  static const std::vector<EndCase> cases = {
      {"the window closed", afterF3({{10, event(EventType::Close)}}), true, false, 0, {}, "", true},
      {"Exit in the menu",
       afterF3({{10, key(KeyCode::Escape)},
                {11, key(KeyCode::Escape | kUp)},
                {12, key(KeyCode::Return)}}),
       true,
       false,
       0,
       {},
       "",
       true},
      {"Get More Skins with a browser",
       toMoreSkinsThenReturn(),
       true,
       false,
       0,
       {},
       "#skins",
       true},
      {"Get More Skins without a browser",
       toMoreSkinsThenReturn(),
       false,
       false,
       0,
       {"BOX"},
       "#skins",
       false},
      {"a palette desktop met on return",
       // Out of sight, the game waits for the next event: the return to a palette desktop.
       afterF3({{10, event(EventType::Deactivated,
                           [](FakeWindowSystem& w) {
                             w.queue(EventType::Activated, 0, [&w] { w.depth = 8; });
                           })}}),
       true,
       false,
       1,
       {"This program is not work at 256-colors mode"},
       "",
       true},
      {"full screen refused on F6",
       afterF3({{10, key(KeyCode::F6)}}),
       true,
       true,
       0,
       {},
       "",
       false},
  };
  return cases;
}

// A whole run of the game from its start, windowed, on the Jungle skin.
class ShellRun : public ::testing::Test {
 protected:
  void SetUp() override {
    writeCompleteSkin(folder.root() / "Skins" / "Jungle.zip");
    writeCompleteSkin(folder.root() / "Skins" / "Space.zip", 18);
    // Windowed, difficulty 1, the Jungle skin.
    std::string options(kConfigFileSize, '\0');
    options[2] = 1;
    options[3] = 1;
    options.replace(6, 10, "Jungle.zip");
    writeFileBytes(folder.root() / kConfigFileName, options);
    windows.queue(EventType::Restored);
  }

  SkinSandbox folder;
  FakeWindowSystem windows;
  ChoosyVideoOutput video;
  ScriptedKeyboard keyboard;
};

class EndPaths : public ShellRun, public ::testing::WithParamInterface<EndCase> {};

TEST_P(EndPaths, EndAsThePlayerAskedAndKeepTheOptions) {
  const EndCase& c = GetParam();
  windows.browser = c.browser;
  video.refuseFullScreen = c.refuseFullScreen;
  constexpr int kIdleClose = 400;
  windows.closeAfterIdlePolls = kIdleClose;
  windows.onIdlePoll = [this, &c](int frame) {
    const auto beat = c.script.find(frame);
    if (beat == c.script.end()) return;
    const Beat& b = beat->second;
    if (b.key >= 0) {
      if (b.key & kUp) {
        keyboard.release(static_cast<uint8_t>(b.key & 0xFF));
      } else {
        keyboard.press(static_cast<uint8_t>(b.key));
      }
      return;
    }
    FakeWindowSystem* w = &windows;
    windows.queue(
        b.event, 0,
        b.before ? std::function<void()>([w, b] { b.before(*w); }) : std::function<void()>());
  };

  EXPECT_EQ(runGame(), c.exitCode);
  if (c.boxes.size() == 1 && c.boxes[0] == "BOX") {
    ASSERT_EQ(windows.errorBoxes.size(), 1u);
    EXPECT_NE(windows.errorBoxes[0].find("Can't open the manual"), std::string::npos);
  } else {
    EXPECT_EQ(windows.errorBoxes, c.boxes);
  }
  if (c.urlEnd.empty()) {
    EXPECT_TRUE(windows.urls.empty());
  } else {
    ASSERT_EQ(windows.urls.size(), 1u);
    EXPECT_TRUE(windows.urls[0].ends_with(c.urlEnd)) << windows.urls[0];
  }
  // Ending by itself means long before the fake gives up and closes the window.
  EXPECT_EQ(windows.idlePolls < kIdleClose, c.endsByItself) << windows.idlePolls << " frames";
  EXPECT_EQ(windows.windowsDestroyed, 1);

  // The options as they were, with the difficulty stepped once by F3.
  const std::string saved = readFileBytes(folder.root() / kConfigFileName);
  ASSERT_EQ(saved.size(), static_cast<size_t>(kConfigFileSize));
  EXPECT_EQ(saved[2], 2) << "difficulty";
  EXPECT_EQ(saved[5], 0) << "display mode";
  EXPECT_EQ(std::string(saved.c_str() + 6), "Jungle.zip");
}

INSTANTIATE_TEST_SUITE_P(Cases, EndPaths, ::testing::ValuesIn(endCases()), LabelName());

// P is read by the frame loop, not by an event: the loop itself must hold the music while the
// game is paused and let it go on afterwards.
TEST_F(ShellRun, ThePauseKeyHoldsTheMusicInTheRunningGame) {
  struct KeyAt {
    int frame;
    uint8_t key;
    bool down;
  } beats[] = {{5, KeyCode::Return, true}, {6, KeyCode::Return, false}, {60, KeyCode::P, true},
               {61, KeyCode::P, false},    {80, KeyCode::P, true},      {81, KeyCode::P, false}};
  std::map<int, bool> pausedAt;
  FakeClock clock{1000};
  windows.closeAfterIdlePolls = 100;
  windows.onIdlePoll = [&](int frame) {
    clock.advance(17);
    pausedAt[frame] = audioState.musicPaused;
    for (const KeyAt& b : beats) {
      if (b.frame != frame) continue;
      if (b.down) {
        keyboard.press(b.key);
      } else {
        keyboard.release(b.key);
      }
    }
  };
  std::filesystem::create_directories("Music");
  ASSERT_TRUE(writeTinyXm("Music/Tide.xm", {"Tide"}));
  const ScopedEnv cache{"XDG_CACHE_HOME", (folder.root() / "cache").string()};
  FakeModulePlayer player;
  FakeModuleChecker checker;
  EXPECT_EQ(runGame(), 0);
  EXPECT_EQ(player.plays, std::vector<std::string>{"Tide"}) << "the music starts with the game";
  EXPECT_FALSE(pausedAt[55]) << "playing";
  EXPECT_TRUE(pausedAt[70]) << "paused by P";
  EXPECT_FALSE(pausedAt[90]) << "going on after P again";
}

// A key held in the name box repeats its letter as it does anywhere else, although its repeats
// arrive frames apart; a key held since before the box opened does not type.
TEST_F(ShellRun, AKeyHeldInTheNameBoxRepeatsFromFrameToFrame) {
  using platform::Event;
  // An event is taken in the poll that queues it and the frame runs at the next, empty, poll;
  // so each event here arrives in a frame of its own. Space is held from before the name box
  // opened: its repeats must not type.
  const std::map<int, Event> typed = {
      {2, Event{EventType::Character, ' ', false}}, {6, Event{EventType::Character, ' ', true}},
      {8, Event{EventType::Character, 'K', false}}, {10, Event{EventType::Character, 'K', true}},
      {12, Event{EventType::Character, 'K', true}}, {14, Event{EventType::Character, 8, false}},
      {16, Event{EventType::Character, 8, true}},   {18, Event{EventType::Character, 'o', false}},
  };
  std::string shown;
  windows.closeAfterIdlePolls = 30;
  windows.onIdlePoll = [&](int frame) {
    if (frame == 4) {
      screenState = ScreenState::EnterName;
      resetNameEntry();
    }
    if (const auto event = typed.find(frame); event != typed.end()) windows.queue(event->second);
    if (frame == 25) shown = nameBuffer.text.data();
  };
  EXPECT_EQ(runGame(), 0);
  EXPECT_EQ(shown, "Ko_");
}

}  // namespace
