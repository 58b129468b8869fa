// The cue colour choice of the settings panel: one button for each swatch of the library, its
// two halves painted in the swatch's left and right hand colours, the profile's choice switched
// on. Choosing another keeps it in the profile and recolours the cues at once.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Zentri::Kordo {

class ColourSwatchView : public engine::Component {
 public:
  /// The hidden button the list is cloned from: a descendant named "TogglePrototype".
  static constexpr const char* kPrototype = "TogglePrototype";

  /// Stores the swatch in the profile, marks the account changed and recolours the cues.
  void SelectSwatch(const std::string& swatchName);
  /// Switches on the button of the profile's swatch and off the others.
  void ShowChoice();

  /// Names each swatch in the current language.
  void Relabel();

  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine Build();
  bool built_ = false;
};

class ColourSwatchButton : public engine::Component {
 public:
  std::string swatchName;
  engine::Ref<ColourSwatchView> parentView;

  /// The toggle's value change: acts only when switched on and on another swatch than the
  /// profile's.
  void OnClick();
};

/// Keeps the cues in the current profile's colours: applies its swatch whenever the profile
/// changes.
class CueColoursFollowProfile : public engine::Component {
 public:
  void Awake() override;
  static void Apply();
};

/// The profile's stored swatch name, or empty without a profile.
std::string ProfileSwatch();

}  // namespace Zentri::Kordo
