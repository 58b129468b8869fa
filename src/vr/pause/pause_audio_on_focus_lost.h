// Holds one sound still while the system has taken the controllers for its own menu, and lets it
// play on when the game has them back: the first audio source on its object or below it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "platform/vr/vr_event.h"

namespace engine {
class AudioSource;
}

namespace Vorta {

class PauseAudioOnFocusLost : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> _audioSource;

  void OnEnable() override;

 private:
  void OnVrEvent(platform::VrEvent event);
  bool subscribed_ = false;
};

}  // namespace Vorta
