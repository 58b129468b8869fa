// What the leak checker should not count: memory that system libraries under SDL, the
// software OpenGL driver and the OpenXR loader keep until the process ends (the loader keeps
// some of what an instance needed after the instance is destroyed). Include it in the test
// files of a program that opens a window, an OpenGL context or a headset session.
#pragma once

#include <dlfcn.h>

extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libGLX_mesa.so\n"
         "leak:swrast_dri.so\n"
         "leak:libEGL_mesa.so\n"
         "leak:libLLVM-15.so\n"
         "leak:libopenxr_loader.so\n";
}

namespace kordo::testing {
// The drivers are unloaded when their display closes; kept loaded, the leak report can still name
// them and the suppressions above apply.
inline const bool kDriversPinned = [] {
  for (const char* library :
       {"libGLX_mesa.so.0", "libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
    dlopen(library, RTLD_NOW | RTLD_NODELETE | RTLD_GLOBAL);
  }
  return true;
}();
}  // namespace kordo::testing
