// The child's side of the module check: the game started again as
// `quarvent --check-module FILE`. It never opens a window or the sound device.
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/extended_module.h"
#include "platform/module_check.h"
#include "platform/module_check_protocol.h"
#include "platform/output_format.h"

#if defined(__SANITIZE_ADDRESS__)
#define QUARVENT_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUARVENT_ADDRESS_SANITIZER 1
#endif
#endif

namespace platform {
namespace {

// A song that has not wrapped after ten minutes is taken as safe: the game would have played
// that much of it. After the wrap the restart is rendered for a few seconds too, since the game
// goes on playing there in Loop.
constexpr uint64_t maxSongSeconds = 600;
constexpr uint64_t afterWrapSeconds = 5;

void confine() {
  // Dies with the game instead of rendering on alone.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Crashing is one of the expected outcomes here: no core file for it.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  const rlimit processor{static_cast<rlim_t>(checkProcessorSeconds),
                         static_cast<rlim_t>(checkProcessorSeconds + 1)};
  setrlimit(RLIMIT_CPU, &processor);
#ifndef QUARVENT_ADDRESS_SANITIZER
  // A module that makes libxmp ask for gigabytes fails its allocation instead of pushing the
  // desktop into swap. (The sanitizer reserves terabytes of address space, so not there.)
  const rlimit memory{rlim_t{1} << 30, rlim_t{1} << 30};
  setrlimit(RLIMIT_AS, &memory);
#endif
}

bool readImage(const char* path, std::vector<uint8_t>& image) {
  const int fd = std::strcmp(path, moduleFromInput) == 0 ? dup(STDIN_FILENO)
                                                         : open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  image.resize(maxModuleBytes + 1);
  size_t got = 0;
  bool ok = true;
  while (got < image.size()) {
    const ssize_t n = read(fd, image.data() + got, image.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) ok = false;
    if (n <= 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  image.resize(got);
  return ok && got <= maxModuleBytes;
}

// Renders the way the player's mixer hook does: buffers of the output's size, looping at the
// end of the song for ever, until the song wraps or the bound.
bool render(xmp_context context) {
  std::vector<uint8_t> buffer(size_t{outputFrames} * outputChannels * sizeof(int16_t));
  uint64_t frames = 0;
  uint64_t endFrame = maxSongSeconds * outputFrequency;
  bool wrapped = false;
  while (frames < endFrame) {
    if (xmp_play_buffer(context, buffer.data(), static_cast<int>(buffer.size()), 0) != 0) {
      return false;
    }
    frames += outputFrames;
    if (wrapped) continue;
    xmp_frame_info info;
    xmp_get_frame_info(context, &info);
    if (info.loop_count > 0) {
      wrapped = true;
      endFrame = std::min(endFrame, frames + afterWrapSeconds * outputFrequency);
    }
  }
  return true;
}

int check(const std::vector<uint8_t>& image) {
  xmp_context context = xmp_create_context();
  if (context == nullptr) return checkRefused;
  int result = checkRefused;
  if (loadExtendedModule(context, image.data(), image.size())) {
    if (startModulePlayback(context, outputFrequency, outputChannels)) {
      result = render(context) ? checkPassed : checkRefused;
      xmp_end_player(context);
    }
    // Everything is freed, so that the allocator's own consistency checks get their chance to
    // notice an overflow that did not crash by itself.
    xmp_release_module(context);
  }
  xmp_free_context(context);
  return result;
}

}  // namespace

void runModuleCheckIfAsked(int argc, char** argv) {
  if (argc != 3 || std::strcmp(argv[1], moduleCheckOption) != 0) return;
  confine();
  std::vector<uint8_t> image;
  const int result = readImage(argv[2], image) ? check(image) : checkRefused;
  // Straight out: none of the game's clean-up, and no leak report from a sanitizer build that
  // would read as a crash.
  _exit(result);
}

}  // namespace platform
