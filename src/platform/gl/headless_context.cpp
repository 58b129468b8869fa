/*
 * Creates an OpenGL context through EGL without a window. Open picks a display, then tries desktop
 * 3.3 core and ES 3.0 in the caller's preferred order, and returns the first context that can be
 * made current. That context is already current on the calling thread; MakeCurrent and Release
 * bind and unbind it later, and the destructor unbinds before destroying.
 */
#include "platform/gl/headless_context.h"

#include <cstring>
#include <utility>

#include <epoxy/egl.h>
#include <epoxy/gl.h>

namespace platform {
namespace {

bool HasExtension(const char* list, const char* name) {
  if (!list) return false;
  const std::size_t length = std::strlen(name);
  // Accepts whole words alone in the space-separated list: "EGL_KHR_surface" is also found inside
  // "EGL_KHR_surfaceless_context", but the character after it is not a space or the end, so the
  // search moves on.
  for (const char* at = std::strstr(list, name); at; at = std::strstr(at + 1, name)) {
    const bool starts = at == list || at[-1] == ' ';
    const bool ends = at[length] == ' ' || at[length] == '\0';
    if (starts && ends) return true;
  }
  return false;
}

/// Mesa's surfaceless platform needs no display server; otherwise the default display.
EGLDisplay OpenDisplay() {
  // Asking without a display returns the client extensions, which can be read before a display is
  // opened; null means there are none to see, and HasExtension takes that as false.
  const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
  if (HasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
    EGLDisplay display =
        eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // A surfaceless display that does not initialise falls through to the default one.
    if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
  }
  EGLDisplay display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (display != EGL_NO_DISPLAY && eglInitialize(display, nullptr, nullptr)) return display;
  return EGL_NO_DISPLAY;
}

// One API and version to try, with the dialect to report if it works.
struct Attempt {
  EGLenum api;
  EGLint renderableBit;
  EGLint major;
  EGLint minor;
  bool core;
  GlDialect dialect;
};

}  // namespace

// Returns null and sets `error` on failure; on success `error` is left as it was.
std::unique_ptr<HeadlessContext> HeadlessContext::Open(std::string& error, GlDialect first) {
  if (!epoxy_has_egl()) {
    error = "no EGL library could be loaded";
    return nullptr;
  }
  EGLDisplay display = OpenDisplay();
  if (display == EGL_NO_DISPLAY) {
    error = "no EGL display could be opened";
    return nullptr;
  }
  // With this extension a context can be current without a surface, so no pbuffer is needed below.
  const bool surfaceless =
      HasExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context");
  Attempt attempts[] = {
      {EGL_OPENGL_API, EGL_OPENGL_BIT, 3, 3, true, GlDialect::Core33},
      {EGL_OPENGL_ES_API, EGL_OPENGL_ES3_BIT, 3, 0, false, GlDialect::Es30},
  };
  if (first == GlDialect::Es30) std::swap(attempts[0], attempts[1]);
  for (const Attempt& attempt : attempts) {
    // eglCreateContext makes a context for the API bound at that moment, so it is bound anew for
    // each attempt.
    if (!eglBindAPI(attempt.api)) continue;
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE,
                                       attempt.renderableBit,
                                       EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count == 0) {
      // Surfaceless displays may offer configs with no surface types at all.
      const EGLint anyConfig[] = {EGL_RENDERABLE_TYPE, attempt.renderableBit, EGL_NONE};
      if (!eglChooseConfig(display, anyConfig, &config, 1, &count) || count == 0) continue;
    }
    // The list ends at the first EGL_NONE. For ES that value takes the place of the profile mask,
    // so the core bit after it is never read and no desktop profile is requested.
    EGLint contextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION,
                                  attempt.major,
                                  EGL_CONTEXT_MINOR_VERSION,
                                  attempt.minor,
                                  attempt.core ? EGL_CONTEXT_OPENGL_PROFILE_MASK : EGL_NONE,
                                  EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT,
                                  EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) continue;
    EGLSurface surface = EGL_NO_SURFACE;
    if (!surfaceless) {
      // One pixel is enough, as this surface exists just to make the context current.
      const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
      surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
    }
    if (!eglMakeCurrent(display, surface, surface, context)) {
      // Both objects are freed here because no HeadlessContext owns them yet, and the next attempt
      // creates its own.
      if (surface != EGL_NO_SURFACE) eglDestroySurface(display, surface);
      eglDestroyContext(display, context);
      continue;
    }
    auto result = std::unique_ptr<HeadlessContext>(new HeadlessContext());
    result->display_ = display;
    result->context_ = context;
    result->surface_ = surface;
    result->dialect_ = attempt.dialect;
    return result;
  }
  error = "EGL offers neither an OpenGL 3.3 core nor an OpenGL ES 3.0 context";
  return nullptr;
}

HeadlessContext::~HeadlessContext() {
  // Unbinding comes first, as EGL puts off destroying a context or surface that is still current.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
  eglDestroyContext(display_, context_);
  // The display is shared by every context of the process, so it stays initialised.
}

void HeadlessContext::MakeCurrent() {
  eglMakeCurrent(display_, surface_, surface_, context_);
}

void HeadlessContext::Release() {
  // The context stays alive and MakeCurrent can bind it again. A context can be current on one
  // thread at a time, so it must be released here before another thread takes it.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

}  // namespace platform
