// The game's commands as tables: every hotkey in every screen state (where it acts and where it
// leaves everything as it was), and every line of the main menu taken with RETURN. Each key is
// pressed and released as a player would; what it changes is read back from the values it is for.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include "app/hotkeys.h"
#include "app/screen_state.h"
#include "app/shell.h"
#include "app/startup.h"
#include "audio/music.h"
#include "frontend/menu.h"
#include "input/key_codes.h"
#include "persist/settings.h"
#include "support/case_name.h"
#include "support/complete_skin.h"
#include "support/fake_module_checker.h"
#include "support/fake_module_player.h"
#include "support/fake_window_system.h"
#include "support/quiet_video_output.h"
#include "support/recording_audio.h"
#include "support/scoped_env.h"
#include "support/scripted_keyboard.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"
#include "support/tiny_xm.h"

namespace {

const ScreenState kStates[] = {ScreenState::Menu,      ScreenState::Play,
                               ScreenState::Pause,     ScreenState::HighScores,
                               ScreenState::EnterName, ScreenState::Transition};
// One letter per state above, in that order: the states a key acts in.
const char kStateLetters[] = "MPpHET";

std::string stateText() {
  std::string text = std::to_string(static_cast<int>(screenState));
  if (screenState == ScreenState::Transition) {
    text += '>';
    text += std::to_string(static_cast<int>(transition.transitionTarget));
  }
  return text;
}

struct HotkeyRow {
  const char* label;
  uint8_t code;
  int8_t musicOptionBefore;
  // The value the key is for, as text.
  std::function<std::string(FakeWindowSystem&)> observe;
  // The states (letters of kStateLetters) where the key changes it.
  const char* actsIn;
  // Where it acts, the value it changes to, when that is known; else any change will do.
  std::string after = {};
  uint8_t fullScreenBefore = 0;
};

const HotkeyRow kRows[] = {
    {"F1 animation", KeyCode::F1, MusicNext,
     [](FakeWindowSystem&) { return std::to_string(animationMode); }, "MPpHET"},
    {"F3 difficulty", KeyCode::F3, MusicNext,
     [](FakeWindowSystem&) { return std::to_string(difficulty); }, "MH"},
    {"F4 sound", KeyCode::F4, MusicNext, [](FakeWindowSystem&) { return std::to_string(soundOn); },
     "MPpHET"},
    // Of three modules, F5 takes the next one, not the one before.
    {"F5 music", KeyCode::F5, MusicNext,
     [](FakeWindowSystem&) { return currentMusic != nullptr ? currentMusic->name : "-"; }, "MPpHET",
     "Dunes.xm"},
    {"F5 with the music option None", KeyCode::F5, MusicNone,
     [](FakeWindowSystem&) { return currentMusic != nullptr ? currentMusic->name : "-"; }, ""},
    {"F6 display", KeyCode::F6, MusicNext,
     [](FakeWindowSystem&) { return std::to_string(fullScreen); }, "MPpHET", "1"},
    {"F6 display from full screen", KeyCode::F6, MusicNext,
     [](FakeWindowSystem&) { return std::to_string(fullScreen); }, "MPpHET", "0", 1},
    {"F7 skin", KeyCode::F7, MusicNext,
     [](FakeWindowSystem&) { return currentSkin != nullptr ? currentSkin->name : "-"; }, "M"},
    {"F8 high scores", KeyCode::F8, MusicNext, [](FakeWindowSystem&) { return stateText(); }, "M"},
    {"F9 web page", KeyCode::F9, MusicNext,
     [](FakeWindowSystem& w) { return std::to_string(w.urls.size()); }, "M"},
    // A browser cannot come up over full screen: the game gives way to it in a window.
    {"F9 from full screen", KeyCode::F9, MusicNext,
     [](FakeWindowSystem&) { return std::to_string(fullScreen); }, "M", "0", 1},
    {"P pause", KeyCode::P, MusicNext, [](FakeWindowSystem&) { return stateText(); }, "Pp"},
    {"Pause pause", KeyCode::Pause, MusicNext, [](FakeWindowSystem&) { return stateText(); }, "Pp"},
    {"RETURN name", KeyCode::Return, MusicNext, [](FakeWindowSystem&) { return stateText(); }, "E"},
    {"ESC leaves", KeyCode::Escape, MusicNext, [](FakeWindowSystem&) { return stateText(); },
     "PpH"},
};

class HotkeyTable : public ::testing::TestWithParam<HotkeyRow> {
 protected:
  void SetUp() override {
    writeCompleteSkin(sandbox.root() / "Skins" / "Jungle.zip");
    writeCompleteSkin(sandbox.root() / "Skins" / "Space.zip", 18);
    std::filesystem::create_directories("Music");
    ASSERT_TRUE(writeTinyXm("Music/Canal.xm", {"Canal"}));
    ASSERT_TRUE(writeTinyXm("Music/Dunes.xm", {"Dunes"}));
    ASSERT_TRUE(writeTinyXm("Music/Ember.xm", {"Ember"}));
  }
  void TearDown() override {
    Music::shutdown();
    shutDown();
  }

