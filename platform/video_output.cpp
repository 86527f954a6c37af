#include "platform/video_output.h"

namespace platform {
namespace {
class NoVideo final : public VideoOutput {
 public:
  bool setMode(bool) override { return false; }
  bool present(const uint32_t*, int) override { return false; }
  void shutdown() override {}
};
NoVideo noVideo;
VideoOutput* installed = nullptr;
}  // namespace
VideoOutput& videoOutput() { return installed ? *installed : noVideo; }
void setVideoOutput(VideoOutput* output) { installed = output; }
}  // namespace platform
