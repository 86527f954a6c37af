#pragma once
#include <vector>

#include "platform/video_output.h"

// A display whose modes can be refused, recording the modes asked of it; installed while it lives.
class ChoosyVideoOutput final : public platform::VideoOutput {
 public:
  ChoosyVideoOutput() { platform::setVideoOutput(this); }
  ~ChoosyVideoOutput() override { platform::setVideoOutput(nullptr); }
  bool setMode(bool fullScreen) override {
    requests.push_back(fullScreen);
    return fullScreen ? !refuseFullScreen : !refuseWindow;
  }
  bool present(const uint32_t*, int) override {
    ++presents;
    return true;
  }
  void shutdown() override {}

  bool refuseFullScreen = false;
  bool refuseWindow = false;
  std::vector<bool> requests;  // true: full screen
  int presents = 0;
};
