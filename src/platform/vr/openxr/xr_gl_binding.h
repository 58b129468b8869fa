// What the session needs of OpenGL on X11: the GLX context that is current on this thread, and
// the texture names of a swapchain's images. Kept apart so that X11's macros stay in one file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <openxr/openxr.h>

namespace platform::xr {

/// Checks the runtime's OpenGL version range against the current context, then creates the
/// session on that context. XR_NULL_HANDLE with one line in `error` when either fails.
XrSession CreateGlxSession(XrInstance instance, XrSystemId system, std::string& error);

/// The OpenGL texture names of a swapchain's images, in the runtime's order; empty with a reason
/// in `error` when they cannot be listed.
std::vector<std::uint32_t> SwapchainTextures(XrSwapchain swapchain, std::string& error);

/// The name of the instance extension that binds OpenGL.
extern const char* const kGlExtensionName;

/// The OpenGL format of sRGB RGBA8 textures, the kind of eye image the renderer draws.
inline constexpr std::int64_t kSrgbFormat = 0x8C43;  // GL_SRGB8_ALPHA8

}  // namespace platform::xr
