/*
 * Ties an OpenXR session to the OpenGL context current on the calling thread and lists the
 * textures behind a swapchain. The session step checks the context's version against the runtime's
 * range, then gathers the GLX handles the runtime needs to share that context. Both public
 * functions report failure through an empty result and one line in `error`, which they leave
 * untouched on success. Nothing is kept between calls.
 */
#include "platform/vr/openxr/xr_gl_binding.h"

// The runtime's structs are filled by naming their type first and leaving the rest zero.
#pragma clang diagnostic ignored "-Wmissing-field-initializers"

#include <epoxy/gl.h>
#include <epoxy/glx.h>

#define XR_USE_GRAPHICS_API_OPENGL
#define XR_USE_PLATFORM_XLIB
#include <openxr/openxr_platform.h>

#include <fmt/format.h>

namespace platform::xr {

// The instance must be created with this extension enabled, or the requirements lookup in
// CreateGlxSession fails.
const char* const kGlExtensionName = XR_KHR_OPENGL_ENABLE_EXTENSION_NAME;

namespace {

// The runtime can only name a result through a live instance, so without one, or when the lookup
// fails, the text falls back to the bare number.
std::string Describe(XrInstance instance, XrResult result) {
  char name[XR_MAX_RESULT_STRING_SIZE] = {};
  if (instance == XR_NULL_HANDLE || XR_FAILED(xrResultToString(instance, result, name))) {
    return fmt::format("error {}", static_cast<int>(result));
  }
  return name;
}

XrVersion CurrentGlVersion() {
  GLint major = 0;
  GLint minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  // The packed form puts major above minor, so versions compare as plain integers: 4.6 is greater
  // than 4.5, and 3.3 is less than 4.0.
  return XR_MAKE_VERSION(major, minor, 0);
}

// The frame buffer configuration that the context was made with.
bool FindFbConfig(Display* display, GLXContext context, GLXFBConfig& config, VisualID& visual) {
  int id = 0;
  int screen = 0;
  if (glXQueryContext(display, context, GLX_FBCONFIG_ID, &id) != Success) return false;
  if (glXQueryContext(display, context, GLX_SCREEN, &screen) != Success) return false;
  int count = 0;
  GLXFBConfig* configs = glXGetFBConfigs(display, screen, &count);
  bool found = false;
  for (int i = 0; configs && i < count && !found; ++i) {
    int value = 0;
    if (glXGetFBConfigAttrib(display, configs[i], GLX_FBCONFIG_ID, &value) == Success &&
        value == id) {
      config = configs[i];
      int visualId = 0;
      glXGetFBConfigAttrib(display, configs[i], GLX_VISUAL_ID, &visualId);
      visual = static_cast<VisualID>(visualId);
      found = true;
    }
  }
  // This frees only the array; the config copied out is a handle owned by the display and stays
  // usable.
  if (configs) XFree(configs);
  return found;
}

}  // namespace

XrSession CreateGlxSession(XrInstance instance, XrSystemId system, std::string& error) {
  // The loader does not export extension functions, so this one has to be fetched by name.
  PFN_xrGetOpenGLGraphicsRequirementsKHR requirementsOf = nullptr;
  XrResult result = xrGetInstanceProcAddr(instance, "xrGetOpenGLGraphicsRequirementsKHR",
                                          reinterpret_cast<PFN_xrVoidFunction*>(&requirementsOf));
  if (XR_FAILED(result) || !requirementsOf) {
    error = "the headset runtime offers no OpenGL";
    return XR_NULL_HANDLE;
  }
  XrGraphicsRequirementsOpenGLKHR requirements{XR_TYPE_GRAPHICS_REQUIREMENTS_OPENGL_KHR};
  // OpenXR demands this call before xrCreateSession, which otherwise fails.
  result = requirementsOf(instance, system, &requirements);
  if (XR_FAILED(result)) {
    error = "the headset runtime did not say which OpenGL it needs: " + Describe(instance, result);
    return XR_NULL_HANDLE;
  }
  const XrVersion have = CurrentGlVersion();
  // The lower bound counts the minor version, the upper one only the major. With a range of 4.3 to
  // 4.5, a 4.2 context is refused but 4.6 passes.
  if (have < requirements.minApiVersionSupported ||
      XR_VERSION_MAJOR(have) > XR_VERSION_MAJOR(requirements.maxApiVersionSupported)) {
    error = fmt::format("the headset runtime needs OpenGL {}.{} to {}.x, the window has {}.{}",
                        XR_VERSION_MAJOR(requirements.minApiVersionSupported),
                        XR_VERSION_MINOR(requirements.minApiVersionSupported),
                        XR_VERSION_MAJOR(requirements.maxApiVersionSupported),
                        XR_VERSION_MAJOR(have), XR_VERSION_MINOR(have));
    return XR_NULL_HANDLE;
  }

  XrGraphicsBindingOpenGLXlibKHR binding{XR_TYPE_GRAPHICS_BINDING_OPENGL_XLIB_KHR};
  binding.xDisplay = glXGetCurrentDisplay();
  binding.glxContext = glXGetCurrentContext();
  binding.glxDrawable = glXGetCurrentDrawable();
  VisualID visual = 0;
  if (!binding.xDisplay || !binding.glxContext ||
      !FindFbConfig(binding.xDisplay, binding.glxContext, binding.glxFBConfig, visual)) {
    error = "the window's OpenGL context is not a GLX one, which the headset needs";
    return XR_NULL_HANDLE;
  }
  binding.visualid = static_cast<std::uint32_t>(visual);

  XrSessionCreateInfo info{XR_TYPE_SESSION_CREATE_INFO};
  // The runtime reads the binding through this pointer, so it must outlive the xrCreateSession
  // call.
  info.next = &binding;
  info.systemId = system;
  XrSession session = XR_NULL_HANDLE;
  result = xrCreateSession(instance, &info, &session);
  if (XR_FAILED(result)) {
    error = "the headset runtime refused a session: " + Describe(instance, result);
    return XR_NULL_HANDLE;
  }
  return session;
}

std::vector<std::uint32_t> SwapchainTextures(XrSwapchain swapchain, std::string& error) {
  std::uint32_t count = 0;
  // With a capacity of zero the call only reports how many images there are; the second call fills
  // them.
  XrResult result = xrEnumerateSwapchainImages(swapchain, 0, &count, nullptr);
  // Every element needs its type set before the runtime will fill it.
  std::vector<XrSwapchainImageOpenGLKHR> images(count, {XR_TYPE_SWAPCHAIN_IMAGE_OPENGL_KHR});
  if (XR_SUCCEEDED(result) && count > 0) {
    result = xrEnumerateSwapchainImages(
        swapchain, count, &count, reinterpret_cast<XrSwapchainImageBaseHeader*>(images.data()));
  }
  if (XR_FAILED(result) || count == 0) {
    error =
        fmt::format("the headset runtime lent no eye images (error {})", static_cast<int>(result));
    return {};
  }
  std::vector<std::uint32_t> textures;
  // These texture names belong to the swapchain and die with it, so callers must not delete them.
  for (std::uint32_t i = 0; i < count; ++i) textures.push_back(images[i].image);
  return textures;
}

}  // namespace platform::xr
