/*
 * Subscribes once to the headset's notifications, looks the source up again at each enabling, and
 * pauses or resumes it as input focus goes and comes.
 */
#include "vr/pause/pause_audio_on_focus_lost.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "vr/platform/vr_host.h"

namespace Vorta {

void PauseAudioOnFocusLost::OnEnable() {
  // OnEnable can run many times; without the flag each enabling would add the handler again.
  if (!subscribed_) {
    subscribed_ = true;
    engine::World::Current().GetService<VrHost>().onVrEvent.Add(*this,
                                                                &PauseAudioOnFocusLost::OnVrEvent);
  }
  const auto sources = gameObject.GetComponentsInChildren<engine::AudioSource>(true);
  // When the search finds nothing, a source that was set earlier stays in place.
  if (!sources.empty()) _audioSource = engine::Ref<engine::AudioSource>(sources.front());
}

void PauseAudioOnFocusLost::OnVrEvent(platform::VrEvent event) {
  auto* source = _audioSource.Get();
  if (!source) return;
  if (event == platform::VrEvent::InputFocusLost) source->Pause();
  if (event == platform::VrEvent::InputFocusGained) source->UnPause();
}

}  // namespace Vorta
