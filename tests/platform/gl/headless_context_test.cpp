// The windowless context: it opens in either dialect the driver offers, and a shader written
// for both compiles in each.
#include <gtest/gtest.h>

#include <string>

#include <epoxy/gl.h>

#include "platform/gl/headless_context.h"

namespace platform {
namespace {

/// Compiles a fragment shader body after the dialect's preamble; the driver's log on failure.
std::string Compile(GlDialect dialect, const std::string& body) {
  const std::string source = ShaderPreamble(dialect) + body;
  const char* text = source.c_str();
  GLuint shader = glCreateShader(GL_FRAGMENT_SHADER);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  char log[1024] = {};
  if (!ok) glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
  glDeleteShader(shader);
  return ok ? "" : log;
}

class HeadlessContextDialects : public ::testing::TestWithParam<GlDialect> {};

TEST_P(HeadlessContextDialects, OpensAndCompilesSharedShaders) {
  std::string error;
  auto context = HeadlessContext::Open(error, GetParam());
  if (!context) GTEST_SKIP() << "no OpenGL here: " << error;
  if (context->Dialect() != GetParam()) GTEST_SKIP() << "the driver offers only the other one";
  EXPECT_FALSE(context->Describe().empty());
  const std::string shadow = R"(
in vec3 vShadow;
out vec4 fragColor;
uniform sampler2DShadow uShadowMap;
void main() { fragColor = vec4(texture(uShadowMap, vShadow) * fwidth(vShadow.x)); }
)";
  EXPECT_EQ(Compile(GetParam(), shadow), "");
  EXPECT_NE(Compile(GetParam(), "void main() { undefined(); }"), "");
  context->Release();
}

INSTANTIATE_TEST_SUITE_P(Both, HeadlessContextDialects,
                         ::testing::Values(GlDialect::Core33, GlDialect::Es30),
                         [](const auto& info) {
                           return info.param == GlDialect::Core33 ? "Core33" : "Es30";
                         });

}  // namespace
}  // namespace platform
