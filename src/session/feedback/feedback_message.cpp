/*
 * Turns global message events into a popup that shows one message at a time. `Awake` subscribes
 * and hides the object; an event then reaches `DisplayMessage`, which filters it, translates the
 * text and starts `Show`. `Show` runs `Scale` twice with a wait between. `isBusy` ties them
 * together: it is set when a message is accepted and cleared by `Show` or `OnDisable`.
 */
#include "session/feedback/feedback_message.h"

#include <algorithm>
#include <cctype>

#include "core/registry/global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri {

std::string MessageKey(const std::string& message) {
  std::string key = message;
  for (char& c : key) {
    // `toupper` is undefined for negative values, hence the cast through `unsigned char`. "Keep
    // going" becomes "KEEP_GOING".
    c = c == ' ' ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return key;
}

void FeedbackMessage::Awake() {
  messageDisplayTime = 4;
  if (!label) {
    if (auto* text = gameObject.GetComponentInChildren<engine::Text>(true)) label = *text;
  }
  initVal = glm::vec3(0.007f);
  transform.SetLocalScale(tweenInVal);
  if (!events) {
    if (auto* global = Global::Get<GlobalEvents>()) events = *global;
  }
  if (auto* source = events.Get()) {
    listener_ = source->OnDisplayMessage.Add(*this, &FeedbackMessage::DisplayMessage);
  }
  gameObject.SetActive(false);
}

void FeedbackMessage::OnDestroy() {
  if (auto* source = events.Get(); source && listener_) source->OnDisplayMessage.Remove(listener_);
  listener_ = 0;
}

void FeedbackMessage::OnDisable() {
  // Hidden mid-message (a scene change): the next message may show.
  isBusy = false;
}

void FeedbackMessage::DisplayMessage(const std::string& message, MessagePosition position) {
  auto* factory = *Kordo::MoveCueFactoryKordo::instance;
  if (!factory || !factory->isTutorial() || isBusy) return;
  // A message for `BOTH` passes at every popup; otherwise the position must match this one's.
  if (position != MessagePosition::BOTH && position != messagePosition) return;
  isBusy = true;
  std::string shown = message;
  if (auto* localisation = *Localisation::LocalisationManager::instance) {
    // The original message doubles as the fallback text, and is shown as it stands when there is
    // no localisation manager.
    shown = localisation->GetLocalisedString(MessageKey(message), message, "FeedbackMessage");
  }
  if (auto* text = label.Get()) text->SetText(shown);
  // The object is hidden between messages, so it is activated before its routine starts.
  gameObject.SetActive(true);
  transform.SetLocalScale(initVal);
  StartRoutine(Show());
}

engine::Routine FeedbackMessage::Scale(glm::vec3 from, glm::vec3 to, engine::Ease ease) {
  double t = 0;
  while (t < tweenTime) {
    co_await engine::NextFrame();
    t += engine::Time().deltaTime;
    // The share of time is capped at 1, so the last step ends the easing exactly: with a
    // `tweenTime` of 1.25, a `t` of 1.26 still evaluates at 1.
    const float u = engine::Evaluate(ease, static_cast<float>(std::min(1.0, t / tweenTime)));
    transform.SetLocalScale(from + (to - from) * u);
  }
}

engine::Routine FeedbackMessage::Show() {
  co_await Scale(initVal, tweenInVal, tweenInEasing);
  co_await engine::Seconds(messageDisplayTime);
  co_await Scale(tweenInVal, initVal, tweenOutEasing);
  isBusy = false;
  gameObject.SetActive(false);
}

}  // namespace Zentri
