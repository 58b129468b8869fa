// A current OpenGL context, from a window or without one. The renderer needs only to know which
// dialect it speaks: desktop 3.3 core or ES 3.0, whose shaders differ in their first lines.
#pragma once

#include <string>

namespace platform {

enum class GlDialect { Core33, Es30 };

class GlContext {
 public:
  virtual ~GlContext() = default;
  virtual void MakeCurrent() = 0;
  virtual GlDialect Dialect() const = 0;
  /// The renderer and version strings of the driver, for the log.
  std::string Describe() const;
};

/// The line that opens every shader for this dialect, with the precisions ES requires.
std::string ShaderPreamble(GlDialect dialect);

}  // namespace platform
