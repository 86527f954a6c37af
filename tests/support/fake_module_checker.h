#pragma once
#include <map>
#include <string>
#include <vector>

#include "platform/module_check.h"

// A module check without a child process: each check ends at the first poll with the verdict
// the test gave for the module's title (Safe for any other), unless held. Installed while it
// lives.
class FakeModuleChecker final : public platform::ModuleChecker {
 public:
  FakeModuleChecker();
  ~FakeModuleChecker() override;

  bool begin(const uint8_t* image, size_t size) override;
  bool finished(platform::ModuleVerdict& verdict) override;
  void cancel() override;
  bool busy() const override { return running_; }

  // Script.
  std::map<std::string, platform::ModuleVerdict> verdicts;
  bool failBegin = false;
  bool hold = false;  // while set, a running check does not end

  // Record: the titles of the modules whose checks began, in order.
  std::vector<std::string> checked;
  int cancels = 0;

 private:
  bool running_ = false;
  std::string title_;
};
