/*
 * Runs start-up as a single routine begun in Start, each step waiting on the one before; other
 * code follows its progress through the static isComplete flag.
 */
#include "vr/startup/setup_manager_quest.h"

#include "core/fade/screen_fade.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "platform/log/log.h"
#include "vr/startup/camera_rig_link.h"
#include "vr/startup/scene_load_controller.h"

namespace Vorta {
namespace {

constexpr glm::vec3 kOutOfSight{0, -1000, 0};

}  // namespace

void SetupManagerQuest::Start() {
  StartRoutine(SetUp());
}

engine::Routine SetupManagerQuest::SetUp() {
  isComplete = false;
  // The rig may not exist yet when the routine starts, and the next line dereferences it
  // unchecked.
  co_await engine::Until([] { return CameraRigLink::Rig() != nullptr; });
  CameraRigLink::Rig()->SetPosition(kOutOfSight);
  transform.SetPosition(kOutOfSight);
  co_await engine::Seconds(2);

  platform::Log::Info("Loading Loader");
  co_await SceneLoadController::LoadScene("Kordo_Loader", true);

  platform::Log::Info("waiting on load to complete");
  co_await engine::Until([] { return SceneLoadController::isLoadComplete(); });
  Zentri::ScreenFade::FadeOut(0.5f);
  co_await engine::Seconds(5);

  // Looked up afresh after the waits; with no rig the move is skipped, yet set-up still completes.
  if (auto* rig = CameraRigLink::Rig()) rig->SetPosition(glm::vec3(0));
  Zentri::ScreenFade::FadeIn(0.5f);
  platform::Log::Info("Disable setup manager");
  // Deactivating its own object ends this routine at its next wait; there is none after this.
  if (auto* events = eventSystem.Get()) events->SetActive(false);
  // Nothing waits between the fade-in call and this, so the flag turns true as the fade begins.
  isComplete = true;
  gameObject.SetActive(false);
}

}  // namespace Vorta
