// An OpenGL context with no window, over EGL: for tests, screenshots and the content builder.
// It draws only into framebuffers its user makes.
#pragma once

#include <memory>
#include <string>

#include "platform/gl/gl_context.h"

namespace platform {

class HeadlessContext : public GlContext {
 public:
  /// OpenGL 3.3 core, else OpenGL ES 3.0 (or ES first when `first` says so); null with a
  /// one-line reason when there is neither.
  static std::unique_ptr<HeadlessContext> Open(std::string& error,
                                               GlDialect first = GlDialect::Core33);
  ~HeadlessContext() override;
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  void MakeCurrent() override;
  /// Leaves no context current on this thread, so that a window's context can be made current.
  void Release();
  GlDialect Dialect() const override { return dialect_; }

 private:
  HeadlessContext() = default;

  void* display_ = nullptr;
  void* context_ = nullptr;
  void* surface_ = nullptr;  // a 1x1 pbuffer where surfaceless contexts are not offered
  GlDialect dialect_ = GlDialect::Core33;
};

}  // namespace platform
