#include "platform/module_player.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "platform/extended_module.h"
#include "platform/module_check.h"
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

  bool loadModule(const uint8_t* image, size_t size) override {
    if (context_ == nullptr) return false;
    stopModule();
    releaseModule();
    if (image == nullptr || size > maxModuleBytes) return false;
    // Kept while the module is loaded, for whatever libxmp may still point at.
    image_.assign(image, image + size);
    if (!loadExtendedModule(context_, image_.data(), image_.size())) {
      image_.clear();
      return false;
    }
    loaded_ = true;
    return true;
  }

  bool playModule() override {
    if (!loaded_) return false;
    stopModule();
    const MixerSpec spec = mixerSpec();
    if (spec.format != AUDIO_S16SYS) return false;
    if (!startModulePlayback(context_, spec.frequency, spec.channels)) return false;
    loops_.store(0);
    playing_ = true;
    paused_ = false;
    Mix_HookMusic(&XmpModulePlayer::render, this);
    return true;
  }

  void stopModule() override {
    if (!playing_) return;
    Mix_HookMusic(nullptr, nullptr);
    xmp_end_player(context_);
    playing_ = false;
    paused_ = false;
  }

  // Without the hook the mixer plays silence in its place and libxmp keeps its position.
  void pauseModule(bool paused) override {
    if (!playing_ || paused == paused_) return;
    paused_ = paused;
    Mix_HookMusic(paused ? nullptr : &XmpModulePlayer::render, paused ? nullptr : this);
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
    image_.clear();
    image_.shrink_to_fit();
    loaded_ = false;
  }

  xmp_context context_ = nullptr;
  std::vector<uint8_t> image_;
  bool loaded_ = false;
  bool playing_ = false;
  bool paused_ = false;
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
