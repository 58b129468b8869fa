/*
 * Reports the driver's strings and supplies the first lines of a shader; Describe needs a current
 * context.
 */
#include "platform/gl/gl_context.h"

#include <epoxy/gl.h>

namespace platform {

std::string GlContext::Describe() const {
  // glGetString may return null, for which "?" stands in.
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  return std::string(renderer ? renderer : "?") + ", " + (version ? version : "?");
}

std::string ShaderPreamble(GlDialect dialect) {
  if (dialect == GlDialect::Core33) return "#version 330 core\n";
  // ES fragment shaders have no default precision for float or sampler2DShadow.
  return "#version 300 es\n"
         "precision highp float;\n"
         "precision highp int;\n"
         "precision highp sampler2D;\n"
         "precision highp sampler2DShadow;\n";
}

}  // namespace platform
