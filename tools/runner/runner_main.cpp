// quarvent-runner: runs the game without a window and writes chosen frames as BMP pictures.
//
//   quarvent-runner [--frames N] [--step MS] [--seed S] [--keys SCRIPT | --key-file FILE]
//                   [--save 0,10,59] [--out FOLDER] [--game FOLDER | --executable PROGRAM]
//                   [--save-options] [--full-screen] [--report]
//
// --report prints "<frame> <milliseconds of game clock> <state>" at the start and whenever the
// screen state changes.
// Without --game the fixture skin is used and the run starts in a fresh game; with --game the
// ready game folder is started as the game starts (menu first); with --executable the game that
// PROGRAM is (an installed one: PREFIX/bin/quarvent) is started from the working folder, finding
// its data and the player's folder as PROGRAM would. --save-options saves the options at the end,
// as the game does when its window closes. Key scripts: "30:left:down,
// 34:left:up" (frame:key:down|up; keys by name or key code; pad-start, pad-a ... press the
// buttons of a pad plugged in for the run).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "headless_session.h"
#include "platform/module_check.h"

namespace {

int usage(const char* message) {
  std::fprintf(stderr, "quarvent-runner: %s\n", message);
  std::fprintf(stderr,
               "usage: quarvent-runner [--frames N] [--step MS] [--seed S] [--keys SCRIPT]\n"
               "       [--key-file FILE] [--save LIST] [--out FOLDER] [--game FOLDER]\n"
               "       [--executable PROGRAM] [--save-options] [--full-screen] [--report]\n");
  return 2;
}

bool parseList(const std::string& text, std::vector<int>& out) {
  std::stringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    char* end = nullptr;
    const long value = std::strtol(item.c_str(), &end, 10);
    if (item.empty() || *end != '\0' || value < 0) return false;
    out.push_back(static_cast<int>(value));
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // The game's music checks each module in a copy of the running program: here, the runner.
  platform::runModuleCheckIfAsked(argc, argv);
  SessionOptions options;
  std::string script;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      usage("runs the game without a window and saves chosen frames as BMP pictures");
      return 0;
    }
    if (arg == "--full-screen") {
      options.fullScreen = true;
      continue;
    }
    if (arg == "--save-options") {
      options.saveOptions = true;
      continue;
    }
    if (arg == "--report") {
      options.report = true;
      continue;
    }
    if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
    const std::string value = argv[++i];
    if (arg == "--frames") {
      options.frames = std::atoi(value.c_str());
    } else if (arg == "--step") {
      options.stepMilliseconds = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (arg == "--seed") {
      options.seed = static_cast<uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    } else if (arg == "--keys") {
      script += value + "\n";
    } else if (arg == "--key-file") {
      std::ifstream file(value);
      if (!file) return usage(("cannot read " + value).c_str());
      std::stringstream text;
      text << file.rdbuf();
      script += text.str() + "\n";
    } else if (arg == "--save") {
      if (!parseList(value, options.saveFrames)) return usage("bad --save list");
    } else if (arg == "--out") {
      options.outputFolder = value;
    } else if (arg == "--game") {
      options.gameFolder = value;
    } else if (arg == "--executable") {
      options.executable = value;
    } else {
      return usage(("unknown option " + arg).c_str());
    }
  }
  std::string error;
  if (!parseKeyScript(script, options.keys, error)) return usage(error.c_str());

  HeadlessSession session(options);
  if (!session.start(error) || !session.runAll(error)) {
    std::fprintf(stderr, "quarvent-runner: %s\n", error.c_str());
    return 1;
  }
  std::printf("%d frames, %d presented, clock at %u ms\n", session.frame(), session.presents(),
              static_cast<unsigned>(session.now()));
  return 0;
}
