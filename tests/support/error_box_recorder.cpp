/*
 * Installs the recorder as the window system while it exists and uninstalls it on destruction.
 */
#include "support/error_box_recorder.h"

ErrorBoxRecorder::ErrorBoxRecorder() {
  platform::setWindowSystem(this);
}
ErrorBoxRecorder::~ErrorBoxRecorder() {
  platform::setWindowSystem(nullptr);
}
