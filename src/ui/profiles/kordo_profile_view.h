// The profile panel of the main menu: shows the current profile's name, picture and body data,
// lists every profile of the account to switch to, makes new ones, renames and deletes them.
// Every edit goes straight into the current profile and marks the account for saving; the file
// is written at the next save point.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"
#include "ui/profiles/profile_rules.h"

namespace engine {
class Button;
class Image;
class Text;
class Texture;
class Toggle;
}  // namespace engine

namespace Zentri::Profiles {

class Profile;

/// The pictures a profile other than the platform user's own can carry, set in the scene.
class IconLibrary : public engine::Component {
 public:
  static inline engine::Static<IconLibrary*> instance;
  std::vector<engine::Ref<engine::Texture>> icons;

  /// The picture for a profile's icon id; the first when the id is outside the library.
  engine::Ref<engine::Texture> Icon(std::int32_t iconId) const;

  void Awake() override;
  void OnDestroy() override;
};

/// The picture a profile shows: the platform picture for the platform user's own profile (null
/// while there is none), else its library icon.
engine::Ref<engine::Texture> ProfilePicture(const Profile& profile);

class KordoProfileView : public engine::Component {
 public:
  ProfileLimits limits;

  engine::Ref<engine::Image> profileIcon;
  engine::Ref<engine::Toggle> maleToggle;
  engine::Ref<engine::Toggle> femaleToggle;
  engine::Ref<engine::Button> nameButton;
  engine::Ref<engine::Text> nameField;
  engine::Ref<engine::Button> newProfileButton;
  /// The hidden profile button the list copies.
  engine::Ref<engine::GameObject> profilePrototype;
  engine::Ref<engine::GameObject> deletePanel;
  /// The row of pictures to choose from; the platform user's own profile wears its platform
  /// picture and has none.
  engine::Ref<engine::GameObject> iconChooser;
  engine::Ref<engine::Text> goalCalsValue;
  engine::Ref<engine::Text> kgValue;
  engine::Ref<engine::Text> lbsValue;
  engine::Ref<engine::Text> ageValue;
  engine::Ref<engine::Text> weightButtonText;
  /// In profile order.
  std::vector<engine::Ref<engine::GameObject>> profileButtons;
  /// Seconds until "profile_changed" is posted; at or below 0 when none is pending.
  float profileAnalyticTimer = -1;

  void OnSetMale();
  void OnSetFemale();
  void OnWeightIncreased() { StepWeightBy(true); }
  void OnWeightDecreased() { StepWeightBy(false); }
  void OnWeightUnitChanged();
  void OnGoalIncreased() { StepGoal(true); }
  void OnGoalDecreased() { StepGoal(false); }
  void OnAgeIncreased() { StepAge(true); }
  void OnAgeDecreased() { StepAge(false); }
  /// Opens the keyboard on the profile's name.
  void OnClickName();
  void OnEditNameComplete(const std::string& editedName);
  void OnCreateProfile();
  /// Raised once a new profile is made and current, for the first-run flow to greet it.
  static inline engine::Static<engine::Event<>> onProfileCreated;
  /// Asks first; only the answer "delete" removes the profile.
  void OnDeleteProfile();
  void OnConfirmDeleteProfile();
  void OnSelectProfile(const std::string& profileId);
  void OnSelectIcon(std::int32_t iconId);
  void OnLanguageChange();

  /// Rebuilds the list of profiles and shows the current one; nothing without an account.
  void UpdateUI();
  void SendAnalytics();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StepWeightBy(bool up);
  void StepGoal(bool up);
  void StepAge(bool up);
  void RebuildList();
  void RefreshProfileData();
  void Edited(bool reported);

  engine::ListenerId localeListener_ = 0;
  engine::ListenerId profileListener_ = 0;
  engine::ListenerId keyboardListener_ = 0;
};

/// One tile of the picture chooser.
class IconSelection : public engine::Component {
 public:
  engine::Ref<KordoProfileView> view;
  engine::Ref<engine::Image> icon;
  std::int32_t index = 0;

  void Set(std::int32_t iconIndex);
  void OnClick();
};

/// One button of the profile list: shows a profile's name and picture and selects it.
class KordoSelectProfileButton : public engine::Component {
 public:
  /// Kept by id: the account's list moves its profiles as they come and go.
  std::string profileId;
  engine::Ref<KordoProfileView> view;
  engine::Ref<engine::Text> label;
  engine::Ref<engine::Image> picture;
  /// The accent bar of the current profile.
  engine::Ref<engine::GameObject> currentMark;

  void Set(const Profile& profile, bool current);
  void OnClick();
};

}  // namespace Zentri::Profiles
