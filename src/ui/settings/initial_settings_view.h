// The first-run flow: the menu opens on the home panel, and a boxer who has just been made (a
// profile that has never played) is greeted with the body data the calorie count needs before
// the menu goes on. Confirming keeps what was set.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "services/sound/sound_effect_id.h"

namespace engine {
class GameObject;
}

namespace Zentri {

class InitialSettingsView : public engine::Component {
 public:
  static constexpr const char* kHomePanel = "Panel_HOME";

  SoundEffects::SoundEffectId menuAppearSoundEffect =
      SoundEffects::SoundEffectId::Kordo_UIMenuAppear;
  /// The panel id of the body data view.
  std::string profileDetailsPanel;

  /// After a profile is picked: the body data for a profile that has never played, else home.
  void OnSelectProfile();
  /// The body data view's confirmation: marks the account changed and goes home.
  void SaveSettings();
  /// Plays the appear sound and shows the home panel.
  void SelectMainMenu();

  void Start() override;
  void Awake() override;
};

}  // namespace Zentri
