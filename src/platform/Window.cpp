/*
 * Opens the SDL window, chooses between the GPU and the software painter, and runs the game loop.
 * The loop feeds SDL events to the engine's input, advances the engine in fixed steps by the
 * steady clock, then draws once and presents. With the software painter, the finished canvas is
 * copied to the window through a streaming texture. While the window is away, the loop sleeps
 * until an event comes and the audio is paused.
 */
#include "platform/Window.h"

#include <SDL_image.h>

#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/Time.h"
#include "platform/FrameRenderer.h"
#include "platform/GpuPainter.h"
#include "platform/MixerAudio.h"
#include "platform/Sdl.h"
#include "platform/SoftwarePainter.h"
#include "platform/WindowEvents.h"

namespace ovlet {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* TITLE = "Ovlet";
// Cut to whole ticks of the clock, so that deadlines add up without floating point.
constexpr auto STEP = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(Time::STEP));
/// After a longer stall the game slows down instead of racing to catch up.
constexpr auto LONGEST_LAG = 15 * STEP;

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
  const char* value = SDL_getenv(variable);
  return value && *value;
}

// Holds SDL's video subsystem open. The hints come before the start, as the driver is chosen
// there.
struct Video {
  Video() {
    // Left to choose, SDL settles for an invisible driver where there is no display.
    if (!IsSet("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Keeps SDL from putting the window's surface, which its software renderer draws to, on a GPU
    // renderer.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("there is no display to open a window on");
    // SDL may switch text input on when video starts, but the game wants only plain key presses.
    SDL_StopTextInput();
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The caller owns the window, which stays hidden until it is shown explicitly. If the display's
// bounds cannot be read, it is 540 by 960.
SDL_Window* OpenFittingWindow(const Assets& assets) {
  constexpr int USUAL_HEIGHT = 960;
  constexpr int LEAST_HEIGHT = 480;
  const auto widthFor = [](int height) { return height * 9 / 16; };

  int height = USUAL_HEIGHT;
  if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
    // Leaves room for a title bar, and grows with a display that has far more lines than usual.
    height =
        std::clamp(std::max(USUAL_HEIGHT, display.h * 3 / 4), LEAST_HEIGHT, std::max(LEAST_HEIGHT, display.h - 64));
    // Makes the 9:16 width exact: 1620 becomes 1616, which is 909 wide.
    height -= height % 16;
  }
  SDL_Window* window =
      OrThrow(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, widthFor(height), height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
              "cannot open a window");
  SDL_SetWindowMinimumSize(window, widthFor(LEAST_HEIGHT), LEAST_HEIGHT);
  // A missing icon is no error. SDL keeps its own copy, so the surface may go at once.
  if (const Surface icon{IMG_Load(assets.PictureFile("app_icon", true).c_str())}) SDL_SetWindowIcon(window, icon.get());
  return window;
}

/// Whether the OpenGL that is current is itself computed by the processor, as on a machine without a GPU.
bool IsEmulatedGl() {
  constexpr unsigned GL_RENDERER_NAME = 0x1F01;
  using GetString = const char* (*)(unsigned);
  // No current context means that the renderer does not use OpenGL, so there is nothing to
  // replace.
  if (!SDL_GL_GetCurrentContext()) return false;
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? getString(GL_RENDERER_NAME) : nullptr;
  return name && (SDL_strstr(name, "llvmpipe") || SDL_strstr(name, "softpipe"));
}

SDL_Renderer* OpenRenderer(SDL_Window& window) {
  constexpr const char* FAILURE = "cannot draw in the window";
  // Must come before the test below, which looks at the OpenGL context this call makes current.
  SDL_Renderer* renderer = OrThrow(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC), FAILURE);
  // Our own painter does that job with a fraction of the time and the memory.
  if (IsSet("SDL_RENDER_DRIVER") || !IsEmulatedGl()) return renderer;
  // A window can have only one renderer, so the first has to go before the second is made.
  SDL_DestroyRenderer(renderer);
  return OrThrow(SDL_CreateRenderer(&window, -1, SDL_RENDERER_SOFTWARE), FAILURE);
}

}  // namespace

class Window::Impl {
 public:
  explicit Impl(const Assets& assets)
      : window_(OpenFittingWindow(assets)),
        renderer_(OpenRenderer(*window_)),
        onGpu_(GpuPainter::Suits(*renderer_)),
        gpu_(*renderer_),
        frames_(assets, onGpu_ ? static_cast<Painter&>(gpu_) : software_) {
    SDL_ShowWindow(window_.get());
  }

