/*
 * Holds one replaceable function pointer for each kind of report and forwards each call to it.
 * Fatal errors and notices start at the window system's error box, and trace lines are dropped
 * until a sink is set.
 */
#include "core/report.h"

#include "platform/window_system.h"

namespace {

void showErrorBox(const char* text) {
  platform::windowSystem().showErrorBox(text != nullptr ? text : "");
}

FatalErrorSink fatalErrorSink = showErrorBox;
NoticeSink noticeSink = showErrorBox;
TraceSink traceSink = nullptr;

}  // namespace

void showFatalError(const char* text) {
  fatalErrorSink(text);
}

FatalErrorSink setFatalErrorSink(FatalErrorSink sink) {
  FatalErrorSink previous = fatalErrorSink;
  // Null maps back to the error box, so these two sinks never hold null when called.
  fatalErrorSink = sink != nullptr ? sink : showErrorBox;
  return previous;
}

void showNotice(const char* text) {
  noticeSink(text);
}

NoticeSink setNoticeSink(NoticeSink sink) {
  NoticeSink previous = noticeSink;
  noticeSink = sink != nullptr ? sink : showErrorBox;
  return previous;
}

void debugTrace(const char* line) {
  if (traceSink != nullptr && line != nullptr) traceSink(line);
}

TraceSink setTraceSink(TraceSink sink) {
  TraceSink previous = traceSink;
  traceSink = sink;
  return previous;
}
