#include "cells.h"

#include <cmath>

#include "layout.h"
#include "shapes.h"

using namespace layout;

namespace {

// Seven colours after Okabe and Ito, ordered so that the four of the easiest game are the four
// easiest to tell apart with any kind of colour blindness; the symbols settle the rest.
const Rgb kPalette[7] = {
    rgb8(222, 98, 10),    // vermillion, circle
    rgb8(96, 186, 238),   // sky blue, diamond
    rgb8(242, 226, 70),   // yellow, star
    rgb8(24, 118, 196),   // blue, square
    rgb8(0, 166, 120),    // bluish green, triangle
    rgb8(236, 160, 20),   // orange, plus
    rgb8(208, 124, 172),  // reddish purple, ring
};

float symbolDistance(int colour, float px, float py) {
  const float c = kCell * 0.5f;
  switch (colour) {
    case 1:
      return sdCircle(px, py, c, c, 3.6f);
    case 2:
      return sdStar(px, py, c, c, 4.8f, 4.8f, 4);
    case 3:
      return sdStar(px, py, c, c + 0.4f, 5.2f, 2.3f, 5);
    case 4:
      return sdRoundBox(px, py, c, c, 3.4f, 3.4f, 0.8f);
    case 5:
      return sdStar(px, py, c, c + 0.9f, 5.0f, 5.0f, 3);
    case 6:
      return std::min(sdRoundBox(px, py, c, c, 4.6f, 1.5f, 0.5f),
                      sdRoundBox(px, py, c, c, 1.5f, 4.6f, 0.5f));
    default:
      return std::fabs(sdCircle(px, py, c, c, 3.4f)) - 1.3f;
  }
}

struct Shape {
  float outline;  // signed distance to the cell's outline
  float height;   // 0 at the rim to 1 on the face
};

Shape shapeAt(CellLook look, float px, float py) {
  const float c = kCell * 0.5f;
  switch (look) {
    case CellLook::Orb: {
      float d = sdCircle(px, py, c, c, c - 0.6f);
      float r = std::min(1.f, std::hypot(px - c, py - c) / (c - 0.6f));
      return {d, std::sqrt(std::max(0.f, 1.f - r * r))};
    }
    case CellLook::Gem: {
      float d = sdRoundBox(px, py, c, c, c - 0.6f, c - 0.6f, 2.f);
      return {d, std::clamp(-d / 4.f, 0.f, 1.f)};
    }
    case CellLook::Candy: {
      float d = sdRoundBox(px, py, c, c, c - 0.6f, c - 0.6f, 5.5f);
      float t = std::clamp(-d / 6.f, 0.f, 1.f);
      return {d, std::sqrt(1.f - (1.f - t) * (1.f - t))};
    }
    case CellLook::Jelly:
    default: {
      float d = sdRoundBox(px, py, c, c, c - 0.6f, c - 0.6f, 4.5f);
      float t = std::clamp(-d / 4.f, 0.f, 1.f);
      return {d, std::sqrt(1.f - (1.f - t) * (1.f - t))};
    }
  }
}

float heightAt(const Theme& theme, int colour, float px, float py) {
  float h = shapeAt(theme.cellLook, px, py).height;
  // The symbol is pressed into the face, so the light finds its edges like an engraving.
  h -= 0.35f * coverage(symbolDistance(colour, px, py) * 1.3f);
  return h;
}

}  // namespace

Rgb cellColour(int colour) {
  return kPalette[(colour - 1) % 7];
}