  // A fresh start of the game in `state`, the skin and music loaded.
  void startIn(ScreenState state, int8_t option, uint8_t fullScreenBefore = 0) {
    Music::shutdown();
    resetSettings();
    resetMenu();
    resetHotkeyLatches();
    musicOption = option;
    fullScreen = fullScreenBefore;
    scanSkins();
    scanMusic();
    selectSkin("Jungle.zip");
    ASSERT_TRUE(startUp());
    windows.urls.clear();
    audio.plays.clear();
    screenState = state;
    transition.transitionTarget = ScreenState::Play;
  }

  SkinSandbox sandbox;
  ScopedEnv cache{"XDG_CACHE_HOME", (sandbox.root() / "cache").string()};
  FakeWindowSystem windows;
  QuietVideoOutput video;
  FakeModulePlayer player;
  FakeModuleChecker checker;
  RecordingAudio audio;
  ScriptedKeyboard keyboard;
};

TEST_P(HotkeyTable, ActsOnlyWhereItHasAMeaning) {
  const HotkeyRow& row = GetParam();
  for (size_t i = 0; i < std::size(kStates); ++i) {
    const char letter = kStateLetters[i];
    SCOPED_TRACE(std::string("state ") + letter);
    startIn(kStates[i], row.musicOptionBefore, row.fullScreenBefore);
    const std::string before = row.observe(windows);
    keyboard.press(row.code);
    pollHotkeys();
    keyboard.release(row.code);
    pollHotkeys();
    const std::string now = row.observe(windows);
    const bool acts = std::string(row.actsIn).find(letter) != std::string::npos;
    EXPECT_EQ(now != before, acts) << before << " -> " << now;
    if (acts && !row.after.empty()) {
      EXPECT_EQ(now, row.after);
    }
    shutDown();
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, HotkeyTable, ::testing::ValuesIn(kRows), LabelName());

// What a key on the main page can change, as one line of text.
std::string menuSnapshot(const FakeWindowSystem& w) {
  std::string urls;
  for (const std::string& url : w.urls) urls += url.substr(url.rfind('/') + 1) + " ";
  return "state " + stateText() + " page " + std::to_string(menu.menuPage) + " level " +
         std::to_string(level) + " difficulty " + std::to_string(difficulty) + " skin " +
         (currentSkin != nullptr ? currentSkin->name : "-") + " urls " + urls + "quit " +
         std::to_string(shell.quitting) + " present " + std::to_string(presentEnabled) + " score " +
         std::to_string(score);
}

struct MenuLineRow {
  const char* label;
  int32_t cursor;
  std::string after;  // menuSnapshot after the key
  uint8_t key = KeyCode::Return;
};

// Before RETURN: the menu (state 0; 5 is the zoom to the state after ">") at level 1, difficulty 0,
// the Jungle skin, a score left from the last game.
const MenuLineRow kMenuLines[] = {
    {"Play", 0,
     "state 5>1 page 0 level 1 difficulty 0 skin Jungle.zip urls quit 0 present 0 score 0"},
    {"Starting Level", 1,
     "state 0 page 0 level 2 difficulty 0 skin Jungle.zip urls quit 0 present 1 score 77"},
    {"Difficulty", 2,
     "state 0 page 0 level 1 difficulty 1 skin Jungle.zip urls quit 0 present 1 score 77"},
    {"Options", 3,
     "state 0 page 1 level 1 difficulty 0 skin Jungle.zip urls quit 0 present 1 score 77"},
    {"Skin", 4,
     "state 0 page 0 level 1 difficulty 0 skin Space.zip urls quit 0 present 1 score 77"},
    {"High Scores", 5,
     "state 5>3 page 0 level 1 difficulty 0 skin Jungle.zip urls quit 0 present 0 score 77"},
    {"Web Page", 6,
     "state 0 page 0 level 1 difficulty 0 skin Jungle.zip urls index.html quit 0 present 1 score "
     "77"},
    {"Get More Skins", 7,
     "state 0 page 0 level 1 difficulty 0 skin Jungle.zip urls index.html#skins quit 1 present 0 "
     "score 77"},
    {"Exit", 8,
     "state 0 page 0 level 1 difficulty 0 skin Jungle.zip urls quit 1 present 0 score 77"},
    // The lines with a value step it with the side arrows too.
    {"Starting Level by LEFT", 1,
     "state 0 page 0 level 10 difficulty 0 skin Jungle.zip urls quit 0 present 1 score 77",
     KeyCode::Left},
    {"Difficulty by LEFT", 2,
     "state 0 page 0 level 1 difficulty 1 skin Jungle.zip urls quit 0 present 1 score 77",
     KeyCode::Left},
    {"Skin by RIGHT", 4,
     "state 0 page 0 level 1 difficulty 0 skin Space.zip urls quit 0 present 1 score 77",
     KeyCode::Right},
    {"Options by RIGHT", 3,
     "state 0 page 0 level 1 difficulty 0 skin Jungle.zip urls quit 0 present 1 score 77",
     KeyCode::Right},
};

class MainPageLines : public HotkeyTable {
 protected:
  // A fresh start in the menu, the line selected, its key pressed and released.
  void take(uint8_t page, const MenuLineRow& row, const std::function<void()>& arrange = {}) {
    startIn(ScreenState::Menu, MusicNext);
    if (arrange) arrange();
    menu.menuPage = page;
    menu.menuCursor = row.cursor;
    keyboard.press(row.key);
    menuInput();
    keyboard.release(row.key);
    menuInput();
  }
};

TEST_F(MainPageLines, EachLineDoesItsOwnThingOnly) {
  for (const MenuLineRow& row : kMenuLines) {
    SCOPED_TRACE(row.label);
    take(0, row, [] {
      level = 1;
      score = 77;
      presentEnabled = 1;
      shell.quitting = false;
    });
    EXPECT_EQ(menuSnapshot(windows), row.after);
    shutDown();
  }
}

// What a key on the options page can change, and the effects heard (only the click sounds in the
// menu), as one line of text.
std::string optionsSnapshot(const RecordingAudio& audio) {
  return "page " + std::to_string(menu.menuPage) + " cursor " + std::to_string(menu.menuCursor) +
         " animation " + std::to_string(animationMode) + " sound " + std::to_string(soundOn) +
         " music " + (currentMusic != nullptr ? currentMusic->name : "-") + " option " +
         std::to_string(musicOption) + " display " + std::to_string(fullScreen) + " heard " +
         std::to_string(audio.plays.size());
}

// Before the key: animation Full (2), sound on, the first of the three modules, music option Next
// (1), a window.
const MenuLineRow kOptionLines[] = {
    {"Animation", 0,
     "page 1 cursor 0 animation 3 sound 1 music Ember.xm option 1 display 0 heard 1"},
    {"Sound", 1, "page 1 cursor 1 animation 2 sound 0 music Ember.xm option 1 display 0 heard 1"},
    {"Music", 2, "page 1 cursor 2 animation 2 sound 1 music Dunes.xm option 1 display 0 heard 1"},
    {"Music Option", 3,
     "page 1 cursor 3 animation 2 sound 1 music Ember.xm option 2 display 0 heard 1"},
    {"Display", 4, "page 1 cursor 4 animation 2 sound 1 music Ember.xm option 1 display 1 heard 1"},
    {"Controls", 5,
     "page 2 cursor 0 animation 2 sound 1 music Ember.xm option 1 display 0 heard 1"},
    {"Back", 6, "page 0 cursor 0 animation 2 sound 1 music Ember.xm option 1 display 0 heard 1"},
    {"Animation by LEFT", 0,
     "page 1 cursor 0 animation 1 sound 1 music Ember.xm option 1 display 0 heard 1",
     KeyCode::Left},
    {"Sound by RIGHT", 1,
     "page 1 cursor 1 animation 2 sound 0 music Ember.xm option 1 display 0 heard 1",
     KeyCode::Right},
    // Loop starts the next module, to loop that one.
    {"Music Option by LEFT", 3,
     "page 1 cursor 3 animation 2 sound 1 music Dunes.xm option 0 display 0 heard 1",
     KeyCode::Left},
    {"Display by LEFT", 4,
     "page 1 cursor 4 animation 2 sound 1 music Ember.xm option 1 display 1 heard 1",
     KeyCode::Left},
    {"Music by RIGHT", 2,
     "page 1 cursor 2 animation 2 sound 1 music Dunes.xm option 1 display 0 heard 1",
     KeyCode::Right},
    {"Controls by RIGHT", 5,
     "page 1 cursor 5 animation 2 sound 1 music Ember.xm option 1 display 0 heard 0",
     KeyCode::Right},
};

TEST_F(MainPageLines, EachOptionLineDoesItsOwnThingOnly) {
  for (const MenuLineRow& row : kOptionLines) {
    SCOPED_TRACE(row.label);
    take(1, row);
    EXPECT_EQ(optionsSnapshot(audio), row.after);
    shutDown();
  }
}

}  // namespace
