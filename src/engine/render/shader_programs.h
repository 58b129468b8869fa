// The renderer's GLSL programs, one per Shader plus its own passes (shadow depth, presenting to
// the window). The sources stay within what OpenGL ES 3.0 also compiles.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gl/gl_context.h"

namespace engine {

class GpuProgram {
 public:
  GpuProgram() = default;
  ~GpuProgram();
  GpuProgram(const GpuProgram&) = delete;
  GpuProgram& operator=(const GpuProgram&) = delete;

  /// Compiles and links; false with the driver's log in `error`.
  bool Build(platform::GlDialect dialect, std::string_view vertex, std::string_view fragment,
             std::string& error);
  unsigned Id() const { return id_; }
  /// -1 for uniforms the program does not use; looked up once.
  int Location(const char* uniform);

 private:
  /// Looked up by the uniform's name as it stands, so that no string is made on each call.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>{}(name);
    }
  };
  unsigned id_ = 0;
  std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations_;
};

/// `LitPlain` is `Lit` without shadows and with at most one light, for the lowest quality;
/// `LitMatte` is `LitPlain` without the lights' glints.
enum class PassProgram {
  Lit,
  LitPlain,
  LitMatte,
  Unlit,
  Additive,
  UI,
  Text,
  Sky,
  ShadowDepth,
  Present,
  Count
};

/// The vertex and fragment sources of a pass.
std::string_view VertexSource(PassProgram program);
std::string_view FragmentSource(PassProgram program);

}  // namespace engine
