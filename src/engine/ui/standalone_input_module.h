// The input module of the desktop: the mouse on screen-space canvases (the editors), with the
// arrow keys, Enter and Escape for navigation, submit and cancel.
#pragma once

#include <string>

#include "engine/ui/input_module.h"

namespace engine {

class StandaloneInputModule : public PointerInputModule {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";
  std::string submitButton = "Submit";
  std::string cancelButton = "Cancel";
  /// Repeated moves while an arrow is held: the first after the delay, then this many a second.
  float inputActionsPerSecond = 10;
  float repeatDelay = 0.5f;
  /// Leads even when the mouse has not moved.
  bool forceModuleActive = false;

  void UpdateModule() override;
  bool IsModuleSupported() override;
  bool ShouldActivateModule() override;
  void ActivateModule() override;
  void DeactivateModule() override;
  void Process() override;

 protected:
  bool SendMoveEventToSelectedObject();
  bool SendSubmitEventToSelectedObject();
  void ProcessMouseEvent(int id = 0);

 private:
  glm::vec2 RawMoveVector();

  glm::vec2 lastMousePosition_{0};
  glm::vec2 mousePosition_{0};
  double previousActionTime_ = 0;
  glm::vec2 lastMoveVector_{0};
  int consecutiveMoveCount_ = 0;
};

}  // namespace engine
