#include "platform/sdl_video_output.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#include "platform/sdl_window.h"

namespace platform {
namespace {

constexpr int kDefaultRefresh = 60;

// Set from SDL's event watch, which may run on whichever thread queues the event.
std::atomic<bool> renderDeviceLost{false};
// The display server keeps no copy of the window's contents: an exposed window needs the whole
// frame again, not just what changed.
std::atomic<bool> windowExposed{false};

int SDLCALL watchDisplayEvents(void*, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
    renderDeviceLost = true;
  }
  if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED) {
    windowExposed = true;
  }
  return 0;
}

// Windowed: the frame goes 1 : 1 into the window's own framebuffer (no GL context, a few MB).
// Full screen: the desktop's own mode, a renderer and one streaming texture scaled up with
// nearest sampling, aspect kept, black bars. The renderer is only made for full screen because
// on a plain desktop it costs a software GL and much more memory than the window surface.
//
// Either way each present is paced to the display's refresh by sleeping out the rest of the
// refresh interval: a loop that runs "as fast as it can" would keep a whole core busy for frames
// nobody sees.
class SdlVideoOutput final : public VideoOutput {
 public:
  bool setMode(bool fullScreen) override {
    keptSurface_ = nullptr;
    destroyRenderer();
    window_ = mainSdlWindow();
    if (window_ == nullptr) return false;
    readRefreshInterval();
    if (!watching_) {
      SDL_AddEventWatch(watchDisplayEvents, nullptr);
      watching_ = true;
    }
    // Without this SDL backs the window surface with a renderer of its own (a software GL
    // under X without acceleration): several times the processor time of the plain X image
    // copy, and it would also keep our full-screen renderer from being created.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (fullScreen) {
      if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) return false;
      if (!createRenderer()) {
        SDL_SetWindowFullscreen(window_, 0);
        return false;
      }
    } else {
      if (SDL_SetWindowFullscreen(window_, 0) != 0) return false;
      SDL_SetWindowSize(window_, kFrameWidth, kFrameHeight);
    }
    // The window system makes the window hidden; the first mode shows it, already at its size.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0) SDL_ShowWindow(window_);
    fullScreen_ = fullScreen;
    deadline_ = 0;
    lastPresent_ = 0;
    hurriedPresents_ = 0;
    return true;
  }

  bool present(const uint32_t* pixels, int pitch) override {
    keptSurface_ = nullptr;
    if (window_ == nullptr || pixels == nullptr) return false;
    const bool shown = fullScreen_ ? presentRenderer(pixels, pitch) : presentWindow(pixels, pitch);
    pace();
    return shown;
  }

  void shutdown() override {
    destroyRenderer();
    window_ = nullptr;
    keptSurface_ = nullptr;
  }

  bool presentChanged(const uint32_t* pixels, int pitch, const FrameRect* changed,
                      int count) override {
    // Only a window whose surface still holds the previous frame whole can take just the changes.
    if (fullScreen_ || keptSurface_ == nullptr || window_ == nullptr || pixels == nullptr ||
        changed == nullptr || count < 0 || windowExposed.exchange(false) ||
        SDL_GetWindowSurface(window_) != keptSurface_) {
      return present(pixels, pitch);
    }
    rects_.clear();
    for (int i = 0; i < count; ++i) {
      const int left = std::max(changed[i].x, 0);
      const int top = std::max(changed[i].y, 0);
      const int right = std::min(changed[i].x + changed[i].w, kFrameWidth);
      const int bottom = std::min(changed[i].y + changed[i].h, kFrameHeight);
      if (left >= right || top >= bottom) continue;
      const size_t from =
          static_cast<size_t>(top) * static_cast<size_t>(pitch) + static_cast<size_t>(left);
      const size_t to = static_cast<size_t>(top) * static_cast<size_t>(keptSurface_->pitch) +
                        static_cast<size_t>(left) * 4;
      copyRows(reinterpret_cast<const uint8_t*>(pixels + from), pitch * 4,
               static_cast<uint8_t*>(keptSurface_->pixels) + to, keptSurface_->pitch, right - left,
               bottom - top);
      rects_.push_back(SDL_Rect{left, top, right - left, bottom - top});
    }
    bool shown = true;
    if (!rects_.empty()) {
      shown = SDL_UpdateWindowSurfaceRects(window_, rects_.data(),
                                           static_cast<int>(rects_.size())) == 0;
    }
    if (!shown) keptSurface_ = nullptr;
    pace();
    return shown;
  }

  bool keepsLastPicture() const override { return keptSurface_ != nullptr; }

  bool copyLastPicture(uint32_t* pixels, int pitch) override {
    if (keptSurface_ == nullptr || window_ == nullptr || pixels == nullptr) return false;
    // A window whose size changed gets a new, blank surface; the old picture went with the old.
    if (SDL_GetWindowSurface(window_) != keptSurface_) {
      keptSurface_ = nullptr;
      return false;
    }
    copyRows(static_cast<const uint8_t*>(keptSurface_->pixels), keptSurface_->pitch,
             reinterpret_cast<uint8_t*>(pixels), pitch * 4, kFrameWidth, kFrameHeight);
    return true;
  }

 private:
  bool createRenderer() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) return false;
    SDL_RendererInfo info{};
    vsync_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_RenderSetLogicalSize(renderer_, kFrameWidth, kFrameHeight);
    renderDeviceLost = false;
    return createTexture();
  }

  bool createTexture() {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kFrameWidth, kFrameHeight);
    if (texture_ == nullptr) return false;
    // The frame's top byte is not alpha; it must never blend.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return true;
  }

  void destroyRenderer() {
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    texture_ = nullptr;
    renderer_ = nullptr;
    vsync_ = false;
  }

  bool presentRenderer(const uint32_t* pixels, int pitch) {
    if (renderer_ == nullptr) return false;
    // The only surfaces this platform can lose are the renderer's; the frame is uploaded whole
    // every time, so rebuilding the texture is all a reset needs.
    if (renderDeviceLost.exchange(false) || texture_ == nullptr) {
      if (texture_ != nullptr) SDL_DestroyTexture(texture_);
      texture_ = nullptr;
      if (!createTexture()) return false;
    }
    if (SDL_UpdateTexture(texture_, nullptr, pixels, pitch * 4) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
    return true;
  }

  bool presentWindow(const uint32_t* pixels, int pitch) {
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return false;
    const uint32_t format = target->format->format;
    const bool sameFormat =
        format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888;
    if (sameFormat) {
      if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
      copyRows(reinterpret_cast<const uint8_t*>(pixels), pitch * 4,
               static_cast<uint8_t*>(target->pixels), target->pitch,
               std::min(target->w, kFrameWidth), std::min(target->h, kFrameHeight));
      if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    } else {
      // Another desktop depth: let SDL convert while it copies.
      SDL_Surface* frame =
          SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), kFrameWidth,
                                             kFrameHeight, 32, pitch * 4, SDL_PIXELFORMAT_XRGB8888);
      if (frame == nullptr) return false;
      const int copied = SDL_BlitSurface(frame, nullptr, target, nullptr);
      SDL_FreeSurface(frame);
      if (copied != 0) return false;
    }
    if (SDL_UpdateWindowSurface(window_) != 0) return false;
    // The window's surface now holds the frame exactly, as long as it is a whole frame.
    if (sameFormat && target->w == kFrameWidth && target->h == kFrameHeight &&
        !SDL_MUSTLOCK(target))
      keptSurface_ = target;
    return true;
  }

  static void copyRows(const uint8_t* from, int fromPitch, uint8_t* to, int toPitch, int width,
                       int rows) {
    const auto bytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < rows; ++y) {
      std::memcpy(to + static_cast<size_t>(y) * static_cast<size_t>(toPitch),
                  from + static_cast<size_t>(y) * static_cast<size_t>(fromPitch), bytes);
    }
  }

  void readRefreshInterval() {
    SDL_DisplayMode mode{};
    int refresh = kDefaultRefresh;
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) {
      refresh = mode.refresh_rate;
    }
    interval_ = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(refresh);
  }

  // Sleeps out the rest of the refresh interval; missed intervals are never made up. A renderer
  // that waits for the vertical blank paces itself, unless it only claims to: SDL's software
  // renderer accepts vsync and does not wait, which shows as presents coming much faster than
  // the refresh, and then sleeping takes over.
  void pace() {
    const uint64_t now = SDL_GetPerformanceCounter();
    if (vsync_ && fullScreen_) {
      const bool hurried = lastPresent_ != 0 && now - lastPresent_ < interval_ * 3 / 4;
      hurriedPresents_ = hurried ? hurriedPresents_ + 1 : 0;
      lastPresent_ = now;
      if (hurriedPresents_ < kHurriedPresentsLimit) return;
      vsync_ = false;
    }
    if (deadline_ == 0 || now > deadline_ + interval_) {
      deadline_ = now;
    } else if (now < deadline_) {
      const uint64_t wait = (deadline_ - now) * 1000 / SDL_GetPerformanceFrequency();
      if (wait > 0) SDL_Delay(static_cast<uint32_t>(wait));
    }
    deadline_ += interval_;
  }

  static constexpr int kHurriedPresentsLimit = 10;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool fullScreen_ = false;
  bool vsync_ = false;
  bool watching_ = false;
  uint64_t interval_ = 0;
  uint64_t deadline_ = 0;
  uint64_t lastPresent_ = 0;
  int hurriedPresents_ = 0;
  // The window surface that holds the last presented frame whole, if any.
  SDL_Surface* keptSurface_ = nullptr;
  std::vector<SDL_Rect> rects_;
};

}  // namespace

VideoOutput& sdlVideoOutput() {
  static SdlVideoOutput output;
  return output;
}

}  // namespace platform
