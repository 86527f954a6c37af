#pragma once

constexpr const char* kConfigFileName = "Config.sav";
constexpr int kConfigFileSize = 272;

// Reads the options (defaults for whatever a short or missing file lacks) and picks the skin.
void loadConfig();
// Replaces "Config.sav" whole; a file that cannot be written is skipped without a message.
void saveConfig();
