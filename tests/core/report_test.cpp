#include "core/report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/error_box_recorder.h"

namespace {

std::vector<std::string> reported;
void record(const char* text) {
  reported.emplace_back(text);
}

class ReportTest : public ::testing::Test {
 protected:
  void SetUp() override { reported.clear(); }
  void TearDown() override {
    setFatalErrorSink(nullptr);
    setTraceSink(nullptr);
  }
  ErrorBoxRecorder windows;
};

// Below the shell nothing can end the program, but the player must still see why it stops.
TEST_F(ReportTest, AFatalErrorShowsTheBoxUntilASinkTakesOver) {
  showFatalError("Can't load Skin.ini");
  EXPECT_EQ(windows.boxes, std::vector<std::string>{"Can't load Skin.ini"});

  const FatalErrorSink before = setFatalErrorSink(record);
  showFatalError("Skin not found");
  EXPECT_EQ(reported, std::vector<std::string>{"Skin not found"});
  EXPECT_EQ(windows.boxes.size(), 1u) << "the installed sink replaces the box";

  // The sink that was replaced comes back, and nullptr always means the plain box.
  EXPECT_EQ(setFatalErrorSink(before), record);
  showFatalError("Error");
  setFatalErrorSink(record);
  setFatalErrorSink(nullptr);
  showFatalError(nullptr);
  EXPECT_EQ(windows.boxes, (std::vector<std::string>{"Can't load Skin.ini", "Error", ""}));
  EXPECT_EQ(reported.size(), 1u);
}

TEST_F(ReportTest, TraceLinesReachOnlyAnInstalledSink) {
  debugTrace("Error keyboard device\n");
  EXPECT_EQ(setTraceSink(record), nullptr);
  debugTrace("Error SetDisplayMode\n");
  debugTrace(nullptr);
  EXPECT_EQ(setTraceSink(nullptr), record);
  debugTrace("Error OpenAudio\n");
  EXPECT_EQ(reported, std::vector<std::string>{"Error SetDisplayMode\n"});
  EXPECT_TRUE(windows.boxes.empty());
}

}  // namespace
