// Every program of the renderer builds in both dialects, since a headset may offer only ES.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/render_fixture.h"
#include "engine/render/shader_programs.h"
#include "platform/gl/headless_context.h"

namespace engine {
namespace {

class ShaderPrograms : public ::testing::TestWithParam<platform::GlDialect> {};

TEST_P(ShaderPrograms, AllBuild) {
  std::string error;
  // The dialect is asked for by parameter and checked again on the context that comes back, so
  // neither a null context nor one of another dialect is counted as a failure.
  auto context = platform::HeadlessContext::Open(error, GetParam());
  if (!context || context->Dialect() != GetParam()) GTEST_SKIP() << "dialect not offered";
  for (int i = 0; i < static_cast<int>(PassProgram::Count); ++i) {
    const auto which = static_cast<PassProgram>(i);
    // The program lives for one pass of the loop, so each is destroyed while its context is still
    // open.
    GpuProgram program;
    EXPECT_TRUE(program.Build(GetParam(), VertexSource(which), FragmentSource(which), error))
        << "program " << i << ": " << error;
  }
  context->Release();
  // The current context is state that outlasts this test. Giving it back to the shared one keeps
  // later tests in the same process from drawing without a context.
  if (auto* shared = kordo::testing::SharedContext(error)) shared->MakeCurrent();
}

INSTANTIATE_TEST_SUITE_P(Both, ShaderPrograms,
                         ::testing::Values(platform::GlDialect::Core33, platform::GlDialect::Es30),
                         [](const auto& info) {
                           return info.param == platform::GlDialect::Core33 ? "Core33" : "Es30";
                         });

}  // namespace
}  // namespace engine
