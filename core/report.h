#pragma once

// The two ways any subsystem reports trouble, each through a sink that can be replaced, so that
// the lower layers never call up into the shell and tests can watch what is reported.

// The one error reporter: a subsystem that cannot go on calls it with a short English text.
// Until the shell installs its own report (the box, then the end of the program through the
// window's destruction), the text goes to the window system's error box alone.
void showFatalError(const char* text);
using FatalErrorSink = void (*)(const char* text);
// nullptr puts the plain error box back. Returns the sink installed before.
FatalErrorSink setFatalErrorSink(FatalErrorSink sink);

// Trouble the player should know of but that the game gets over by itself (a skin that could not
// be loaded, so another one is used): the window system's error box, and the game goes on.
void showNotice(const char* text);
using NoticeSink = void (*)(const char* text);
// nullptr puts the plain error box back. Returns the sink installed before.
NoticeSink setNoticeSink(NoticeSink sink);

// Diagnostic lines ("Error ...\n"); discarded unless a sink is installed (tests, debugging).
void debugTrace(const char* line);
using TraceSink = void (*)(const char* line);
// Returns the sink installed before.
TraceSink setTraceSink(TraceSink sink);
