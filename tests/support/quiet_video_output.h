#pragma once
#include "platform/video_output.h"

// A display that accepts every mode and frame and shows nothing; installed while it lives.
class QuietVideoOutput final : public platform::VideoOutput {
 public:
  QuietVideoOutput() { platform::setVideoOutput(this); }
  ~QuietVideoOutput() override { platform::setVideoOutput(nullptr); }
  bool setMode(bool) override { return true; }
  bool present(const uint32_t*, int) override { return true; }
  void shutdown() override {}
};
