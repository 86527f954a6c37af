/*
 * Declares the song list and turns one song's style and seed into an XM module.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "xm.h"

enum class SongStyle { Canopy, Orbit, Prism, Horizon };

struct Song {
  std::string fileName;  // in "Music/"
  std::string title;
  SongStyle style;
  uint32_t seed;
};

std::vector<Song> allSongs();
XmModule composeSong(const Song& song);
