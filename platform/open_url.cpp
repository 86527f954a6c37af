#include "platform/open_url.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

extern char** environ;

namespace platform {

namespace {

// Long enough for the opener to find no browser; short enough that the game never seems stuck.
constexpr int kWaitSteps = 40;
constexpr useconds_t kWaitStep = 50000;  // 50 ms, so 2 s in all

}  // namespace

bool openUrlOnDesktop(const char* url) {
  if (url == nullptr) return false;
  char opener[] = "xdg-open";
  char* arguments[] = {opener, const_cast<char*>(url), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, opener, nullptr, nullptr, arguments, environ) != 0) return false;
  for (int step = 0; step < kWaitSteps; ++step) {
    int status = 0;
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (done < 0 && errno != EINTR) return false;
    usleep(kWaitStep);
  }
  // Still busy with the browser it started: it took the address, and is left to finish on its
  // own.
  return true;
}

}  // namespace platform
