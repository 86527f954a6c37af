#pragma once
#include <string>

class HeadlessSession;

// Plays the started session through the screens a player meets and writes one PNG of each into
// `folder` as <title>-menu.png, -play.png, -pause.png, -name-entry.png and -high-scores.png.
bool writePreviews(HeadlessSession& session, const std::string& folder, const std::string& title,
                   std::string& error);