void paintCell(Canvas& canvas, const Theme& theme, int colour, int frame, int x0, int y0,
               int size) {
  Rgb base = cellColour(colour);
  float t = static_cast<float>(frame) / static_cast<float>(kFrames - 1);
  const float lx = -0.45f, ly = -0.6f, lz = 0.66f;
  // The cell is shaped in its own 20 x 20 units; a larger cell keeps its edges one pixel soft.
  const float unit = static_cast<float>(kCell) / static_cast<float>(size);
  const auto edge = [unit](float distance) { return coverage(distance / unit); };
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float px = (static_cast<float>(x) + 0.5f) * unit;
      float py = (static_cast<float>(y) + 0.5f) * unit;
      Shape shape = shapeAt(theme.cellLook, px, py);
      float cov = edge(shape.outline);
      if (cov <= 0.f) continue;
      float relief = theme.cellLook == CellLook::Gem ? 3.2f : 4.5f;
      float hx = heightAt(theme, colour, px + 0.5f, py) - heightAt(theme, colour, px - 0.5f, py);
      float hy = heightAt(theme, colour, px, py + 0.5f) - heightAt(theme, colour, px, py - 0.5f);
      float nx = -hx * relief;
      float ny = -hy * relief;
      float nz = 1.f;
      float len = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= len;
      ny /= len;
      nz /= len;
      float diffuse = std::max(0.f, nx * lx + ny * ly + nz * lz);
      float rz = 2.f * (nx * lx + ny * ly + nz * lz) * nz - lz;
      float spec = std::pow(std::max(0.f, rz), theme.cellLook == CellLook::Gem ? 30.f : 14.f);

      // Lighter at the top, deeper at the bottom, like a lit rounded body.
      Rgb face = mix(mix(base, Rgb{1, 1, 1}, 0.14f), scale(base, 0.86f), py / kCell);
      float symbol = edge(symbolDistance(colour, px, py));
      Rgb mark = luminance(base) > 0.55f ? scale(base, 0.3f) : mix(base, Rgb{1, 1, 0.97f}, 0.82f);
      if (theme.blockAnimation == 1) {
        // The swell: the body brightens and the symbol lights up towards the middle frame.
        face = mix(face, mix(base, Rgb{1, 1, 1}, 0.4f), 0.75f * t);
        mark = mix(mark, Rgb{1, 1, 0.92f}, 0.85f * t);
      }
      face = mix(face, mark, symbol * 0.92f);
      Rgb colourOut = add(scale(face, 0.58f + 0.62f * diffuse), scale(Rgb{1, 1, 1}, 0.6f * spec));
      if (theme.cellLook == CellLook::Orb) {
        // A thin atmosphere on the unlit side.
        float rim = std::pow(1.f - shape.height, 3.f);
        colourOut = add(colourOut, scale(mix(base, Rgb{1, 1, 1}, 0.5f), 0.35f * rim));
      }
      if (theme.cellLook == CellLook::Jelly || theme.cellLook == CellLook::Candy) {
        // A glossy reflection across the upper half.
        float gloss =
            coverage((std::hypot((px - kCell * 0.5f) / 7.f, (py - 5.f) / 3.2f) - 1.f) * 3.f);
        colourOut = add(colourOut, scale(Rgb{1, 1, 1}, 0.32f * gloss * (1.f - py / kCell)));
      }
      // A darker rim separates neighbouring cells of the same colour.
      float rim = edge(shape.outline + 1.2f);
      colourOut = mix(scale(base, 0.4f), colourOut, 0.3f + 0.7f * rim);
      if (theme.blockAnimation == 0 && frame > 0) {
        // The shine: a soft diagonal band that crosses the cell from the upper left.
        float u = (px + py) / (2.f * kCell);
        float s = -0.25f + 1.5f * (static_cast<float>(frame) - 0.5f) / (kFrames - 1);
        float band = std::exp(-((u - s) / 0.11f) * ((u - s) / 0.11f));
        colourOut = add(colourOut, scale(Rgb{1, 1, 0.95f}, 0.7f * band * rim));
      }
      canvas.blend(x0 + x, y0 + y, colourOut, cov);
    }
}

Canvas makeCell(const Theme& theme, int colour, int frame) {
  Canvas cell(kCell, kCell);
  paintCell(cell, theme, colour, frame, 0, 0, kCell);
  return cell;
}

Image8 makeBlocks(const Theme& theme) {
  Canvas sheet(kCell * kFrames, kCell * 7);
  for (int colour = 1; colour <= 7; ++colour)
    for (int frame = 0; frame < kFrames; ++frame)
      compose(sheet, makeCell(theme, colour, frame), frame * kCell, (colour - 1) * kCell);
  Canvas well(sheet.w, sheet.h);
  fillOpaque(well, scale(mix(theme.fieldTop, theme.fieldBottom, 0.5f), 0.9f));
  return toKeyedOver(sheet, well, 0, 0);
}
