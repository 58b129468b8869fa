/*
 * Opens an SDL window with an OpenGL context and turns SDL's event queue into the InputState of
 * each frame. Open sets the context attributes, makes the window and its context, and only then
 * wraps both in a Window, so a failed step leaves no half-built object. PollEvents drains the
 * queue, sending scancodes through KeyFromScancode and mouse buttons through MouseIndex, whose
 * results index the bitsets and arrays of InputState. The destructor undoes what Open did and
 * shuts SDL down only when no other subsystem is running.
 */
#include "platform/window/window.h"

#include <cstdlib>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

namespace platform {
namespace {

// The header keeps its handles as void*, so files that include it need no SDL header; this gives
// the type back.
SDL_Window* AsWindow(void* w) {
  return static_cast<SDL_Window*>(w);
}

// The renderer draws into its own targets, multisampled as the quality asks, and only copies the
// finished picture into the window: the window's own buffer needs no samples and no depth. (On a
// software renderer a multisampled window alone costs more than the rest of the frame.)
void SetContextAttributes() {
  // SDL reads these attributes when it creates the window and the context, so they must be set
  // before SDL_CreateWindow and after the video subsystem is up.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

// The results follow the order of MouseButton. SDL numbers the middle button before the right one,
// so subtracting one would swap them. Extra buttons give -1, which the caller must test before
// indexing.
int MouseIndex(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const Options& options, std::string& error) {
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // A variable set to an empty string counts as unset. SDL has not been touched yet, so there is
  // nothing to undo.
  if ((!display || !*display) && (!wayland || !*wayland)) {
    error = "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
    return nullptr;
  }
  // Only a real display will do: SDL's off-screen and console drivers would show nothing.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("the display cannot be opened: ") + SDL_GetError();
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    return nullptr;
  }
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  SetContextAttributes();
  if (SDL_Window* window =
          SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           options.width, options.height, flags)) {
    if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
      // The constructor is private, out of reach of std::make_unique. From here on the Window owns
      // both handles and its destructor frees them.
      auto result = std::unique_ptr<Window>(new Window());
      result->window_ = window;
      result->context_ = context;
      // The swap interval applies to the current context, which SDL_GL_CreateContext has just made
      // this one.
      result->SetVsync(options.vsync);
      SDL_StartTextInput();
      return result;
    }
    SDL_DestroyWindow(window);
  }
  // Reached without a window, or with one that got no context and was destroyed above. The video
  // subsystem did start, so here it has to be given back.
  error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  return nullptr;
}

Window::~Window() {
  SDL_StopTextInput();
  // The context goes before the window it was made for, and the video subsystem after both.
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(AsWindow(window_));
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // With nothing else of SDL in use (audio, say), let it free everything it holds.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

// Pass the same InputState every frame: held keys, the pointer position and mouseInWindow carry
// over from one call to the next. A key tapped within one frame ends up both pressed and released,
// but not held.
bool Window::PollEvents(InputState& input) {
  input.BeginFrame();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        closeRequested_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        if (event.window.event == SDL_WINDOWEVENT_ENTER) input.mouseInWindow = true;
        if (event.window.event == SDL_WINDOWEVENT_LEAVE) input.mouseInWindow = false;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const int key = static_cast<int>(KeyFromScancode(event.key.keysym.scancode));
        // Zero is Key::Unknown; dropping it keeps unmapped keys from sharing one bit.
        if (key == 0) break;
        const bool down = event.type == SDL_KEYDOWN;
        // A key kept down sends repeated key-down events; only the first may count as a press.
        if (down && !event.key.repeat) input.pressed.set(key);
        if (!down) input.released.set(key);
        input.held.set(key, down);
        break;
      }
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        const int index = MouseIndex(event.button.button);
        if (index < 0) break;
        const bool down = event.type == SDL_MOUSEBUTTONDOWN;
        (down ? input.mousePressed : input.mouseReleased)[index] = true;
        input.mouseHeld[index] = down;
        break;
      }
      case SDL_MOUSEMOTION:
        input.mousePosition = {event.motion.x, event.motion.y};
        // Several motions in one frame add up while the position keeps the last: steps of 3 and 5
        // give a delta of 8.
        input.mouseDelta += glm::vec2(event.motion.xrel, event.motion.yrel);
        input.mouseInWindow = true;
        break;
      case SDL_MOUSEWHEEL: {
        // With reversed scrolling SDL hands over opposite signs; a flipped y of -1 becomes 1
        // again, so up stays positive.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.wheel += glm::vec2(event.wheel.preciseX, event.wheel.preciseY) * flip;
        break;
      }
      case SDL_TEXTINPUT:
        input.text += event.text.text;
        break;
      default:
        break;
    }
  }
  return !closeRequested_;
}

glm::ivec2 Window::PixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(AsWindow(window_), &width, &height);
  return {width, height};
}

void Window::SetVsync(bool on) {
  SDL_GL_SetSwapInterval(on ? 1 : 0);
}

void Window::SetTitle(const std::string& title) {
  SDL_SetWindowTitle(AsWindow(window_), title.c_str());
}

void Window::Swap() {
  SDL_GL_SwapWindow(AsWindow(window_));
}

void Window::MakeCurrent() {
  SDL_GL_MakeCurrent(AsWindow(window_), static_cast<SDL_GLContext>(context_));
}

// Scancodes name places on the keyboard, not characters, so a Key is the same place under every
// layout; typed characters arrive through SDL_TEXTINPUT instead. The range arithmetic needs Key to
// list letters, digits and function keys in unbroken runs: SDL_SCANCODE_C lies 2 past A and gives
// Key::A + 2, Key::C.
Key KeyFromScancode(int scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return static_cast<Key>(static_cast<int>(Key::A) + scancode - SDL_SCANCODE_A);
  }
  // SDL orders the digit row 1..9, 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    // SDL_SCANCODE_3 lies 2 past SDL_SCANCODE_1 and gives Num3; zero is handled in the switch
    // below.
    return static_cast<Key>(static_cast<int>(Key::Num1) + scancode - SDL_SCANCODE_1);
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return static_cast<Key>(static_cast<int>(Key::F1) + scancode - SDL_SCANCODE_F1);
  }
  switch (scancode) {
    case SDL_SCANCODE_0:
      return Key::Num0;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Enter;
    // The keypad's Enter reports as the main one, so readers of InputState cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_INSERT:
      return Key::Insert;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    case SDL_SCANCODE_PAGEUP:
      return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return Key::PageDown;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_MINUS:
      return Key::Minus;
    case SDL_SCANCODE_EQUALS:
      return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
      return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return Key::RightBracket;
    case SDL_SCANCODE_SEMICOLON:
      return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return Key::Apostrophe;
    case SDL_SCANCODE_COMMA:
      return Key::Comma;
    case SDL_SCANCODE_PERIOD:
      return Key::Period;
    case SDL_SCANCODE_SLASH:
      return Key::Slash;
    case SDL_SCANCODE_BACKSLASH:
      return Key::Backslash;
    case SDL_SCANCODE_GRAVE:
      return Key::Grave;
    default:
      return Key::Unknown;
  }
}

}  // namespace platform
