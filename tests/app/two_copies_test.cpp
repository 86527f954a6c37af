// Two copies of the game run by the same player share the temporary folder; neither may ever
// see the other's extracted files come and go.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "app/startup.h"
#include "gfx/skin_art.h"
#include "support/complete_skin.h"
#include "support/error_box_recorder.h"
#include "support/quiet_video_output.h"
#include "support/skin_sandbox.h"
#include "support/state_names.h"

namespace {

constexpr int kRounds = 20;
constexpr int kSkins = 4;

// Steps through every skin kRounds times; the exit status is the number of boxes seen.
[[noreturn]] void runCopy() {
  ErrorBoxRecorder recorder;
  QuietVideoOutput video;
  scanSkins();
  selectSkin("A.zip");
  bool allLoaded = loadSkin();
  for (int step = 0; step < kRounds * kSkins; ++step) {
    changeSkin(1);
    allLoaded = allLoaded && !skinPicture(SkinPicture::Blocks).empty();
  }
  releaseSkinSurfaces();
  const int boxes = static_cast<int>(recorder.boxes.size());
  // An ordinary exit, so the copy cleans up as the game does when it ends.
  std::exit(boxes + (allLoaded ? 0 : 100));
}

TEST(TwoCopies, SteppingThroughSkinsAtOnceNeverDisturbEachOther) {
  SkinSandbox sandbox;
  for (const char* name : {"A.zip", "B.zip", "C.zip", "Jungle.zip"}) {
    writeCompleteSkin(sandbox.root() / "Skins" / name);
  }
  pid_t copies[2];
  for (pid_t& copy : copies) {
    copy = fork();
    ASSERT_GE(copy, 0);
    if (copy == 0) runCopy();
  }
  for (pid_t copy : copies) {
    int status = 0;
    ASSERT_EQ(waitpid(copy, &status, 0), copy);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "boxes seen (100 and more: a skin did not load)";
  }
  // Each copy removed its own folder when it ended.
  EXPECT_TRUE(std::filesystem::is_empty(sandbox.userFolder()));
}

}  // namespace
