// The game's side of the module check: one child at a time, started without a shell, fed the
// module through a memory file, and judged by how it ended.
#include "platform/module_check.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "platform/files.h"
#include "platform/module_check_protocol.h"

extern char** environ;

namespace platform {
namespace {

using Clock = std::chrono::steady_clock;

std::chrono::milliseconds wallLimit = std::chrono::seconds(checkWallSeconds);

bool writeAll(int fd, const uint8_t* data, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// An anonymous file holding the image, read from its start: the child checks exactly the bytes
// the game will play, and nothing is left on disk.
int imageFile(const uint8_t* image, size_t size) {
  int fd = memfd_create("quarvent-module", MFD_CLOEXEC);
  if (fd < 0) fd = open(systemTempPath().c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (!writeAll(fd, image, size) || lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

ModuleVerdict verdictOf(int status) {
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == checkPassed) return ModuleVerdict::Safe;
    if (WEXITSTATUS(status) == checkRefused) return ModuleVerdict::Refused;
    return ModuleVerdict::Crashed;
  }
  if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) {
    return ModuleVerdict::Hung;
  }
  return ModuleVerdict::Crashed;
}

class ChildModuleChecker final : public ModuleChecker {
 public:
  ~ChildModuleChecker() override { cancel(); }

  bool begin(const uint8_t* image, size_t size) override {
    if (busy()) return false;
    const int fd = imageFile(image, size);
    if (fd < 0) return false;
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, fd, STDIN_FILENO);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    // None of the game's descriptors (display, sound device, files) reach the child.
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signals;
    sigemptyset(&signals);
    posix_spawnattr_setsigmask(&attributes, &signals);
    sigfillset(&signals);
    posix_spawnattr_setsigdefault(&attributes, &signals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // The game's own program, whatever it is called and wherever it was started from.
    char name[] = "quarvent-module-check";
    std::string option = moduleCheckOption;
    std::string input = moduleFromInput;
    char* arguments[] = {name, option.data(), input.data(), nullptr};
    pid_t child = -1;
    const int failed =
        posix_spawn(&child, "/proc/self/exe", &files, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    close(fd);
    if (failed != 0) return false;
    child_ = child;
    started_ = Clock::now();
    return true;
  }

  bool finished(ModuleVerdict& verdict) override {
    if (!busy()) return false;
    int status = 0;
    const pid_t ended = waitpid(child_, &status, WNOHANG);
    if (ended == 0) {
      if (Clock::now() - started_ < wallLimit) return false;
      cancel();
      verdict = ModuleVerdict::Hung;
      return true;
    }
    if (ended < 0 && errno == EINTR) return false;
    child_ = -1;
    // Someone else reaped the child: its end is not known.
    verdict = ended < 0 ? ModuleVerdict::Unknown : verdictOf(status);
    return true;
  }

  void cancel() override {
    if (!busy()) return;
    kill(child_, SIGKILL);
    while (waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
    }
    child_ = -1;
  }

  bool busy() const override { return child_ > 0; }

 private:
  pid_t child_ = -1;
  Clock::time_point started_{};
};

ChildModuleChecker childModuleChecker;
ModuleChecker* installed = nullptr;
}  // namespace

ModuleChecker& moduleChecker() {
  return installed ? *installed : childModuleChecker;
}
void setModuleChecker(ModuleChecker* checker) {
  installed = checker;
}
void setModuleCheckWallLimit(int milliseconds) {
  wallLimit = std::chrono::milliseconds(milliseconds);
}

}  // namespace platform
