/*
 * Feeds scripted events to pollEvent from a queue of steps, each with an optional hook run just
 * before its event is handed back. A poll that finds the queue empty calls onIdlePoll, which may
 * queue more, and counts toward closeAfterIdlePolls. waitEvent queues a Close at once when nothing
 * is waiting.
 */
#include "support/fake_window_system.h"

#include <utility>

FakeWindowSystem::FakeWindowSystem() {
  platform::setWindowSystem(this);
}
FakeWindowSystem::~FakeWindowSystem() {
  platform::setWindowSystem(nullptr);
}

void FakeWindowSystem::queue(platform::EventType type, uint32_t character,
                             std::function<void()> before) {
  script_.push_back(Step{platform::Event{type, character}, std::move(before)});
}

void FakeWindowSystem::queue(const platform::Event& event) {
  script_.push_back(Step{event, {}});
}

bool FakeWindowSystem::createWindow(const char* windowTitle, int w, int h) {
  if (!canCreate) {
    return false;
  }
  title = windowTitle;
  createdWidth = w;
  createdHeight = h;
  exists_ = true;
  return true;
}

void FakeWindowSystem::destroyWindow() {
  if (exists_) {
    exists_ = false;
    ++windowsDestroyed;
  }
}

bool FakeWindowSystem::pollEvent(platform::Event& event) {
  if (script_.empty()) {
    ++idlePolls;
    if (onIdlePoll) onIdlePoll(idlePolls);
  }
  // Checked again because onIdlePoll may have queued events.
  if (script_.empty()) {
    // idleRun_ counts empty polls in a row. With closeAfterIdlePolls at 100, polls 1 to 99 return
    // false, and the 100th queues a Close and returns it.
    if (++idleRun_ < closeAfterIdlePolls) {
      return false;
    }
    queue(platform::EventType::Close);
  }
  idleRun_ = 0;
  Step step = std::move(script_.front());
  script_.pop_front();
  if (step.before) {
    // The hook runs before the event is handed back, so anything it changes is already in place
    // when the game handles this event.
    step.before();
  }
  event = step.event;
  return true;
}

void FakeWindowSystem::waitEvent() {
  ++waits;
  if (script_.empty()) {
    queue(platform::EventType::Close);
  }
}
