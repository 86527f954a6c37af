#pragma once

struct FileEntry;

namespace Music {

bool start();
bool load(const FileEntry* entry);
void play();
void stop();
void poll();
void next(bool forward);
void shutdown();

}  // namespace Music
