/*
 * Turns a Theme into the skin's pictures and then into its archive entries. buildPictures renders
 * the menu and play backgrounds first and keeps them as canvases. Each overlay is then flattened
 * against the background it will appear over, at the position it is drawn at: the menu title and
 * high-score title over the menu, the pause picture and name box over the play screen. skinEntries
 * encodes each picture as BMP, stores Skin.ini and the two width tables as text bytes, and adds
 * four synthesised sounds in a fixed order.
 */
#include "skin_builder.h"

#include <algorithm>

#include "cells.h"
#include "layout.h"
#include "screens.h"
#include "sounds.h"
#include "sprites.h"
#include "text.h"

using namespace layout;

SkinPictures buildPictures(const Theme& theme) {
  SkinPictures p;
  Canvas menu = makeMenuBackground(theme);
  Canvas play = makePlayBackground(theme);
  // The backgrounds are converted only here; the canvases are kept so the overlays below can be
  // keyed against them.
  p.menuBackground = toOpaque(menu);
  p.playBackground = toOpaque(play);
  // Each offset is the same constant that skinIniText writes for that overlay, and the high-score
  // title sits at 0, 0 because it is a full screen.
  p.menuTitle = toKeyedOver(makeMenuTitle(theme), menu, kMenuTitleX, kMenuTitleY);
  p.pause = toKeyedOver(makePausePicture(theme), play, kPauseX, kPauseY);
  p.highScoreTitle = toKeyedOver(makeHighScoreTitle(theme), menu, 0, 0);
  p.nameBox = toKeyedOver(makeNameBox(theme), play, kNameX, kNameY);
  p.blocks = makeBlocks(theme);
  p.backStuff = makeBackStuffSheet(theme);
  p.particles = makeParticleSheet(theme);
  // Both fonts share one line height, so a highlighted line sits exactly where a normal one would.
  int height = std::max(glyphStripHeight(theme.font1), glyphStripHeight(theme.font2));
  GlyphStrip f1 = renderGlyphStrip(theme.font1, height);
  GlyphStrip f2 = renderGlyphStrip(theme.font2, height);
  p.font1 = f1.image;
  p.font2 = f2.image;
  // Each widths vector pairs with its own strip and is written to Font1.fs or Font2.fs.
  p.widths1 = f1.widths;
  p.widths2 = f2.widths;
  // The digit cells use kDigitW and kDigitH, the same values written to the Number section.
  p.numbers = renderDigitStrip(theme.digits, kDigitW, kDigitH);
  return p;
}

std::vector<ZipEntry> skinEntries(const Theme& theme, const SkinPictures& p) {
  std::vector<ZipEntry> entries;
  std::string ini = skinIniText(theme.blockAnimation);
  // The text is stored byte for byte, keeping the CRLF line ends that skinIniText writes.
  entries.push_back({"Skin.ini", Bytes(ini.begin(), ini.end())});
  entries.push_back({"BkGrMn.bmp", encodeBmp(p.menuBackground)});
  entries.push_back({"TMN.bmp", encodeBmp(p.menuTitle)});
  entries.push_back({"BkGrnd.bmp", encodeBmp(p.playBackground)});
  entries.push_back({"Blocks.bmp", encodeBmp(p.blocks)});
  entries.push_back({"BkStuff.bmp", encodeBmp(p.backStuff)});
  entries.push_back({"Font1.bmp", encodeBmp(p.font1)});
  entries.push_back({"Font2.bmp", encodeBmp(p.font2)});
  entries.push_back({"Numb.bmp", encodeBmp(p.numbers)});
  entries.push_back({"Pause.bmp", encodeBmp(p.pause)});
  entries.push_back({"Particle.bmp", encodeBmp(p.particles)});
  entries.push_back({"THS.bmp", encodeBmp(p.highScoreTitle)});
  entries.push_back({"EntName.bmp", encodeBmp(p.nameBox)});
  std::string fs1 = widthsText(p.widths1);
  std::string fs2 = widthsText(p.widths2);
  entries.push_back({"Font1.fs", Bytes(fs1.begin(), fs1.end())});
  entries.push_back({"Font2.fs", Bytes(fs2.begin(), fs2.end())});
  entries.push_back({"Click.wav", makeClick(theme.sound)});
  entries.push_back({"Rotate.wav", makeRotate(theme.sound)});
  entries.push_back({"Crush.wav", makeCrush(theme.sound)});
  entries.push_back({"Fell.wav", makeFell(theme.sound)});
  return entries;
}
