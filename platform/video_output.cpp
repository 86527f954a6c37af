/*
 * videoOutput returns the installed output while one is set, and the SDL one otherwise.
 */
#include "platform/video_output.h"

#include "platform/sdl_video_output.h"

namespace platform {
namespace {
VideoOutput* installed = nullptr;
}  // namespace
VideoOutput& videoOutput() {
  return installed ? *installed : sdlVideoOutput();
}
void setVideoOutput(VideoOutput* output) {
  installed = output;
}
}  // namespace platform
