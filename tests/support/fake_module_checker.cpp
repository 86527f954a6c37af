/*
 * Runs at most one fake check at a time. begin records the module's title and starts a check,
 * finished reports the scripted verdict once, and cancel stops a running check.
 */
#include "support/fake_module_checker.h"

#include "support/tiny_xm.h"

FakeModuleChecker::FakeModuleChecker() {
  platform::setModuleChecker(this);
}
FakeModuleChecker::~FakeModuleChecker() {
  platform::setModuleChecker(nullptr);
}

bool FakeModuleChecker::begin(const uint8_t* image, size_t size) {
  // A begin while a check is running fails and adds nothing to checked.
  if (running_ || failBegin) return false;
  title_ = moduleTitle(image, size);
  checked.push_back(title_);
  running_ = true;
  return true;
}

bool FakeModuleChecker::finished(platform::ModuleVerdict& verdict) {
  if (!running_ || hold) return false;
  running_ = false;
  const auto found = verdicts.find(title_);
  verdict = found == verdicts.end() ? platform::ModuleVerdict::Safe : found->second;
  return true;
}

void FakeModuleChecker::cancel() {
  // Only a cancel that stops a running check is counted.
  if (running_) ++cancels;
  running_ = false;
}
