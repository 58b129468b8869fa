/*
 * Walks through the logos in one routine, using `PlayOn` both to start an animation and to learn
 * how long it runs. A logo that is missing, or is destroyed during its turn, is passed over and
 * the next one follows.
 */
#include "vr/startup/fade_anim_controller.h"

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "platform/log/log.h"

namespace Vorta {

namespace {

/// Plays `state` on the logo's animator and gives its clip's length; none (and said) when the
/// logo has no such state.
std::optional<float> PlayOn(engine::GameObject& logo, const std::string& state) {
  auto* animator = logo.GetComponent<engine::Animator>();
  const auto* controller = animator ? animator->Controller() : nullptr;
  const int index = controller ? controller->FindState(state) : -1;
  if (index < 0) {
    platform::Log::Error("The logo {} has no animation \"{}\"", logo.name, state);
    return std::nullopt;
  }
  animator->Play(state);
  // A state without a clip counts as length 0, unlike a missing state, which gives no length and
  // so no wait.
  const auto& clip = controller->States()[static_cast<std::size_t>(index)].clip;
  return clip ? clip->Length() : 0.0f;
}

}  // namespace

void FadeAnimController::Start() {
  StartRoutine(SlideShow());
}

engine::Routine FadeAnimController::SlideShow() {
  for (const auto& logo : anims) {
    auto* object = logo.Get();
    if (!object) continue;
    engine::Ref<engine::GameObject> held(*object);
    object->SetActive(true);
    PlayOn(*object, introName);
    // The intro's length is not waited for separately; its playing time is part of these seconds.
    co_await engine::Seconds(minimumTimeToShowLogo);
    if (!held) continue;
    if (const auto length = PlayOn(*held, outroName)) co_await engine::Seconds(*length);
    if (auto* still = held.Get()) still->SetActive(false);
  }
}

}  // namespace Vorta
