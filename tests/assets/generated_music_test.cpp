/*
 * Checks each .xm module in the game's Music folder with libxmp. Each must load, start playing,
 * last at least a minute and produce some sound in its first 50 frames, and at least three modules
 * must exist.
 */
#include <gtest/gtest.h>
#include <xmp.h>

#include <filesystem>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(GeneratedMusic, EveryModuleLoadsAndLastsAtLeastAMinute) {
  std::vector<fs::path> modules;
  for (const auto& entry : fs::directory_iterator(fs::path(QUARVENT_GAME_DIR) / "Music"))
    if (entry.path().extension() == ".xm") modules.push_back(entry.path());
  EXPECT_GE(modules.size(), 3u);
  for (const fs::path& path : modules) {
    xmp_context context = xmp_create_context();
    ASSERT_EQ(xmp_load_module(context, path.c_str()), 0) << path;
    // The player runs at 44100 Hz with format flags 0, so the buffer holds signed 16-bit samples
    // and its byte size halves to a sample count.
    ASSERT_EQ(xmp_start_player(context, 44100, 0), 0) << path;
    xmp_frame_info info;
    xmp_get_frame_info(context, &info);
    // total_time is in milliseconds.
    EXPECT_GE(info.total_time, 60000) << path;
    // It plays: the first second yields sound.
    long energy = 0;
    for (int frame = 0; frame < 50 && xmp_play_frame(context) == 0; ++frame) {
      xmp_get_frame_info(context, &info);
      const short* samples = static_cast<const short*>(info.buffer);
      for (int i = 0; i < info.buffer_size / 2; ++i)
        energy += samples[i] < 0 ? -samples[i] : samples[i];
    }
    EXPECT_GT(energy, 0) << path;
    // The player is ended before the module is released and the context freed.
    xmp_end_player(context);
    xmp_release_module(context);
    xmp_free_context(context);
  }
}

}  // namespace
