/*
 * Catches SIGHUP with a handler that only sets a flag, which the game polls with hangUpPending and
 * clears with takeHangUp. SA_RESTART resumes interrupted system calls.
 */
#include "platform/hang_up.h"

#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t hungUp = 0;

void onHangUp(int) {
  hungUp = 1;
}

}  // namespace

void catchHangUp() {
  struct sigaction action {};
  action.sa_handler = onHangUp;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &action, nullptr);
}

bool hangUpPending() {
  return hungUp != 0;
}

bool takeHangUp() {
  if (hungUp == 0) return false;
  hungUp = 0;
  return true;
}

}  // namespace platform
