/*
 * Paints the desktop icon on a float RGBA canvas and writes it once for each hicolor size.
 * makeIconPng fills a rounded square, paints a rim band on the same outline, then stacks three
 * cells in the middle before encoding with alpha. writeIcons makes each size folder and stops at
 * the first size that fails.
 */
#include "icon.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "cells.h"
#include "shapes.h"

Bytes makeIconPng(const Theme& theme, int size) {
  Canvas icon(size, size);
  const float s = static_cast<float>(size);
  const float half = s * 0.5f;
  // The well fills the square but for a margin, as the desktop's other icons leave one.
  const float margin = std::max(1.f, s / 16.f);
  const float corner = s * 0.16f;
  const float rimWidth = std::max(1.f, s / 40.f);
  fillShape(
      icon, 0, 0, size - 1, size - 1,
      [&](float px, float py) {
        return sdRoundBox(px, py, half, half, half - margin, half - margin, corner);
      },
      [&](float, float py) { return mix(theme.fieldTop, theme.fieldBottom, py / s); });
  fillShape(
      icon, 0, 0, size - 1, size - 1,
      [&](float px, float py) {
        const float d = sdRoundBox(px, py, half, half, half - margin, half - margin, corner);
        // Folding the distance around a point half a rim inside the edge leaves a band rimWidth
        // wide just inside the well's outline.
        return std::fabs(d + rimWidth * 0.5f) - rimWidth * 0.5f;
      },
      [&](float, float py) { return mix(theme.rimShine, theme.rim, py / s); });
  // Three whole pixels per cell at the least; the column stands in the middle of the well.
  const int cell = std::max(3, static_cast<int>((s - 2.f * margin) * 0.27f));
  const int x0 = (size - cell) / 2;
  const int y0 = (size - 3 * cell) / 2;
  const int colours[3] = {1, 3, 2};
  for (int i = 0; i < 3; ++i) paintCell(icon, theme, colours[i], 0, x0, y0 + i * cell, cell);
  return encodePngWithAlpha(icon);
}

bool writeIcons(const Theme& theme, const std::string& folder, const std::string& name) {
  for (int size : kIconSizes) {
    const std::string sized = std::to_string(size) + "x" + std::to_string(size);
    const std::filesystem::path apps = std::filesystem::path(folder) / sized / "apps";
    std::error_code error;
    std::filesystem::create_directories(apps, error);
    const std::string path = (apps / (name + ".png")).string();
    if (error || !writeFile(path, makeIconPng(theme, size))) {
      std::fprintf(stderr, "skingen: cannot write %s\n", path.c_str());
      return false;
    }
  }
  return true;
}
