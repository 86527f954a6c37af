#include "support/error_box_recorder.h"

#include "app/shell.h"

ErrorBoxRecorder::ErrorBoxRecorder() {
  platform::setWindowSystem(this);
}
ErrorBoxRecorder::~ErrorBoxRecorder() {
  platform::setWindowSystem(nullptr);
}

bool ErrorBoxRecorder::fatalBoxesObservable() {
  size_t before = boxes.size();
  showFatalError("probe");
  bool observable = boxes.size() > before;
  boxes.resize(before);
  return observable;
}