  void Run(Engine& engine, MixerAudio& audio, const bool& quitRequested) {
    WindowEvents events(engine.input);
    auto nextStep = Clock::now();
    while (!quitRequested && !events.IsClosed()) {
      SDL_Event event;
      if (events.IsAway()) {
        audio.SetPaused(true);
        while (events.IsAway() && !events.IsClosed() && SDL_WaitEvent(&event)) events.Take(event, Size());
        audio.SetPaused(false);
        // Starts the schedule afresh, so that the time away is not caught up.
        nextStep = Clock::now();
        continue;
      }

      std::this_thread::sleep_until(nextStep);
      while (SDL_PollEvent(&event)) events.Take(event, Size());
      if (events.IsAway()) continue;

      const auto now = Clock::now();
      // After a stall of 100 steps, `nextStep` moves to 15 steps before now and 16 steps run, both
      // ends included; the rest are dropped. The loop leaves `nextStep` just after now, which is
      // what the next sleep waits for.
      for (nextStep = std::max(nextStep, now - LONGEST_LAG); nextStep <= now && !quitRequested; nextStep += STEP) {
        engine.Step();
      }
      engine.Draw(drawList_);
      Present();
    }
  }

 private:
  // In window coordinates, the unit of SDL's mouse events, not in pixels.
  SDL_Point Size() const {
    SDL_Point size{};
    SDL_GetWindowSize(window_.get(), &size.x, &size.y);
    return size;
  }

  void Present() {
    // In real pixels, of which a high-DPI display has more than the window's size says.
    SDL_Point size{};
    if (SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y) != 0 || size.x <= 0 || size.y <= 0) return;
    frames_.Render(drawList_, size.x, size.y);
    if (!onGpu_) CopyCanvas(software_.Canvas());
    SDL_RenderPresent(renderer_.get());
  }

  void CopyCanvas(const Bitmap& canvas) {
    // Stays 0 by 0 while there is no texture, so the first canvas makes one; later only a change
    // of size does.
    SDL_Point size{};
    if (canvasTexture_) SDL_QueryTexture(canvasTexture_.get(), nullptr, nullptr, &size.x, &size.y);
    if (size.x != canvas.width || size.y != canvas.height) {
      canvasTexture_.reset(OrThrow(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888,
                                                     SDL_TEXTUREACCESS_STREAMING, canvas.width, canvas.height),
                                   "cannot make a texture"));
    }
    // This format takes four bytes a pixel and ignores the top one, so the canvas's alpha has no
    // effect.
    SDL_UpdateTexture(canvasTexture_.get(), nullptr, canvas.pixels.data(), canvas.width * 4);
    SDL_RenderCopy(renderer_.get(), canvasTexture_.get(), nullptr, nullptr);
  }

  // Members are destroyed from the last to the first: the texture before its renderer, that before
  // the window, and SDL's video last. Keep this order.
  Video video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  Owned<SDL_Texture, SDL_DestroyTexture> canvasTexture_;
  bool onGpu_;
  GpuPainter gpu_;
  SoftwarePainter software_;
  FrameRenderer frames_;
  DrawList drawList_;
};

Window::Window(const Assets& assets) : impl_(std::make_unique<Impl>(assets)) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

void Window::Run(Engine& engine, MixerAudio& audio, const bool& quitRequested) {
  impl_->Run(engine, audio, quitRequested);
}

void Window::ReportFailure(std::string_view message) {
  fmt::print(stderr, "ovlet: {}\n", message);
  if (IsSet("GIO_LAUNCHED_DESKTOP_FILE") || IsSet("DESKTOP_STARTUP_ID") || IsSet("XDG_ACTIVATION_TOKEN")) {
    // Needs no window, so it also works after the constructor has thrown. The copy supplies the
    // NUL that a string_view may lack.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, TITLE, std::string(message).c_str(), nullptr);
  }
}

}  // namespace ovlet
