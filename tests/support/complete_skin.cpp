/*
 * Builds the in-memory entries of a full skin archive for tests and hands them to writeZip through
 * writeCompleteSkin. The entries are a Skin.ini from typicalSkinIni, twelve single-colour bitmaps,
 * two font width lists and four short silent WAV sounds. The local put16 and put32 append
 * little-endian values to a byte string for the WAV header.
 */
#include "support/complete_skin.h"

#include <string>

#include "support/skin_sandbox.h"
#include "support/test_bitmap_file.h"

namespace {

void put32(std::string& bytes, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void put16(std::string& bytes, uint32_t value) {
  bytes.push_back(static_cast<char>(value & 0xFF));
  bytes.push_back(static_cast<char>((value >> 8) & 0xFF));
}

// 16-bit mono PCM at 22050 Hz.
std::string silentWave(uint32_t samples) {
  // The RIFF size counts everything after its own field: the 36 header bytes that follow, plus two
  // bytes per sample.
  std::string bytes = "RIFF";
  put32(bytes, 36 + samples * 2);
  bytes += "WAVEfmt ";
  put32(bytes, 16);
  put16(bytes, 1);
  put16(bytes, 1);
  put32(bytes, 22050);
  // The byte rate is 22050 samples times 2 bytes, giving 44100; then come block align 2 and 16
  // bits per sample.
  put32(bytes, 44100);
  put16(bytes, 2);
  put16(bytes, 16);
  bytes += "data";
  put32(bytes, samples * 2);
  // 220 samples at 22050 Hz is about 10 ms of silence, held in 440 zero bytes.
  bytes.append(samples * 2, '\0');
  return bytes;
}

}  // namespace

std::vector<ZipItem> completeSkinItems(int cellSize) {
  struct Picture {
    const char* name;
    int32_t width;
    int32_t height;
  };
  // Only Blocks.bmp scales with cellSize; each font picture holds 95 glyphs, 8 pixels wide.
  const Picture pictures[] = {{"BkGrMn.bmp", 640, 480},  {"TMN.bmp", 200, 40},
                              {"BkGrnd.bmp", 640, 480},  {"Blocks.bmp", 4 * cellSize, 7 * cellSize},
                              {"BkStuff.bmp", 96, 256},  {"Font1.bmp", 95 * 8, 16},
                              {"Font2.bmp", 95 * 8, 16}, {"Numb.bmp", 160, 24},
                              {"Pause.bmp", 200, 60},    {"Particle.bmp", 24, 48},
                              {"THS.bmp", 640, 60},      {"EntName.bmp", 300, 100}};
  std::vector<ZipItem> items{{"Skin.ini", typicalSkinIni(cellSize)}};
  // Each picture gets a different colour, stepping every channel by 0x10: 0x203040, then 0x304050,
  // up to 0xD0E0F0 for the twelfth.
  uint32_t colour = 0x203040;
  for (const Picture& picture : pictures) {
    items.push_back({picture.name, makeSolidBmp(picture.width, picture.height, colour)});
    colour += 0x101010;
  }
  items.push_back({"Font1.fs", fontWidths(95, 8)});
  items.push_back({"Font2.fs", fontWidths(95, 8)});
  for (const char* sound : {"Click.wav", "Rotate.wav", "Crush.wav", "Fell.wav"}) {
    items.push_back({sound, silentWave(220)});
  }
  return items;
}

bool writeCompleteSkin(const std::filesystem::path& archive, int cellSize) {
  return writeZip(archive, completeSkinItems(cellSize));
}
