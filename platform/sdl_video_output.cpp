#include "platform/sdl_video_output.h"

#include <SDL.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/frame_scaler.h"
#include "platform/picture_fit.h"
#include "platform/sdl_window.h"
#include "platform/sharp_bilinear.h"
#include "platform/x11_full_screen.h"

namespace platform {
namespace {

constexpr int kDefaultRefresh = 60;

// Set from SDL's event watch, which may run on whichever thread queues the event.
std::atomic<bool> renderDeviceLost{false};
// The display server keeps no copy of the window's contents: an exposed window needs the whole
// frame again, not just what changed; so does a resized one, whose surface is new and blank.
std::atomic<bool> windowWantsWholeFrame{false};

int SDLCALL watchDisplayEvents(void*, SDL_Event* event) {
  if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
    renderDeviceLost = true;
  }
  if (event->type == SDL_WINDOWEVENT && (event->window.event == SDL_WINDOWEVENT_EXPOSED ||
                                         event->window.event == SDL_WINDOWEVENT_SIZE_CHANGED)) {
    windowWantsWholeFrame = true;
  }
  return 0;
}

// Windowed: the frame goes into the window's own framebuffer (no GL context, a few MB), 1 : 1 or
// scaled up in software by the largest whole factor the window holds, black around it. Only the
// tiles that changed are drawn and sent while the window still holds the rest.
// Full screen: the desktop's own mode and a renderer. At a whole factor the frame goes into one
// streaming texture that the renderer scales with nearest sampling, black bars around; for
// sharp-bilinear (see picture_fit.h) the picture is made in software at the screen's size, where
// the frame changed, and copied 1 : 1. The renderer is only made for full screen because on a
// plain desktop it costs a software GL and much more memory than the window surface.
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
    // The player's window size lasts the session, across any number of trips to full screen.
    if (windowed_) rememberWindowSize();
    windowed_ = false;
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
      if (windowMaximised_) {
        SDL_MaximizeWindow(window_);
      } else {
        SDL_SetWindowSize(window_, windowWidth_, windowHeight_);
      }
    }
    // The window system makes the window hidden; the first mode shows it, already at its size.
    if ((SDL_GetWindowFlags(window_) & SDL_WINDOW_HIDDEN) != 0) SDL_ShowWindow(window_);
    if (fullScreen && !x11CoverDisplay(window_)) {
      std::fprintf(stderr, "Quarvent: the window could not be made to cover the screen\n");
      destroyRenderer();
      SDL_SetWindowFullscreen(window_, 0);
      return false;
    }
    fullScreen_ = fullScreen;
    windowed_ = !fullScreen;
    windowWantsWholeFrame = false;
    deadline_ = 0;
    lastPresent_ = 0;
    hurriedPresents_ = 0;
    return true;
  }

  bool present(const uint32_t* pixels, int pitch) override {
    keptSurface_ = nullptr;
    if (window_ == nullptr || pixels == nullptr) return false;
    const bool shown =
        fullScreen_ ? presentRenderer(pixels, pitch, nullptr, 0) : presentWindow(pixels, pitch);
    pace();
    return shown;
  }

  void shutdown() override {
    destroyRenderer();
    window_ = nullptr;
    keptSurface_ = nullptr;
    // The window goes with the session; the next one starts at its first size.
    windowed_ = false;
    windowWidth_ = kFrameWidth;
    windowHeight_ = kFrameHeight;
    windowMaximised_ = false;
  }

  bool presentChanged(const uint32_t* pixels, int pitch, const FrameRect* changed,
                      int count) override {
    if (window_ == nullptr || pixels == nullptr) return false;
    if (fullScreen_) {
      const bool shown = presentRenderer(pixels, pitch, changed, count);
      pace();
      return shown;
    }
    // Only a window whose surface still holds the previous frame whole can take just the changes.
    if (keptSurface_ == nullptr || changed == nullptr || count < 0 ||
        windowWantsWholeFrame.exchange(false) || !stillKept()) {
      return present(pixels, pitch);
    }
    rects_.clear();
    const PixelTarget target = targetOf(keptSurface_);
    // Scaled up, a changed tile costs its factor squared in pixels to draw and to send; only the
    // rows' spans that really differ are worth that. 1 : 1 the tiles are copied as they are.
    const bool scaled = keptFit_.factor > 1;
    for (int i = 0; i < count; ++i) {
      const FrameRect drawn =
          scaled ? scaleFrameChanges(pixels, pitch, shown_.data(), changed[i], keptFit_.factor,
                                     keptFit_.dest.x, keptFit_.dest.y, target)
                 : scaleFramePart(pixels, pitch, changed[i], 1, keptFit_.dest.x, keptFit_.dest.y,
                                  target);
      if (drawn.w > 0 && drawn.h > 0)
        rects_.push_back(SDL_Rect{drawn.x, drawn.y, drawn.w, drawn.h});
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
    if (!stillKept()) {
      keptSurface_ = nullptr;
      return false;
    }
    return readScaledFrame(targetOf(keptSurface_), keptFit_.factor, keptFit_.dest.x,
                           keptFit_.dest.y, pixels, pitch);
  }

 private:
  // A maximised window keeps the size it had before for when the player restores it.
  void rememberWindowSize() {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if ((flags & SDL_WINDOW_HIDDEN) != 0) return;
    windowMaximised_ = (flags & SDL_WINDOW_MAXIMIZED) != 0;
    if (!windowMaximised_) SDL_GetWindowSize(window_, &windowWidth_, &windowHeight_);
  }

  bool createRenderer() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    if (renderer_ == nullptr) return false;
    SDL_RendererInfo info{};
    vsync_ =
        SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    renderDeviceLost = false;
    return createTexture();
  }

  bool createTexture() {
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 kFrameWidth, kFrameHeight);
    if (texture_ == nullptr) return false;
    // The frame's top byte is not alpha; it must never blend.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    return true;
  }

  // The sharp-bilinear picture's texture, made for the fit when it is not there yet; false when
  // it cannot be made.
  bool preparePicture(const PictureFit& fit) {
    if (picture_ != nullptr && sharp_.width() == fit.dest.w && sharp_.height() == fit.dest.h &&
        pictureFactor_ == fit.factor) {
      return true;
    }
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
    pictureKept_ = false;
    picture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                 fit.dest.w, fit.dest.h);
    if (picture_ == nullptr) return false;
    SDL_SetTextureBlendMode(picture_, SDL_BLENDMODE_NONE);
    sharp_ = SharpBilinear(fit.dest.w, fit.dest.h, fit.factor);
    pictureFactor_ = fit.factor;
    pictureBuffer_.assign(static_cast<size_t>(fit.dest.w) * static_cast<size_t>(fit.dest.h), 0);
    return true;
  }

  // Brings the picture up to date: where the frame differs from the one shown, or whole when the
  // texture holds nothing yet or no changes are known.
  bool updatePicture(const uint32_t* pixels, int pitch, const FrameRect* changed, int count) {
    const PixelTarget target{pictureBuffer_.data(), sharp_.width(), sharp_.width(),
                             sharp_.height()};
    if (!pictureKept_ || changed == nullptr) {
      sharp_.draw(pixels, pitch, FrameRect{0, 0, kFrameWidth, kFrameHeight}, target);
      keepShown(pixels, pitch);
      pictureKept_ =
          SDL_UpdateTexture(picture_, nullptr, pictureBuffer_.data(), sharp_.width() * 4) == 0;
      return pictureKept_;
    }
    for (int i = 0; i < count; ++i) {
      const FrameRect differs = takeDifferences(pixels, pitch, shown_.data(), changed[i]);
      const FrameRect drawn = sharp_.draw(pixels, pitch, differs, target);
      if (drawn.w <= 0 || drawn.h <= 0) continue;
      const SDL_Rect rect{drawn.x, drawn.y, drawn.w, drawn.h};
      const size_t at = static_cast<size_t>(drawn.y) * static_cast<size_t>(sharp_.width()) +
                        static_cast<size_t>(drawn.x);
      if (SDL_UpdateTexture(picture_, &rect, pictureBuffer_.data() + at, sharp_.width() * 4) != 0) {
        pictureKept_ = false;
        return false;
      }
    }
    return true;
  }

  void destroyRenderer() {
    if (picture_ != nullptr) SDL_DestroyTexture(picture_);
    if (texture_ != nullptr) SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    picture_ = nullptr;
    texture_ = nullptr;
    renderer_ = nullptr;
    pictureKept_ = false;
    vsync_ = false;
  }

  // changed: the parts of the frame that differ from the one presented last, or nullptr when
  // that is not known.
  bool presentRenderer(const uint32_t* pixels, int pitch, const FrameRect* changed, int count) {
    if (renderer_ == nullptr) return false;
    // The only surfaces this platform can lose are the renderer's; making the textures again and
    // filling them whole is all a reset needs.
    if (renderDeviceLost.exchange(false) || texture_ == nullptr) {
      if (picture_ != nullptr) SDL_DestroyTexture(picture_);
      if (texture_ != nullptr) SDL_DestroyTexture(texture_);
      picture_ = nullptr;
      texture_ = nullptr;
      pictureKept_ = false;
      if (!createTexture()) return false;
    }
    int width = 0;
    int height = 0;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    PictureFit fit = fitScreen(width, height);
    SDL_Texture* source = texture_;
    if (fit.sampling == Sampling::SharpBilinear && preparePicture(fit)) {
      if (!updatePicture(pixels, pitch, count >= 0 ? changed : nullptr, count)) return false;
      source = picture_;
    } else {
      // Without the sharp-bilinear picture a whole factor is still sharp, if smaller.
      if (fit.sampling == Sampling::SharpBilinear) fit = fitWindow(width, height);
      if (SDL_UpdateTexture(texture_, nullptr, pixels, pitch * 4) != 0) return false;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect dest{fit.dest.x, fit.dest.y, fit.dest.w, fit.dest.h};
    SDL_RenderCopy(renderer_, source, nullptr, &dest);
    SDL_RenderPresent(renderer_);
    return true;
  }

  void keepShown(const uint32_t* pixels, int pitch) {
    shown_.resize(static_cast<size_t>(kFrameWidth) * kFrameHeight);
    for (int y = 0; y < kFrameHeight; ++y) {
      std::memcpy(shown_.data() + static_cast<size_t>(y) * kFrameWidth,
                  pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch), kFrameWidth * 4);
    }
  }

  bool presentWindow(const uint32_t* pixels, int pitch) {
    // The whole frame is drawn now, whatever asked for it.
    windowWantsWholeFrame = false;
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (target == nullptr) return false;
    const PictureFit fit = fitWindow(target->w, target->h);
    const uint32_t format = target->format->format;
    const bool sameFormat =
        (format == SDL_PIXELFORMAT_XRGB8888 || format == SDL_PIXELFORMAT_ARGB8888) &&
        target->pitch % 4 == 0;
    if (sameFormat) {
      if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
      const PixelTarget to = targetOf(target);
      fillAround(to, fit.dest, 0);
      scaleFramePart(pixels, pitch, FrameRect{0, 0, kFrameWidth, kFrameHeight}, fit.factor,
                     fit.dest.x, fit.dest.y, to);
      if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    } else if (!convertInto(target, pixels, pitch, fit)) {
      return false;
    }
    if (SDL_UpdateWindowSurface(window_) != 0) return false;
    // The window's surface now holds the frame exactly, as long as all of it fits.
    if (sameFormat && !SDL_MUSTLOCK(target) && fit.dest.x + fit.dest.w <= target->w &&
        fit.dest.y + fit.dest.h <= target->h) {
      keptSurface_ = target;
      keptWidth_ = target->w;
      keptHeight_ = target->h;
      keptFit_ = fit;
      if (fit.factor > 1) keepShown(pixels, pitch);
    }
    return true;
  }

  // Another desktop depth: SDL converts while it copies, and scales by the whole factor with
  // nearest sampling.
  static bool convertInto(SDL_Surface* target, const uint32_t* pixels, int pitch,
                          const PictureFit& fit) {
    SDL_Surface* frame =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), kFrameWidth, kFrameHeight,
                                           32, pitch * 4, SDL_PIXELFORMAT_XRGB8888);
    if (frame == nullptr) return false;
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_Rect dest{fit.dest.x, fit.dest.y, fit.dest.w, fit.dest.h};
    const int copied = fit.factor == 1 ? SDL_BlitSurface(frame, nullptr, target, &dest)
                                       : SDL_BlitScaled(frame, nullptr, target, &dest);
    SDL_FreeSurface(frame);
    return copied == 0;
  }

  // A surface made anew after a resize may come back at the same address, so its size is
  // compared too.
  bool stillKept() const {
    SDL_Surface* current = SDL_GetWindowSurface(window_);
    return current != nullptr && current == keptSurface_ && current->w == keptWidth_ &&
           current->h == keptHeight_;
  }

  static PixelTarget targetOf(SDL_Surface* surface) {
    return PixelTarget{static_cast<uint32_t*>(surface->pixels), surface->pitch / 4, surface->w,
                       surface->h};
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
  // Sharp-bilinear: the picture at the screen's size, its texture and how it is made.
  SDL_Texture* picture_ = nullptr;
  SharpBilinear sharp_;
  int pictureFactor_ = 0;
  std::vector<uint32_t> pictureBuffer_;
  // picture_ holds the picture of shown_.
  bool pictureKept_ = false;
  bool fullScreen_ = false;
  // The window is shown in its windowed mode; its size is the player's.
  bool windowed_ = false;
  int windowWidth_ = kFrameWidth;
  int windowHeight_ = kFrameHeight;
  bool windowMaximised_ = false;
  bool vsync_ = false;
  bool watching_ = false;
  uint64_t interval_ = 0;
  uint64_t deadline_ = 0;
  uint64_t lastPresent_ = 0;
  int hurriedPresents_ = 0;
  // The window surface that holds the last presented frame whole, if any, with its size and
  // where the frame sits in it.
  SDL_Surface* keptSurface_ = nullptr;
  int keptWidth_ = 0;
  int keptHeight_ = 0;
  PictureFit keptFit_;
  // The frame that keptSurface_ (scaled up) or picture_ shows, 640 x 480.
  std::vector<uint32_t> shown_;
  std::vector<SDL_Rect> rects_;
};

}  // namespace

VideoOutput& sdlVideoOutput() {
  static SdlVideoOutput output;
  return output;
}

}  // namespace platform
