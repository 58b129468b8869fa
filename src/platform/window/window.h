// The desktop window: an OpenGL 3.3 core context with sRGB output, and the
// keyboard and mouse that reach it. Without a display it refuses to open and says why.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "platform/gl/gl_context.h"
#include "platform/window/input_state.h"

namespace platform {

class Window : public GlContext {
 public:
  struct Options {
    std::string title = "Kordo";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool resizable = true;
  };

  /// Null with a one-line reason when there is no display or no usable OpenGL.
  static std::unique_ptr<Window> Open(const Options& options, std::string& error);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Starts a new input frame and takes in every pending event. Returns false once the user
  /// asked to close the window (the close stays requested).
  bool PollEvents(InputState& input);
  bool CloseRequested() const { return closeRequested_; }

  /// The drawable size in pixels, which differs from the window size on high-density screens.
  glm::ivec2 PixelSize() const;
  void SetVsync(bool on);
  void SetTitle(const std::string& title);
  void Swap();

  void MakeCurrent() override;
  GlDialect Dialect() const override { return GlDialect::Core33; }

 private:
  Window() = default;

  void* window_ = nullptr;   // SDL_Window
  void* context_ = nullptr;  // SDL_GLContext
  bool closeRequested_ = false;
};

/// Our key for an SDL scancode; Key::Unknown for keys the game does not use.
Key KeyFromScancode(int scancode);

}  // namespace platform
