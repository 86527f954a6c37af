/*
 * Keeps one exit function in a static record and has it run from an atexit handler.
 */
#include "platform/exit_hook.h"

#include <cstdlib>

namespace platform {

namespace {

struct ExitHook {
  void (*hook)() = nullptr;
  bool registered = false;
};

ExitHook& exitHook() {
  static ExitHook installed;
  return installed;
}

void runExitHook() {
  if (exitHook().hook != nullptr) exitHook().hook();
}

}  // namespace

void setExitHook(void (*hook)()) {
  ExitHook& installed = exitHook();
  installed.hook = hook;
  // The handler is registered at most once; when atexit fails, the next call tries again.
  if (!installed.registered) installed.registered = std::atexit(runExitHook) == 0;
}

}  // namespace platform
