#include "platform/module_player.h"

#include <xmp.h>

#include <atomic>
#include <cstring>

#include "platform/sdl_mixer.h"

namespace platform {
namespace {

// libxmp renders straight into SDL_mixer's output through the music hook, on the mixer's thread.
// The hook is the only thing that thread touches besides the wrap count, and every change of
// module happens with the hook removed (Mix_HookMusic takes the mixer lock, so once it returns
// the renderer is not running).
class XmpModulePlayer final : public ModulePlayer {
 public:
  bool start() override {
    if (context_ != nullptr) return true;
    if (!acquireMixer()) return false;
    context_ = xmp_create_context();
    if (context_ == nullptr) {
      releaseMixer();
      return false;
    }
    return true;
  }

  bool loadModule(const std::string& path) override {
    if (context_ == nullptr) return false;
    stopModule();
    releaseModule();
    if (xmp_load_module(context_, path.c_str()) != 0) return false;
    loaded_ = true;
    return true;
  }

  bool playModule() override {
    if (!loaded_) return false;
    stopModule();
    const MixerSpec spec = mixerSpec();
    if (spec.format != AUDIO_S16SYS || spec.channels < 1 || spec.channels > 2) return false;
    const int flags = spec.channels == 1 ? XMP_FORMAT_MONO : 0;
    if (xmp_start_player(context_, spec.frequency, flags) != 0) return false;
    loops_.store(0);
    playing_ = true;
    Mix_HookMusic(&XmpModulePlayer::render, this);
    return true;
  }

  void stopModule() override {
    if (!playing_) return;
    Mix_HookMusic(nullptr, nullptr);
    xmp_end_player(context_);
    playing_ = false;
  }

  uint32_t loopCount() override { return loops_.load(); }

  void close() override {
    if (context_ == nullptr) return;
    stopModule();
    releaseModule();
    xmp_free_context(context_);
    context_ = nullptr;
    releaseMixer();
  }

 private:
  static void SDLCALL render(void* self, Uint8* stream, int length) {
    auto* player = static_cast<XmpModulePlayer*>(self);
    // Loop argument 0: libxmp wraps at the end of the song for ever and only counts the wraps.
    if (xmp_play_buffer(player->context_, stream, length, 0) != 0) {
      std::memset(stream, 0, static_cast<size_t>(length));
    }
    xmp_frame_info info;
    xmp_get_frame_info(player->context_, &info);
    if (info.loop_count > 0) player->loops_.store(static_cast<uint32_t>(info.loop_count));
  }

  void releaseModule() {
    if (!loaded_) return;
    xmp_release_module(context_);
    loaded_ = false;
  }

  xmp_context context_ = nullptr;
  bool loaded_ = false;
  bool playing_ = false;
  std::atomic<uint32_t> loops_{0};
};

XmpModulePlayer xmpModulePlayer;
ModulePlayer* installed = nullptr;
}  // namespace

ModulePlayer& modulePlayer() {
  return installed ? *installed : xmpModulePlayer;
}
void setModulePlayer(ModulePlayer* player) {
  installed = player;
}

}  // namespace platform
