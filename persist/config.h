#pragma once

constexpr const char* kConfigFileName = "Config.sav";
constexpr int kConfigFileSize = 272;

void loadConfig();
void saveConfig();
