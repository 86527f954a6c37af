#pragma once
#include <array>
#include <optional>
#include <set>
#include <string>

#include "audio/module_file.h"
#include "audio/module_verdicts.h"
#include "audio/sound.h"

// What the playlist knows about the checks of its modules.
struct MusicCheckState {
  // The current module while its check runs, held to be loaded once the verdict is in.
  std::optional<ModuleFile> waiting;
  // Play was asked for while the current module was waiting.
  bool playWanted = false;
  // The module the running check is about (its bytes are with the check).
  std::optional<ModuleFile> checking;
  ModuleVerdicts verdicts;
  bool verdictsLoaded = false;
  // Modules already named on stderr, so each is named once per run.
  std::set<std::string> reported;
  // Playlist entries the background checks have already looked at this run.
  std::set<std::string> lookedAhead;
};

// The effect mixer's and the playlist's values. Music that is not there or whose player failed
// is marked in Catalogues::musicAvailable.
struct AudioState {
  bool deviceReady = false;
  std::array<SoundEffect, 4> effects{};
  bool moduleLoaded = false;
  bool modulePlaying = false;
  // The game is paused or out of sight: the running module holds where it is.
  bool musicPaused = false;
  // The way the playlist last moved: a module that must not play is passed the same way.
  bool forward = true;
  MusicCheckState checks;
};

extern AudioState audioState;
