// The track form of the song editor: a track's title, tempo, first-beat delay and genres. A
// form whose tempo or delay is not a number it can use is refused whole, with a message, and
// changes nothing; a saved form writes the track's definition and tells the song editor.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/statics.h"

namespace engine {
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Zentri::WorkoutDefinition {
class TrackDefinition;
}

namespace Zentri::WorkoutEditor {

class TrackDataEditor : public engine::Component {
 public:
  static inline engine::Static<TrackDataEditor*> instance{nullptr};

  engine::Ref<engine::InputField> trackName;
  engine::Ref<engine::InputField> trackBPM;
  engine::Ref<engine::InputField> trackStartDelay;
  /// Says why the form was refused; empty otherwise.
  engine::Ref<engine::Text> message;
  engine::Ref<engine::Toggle> togglePop;
  engine::Ref<engine::Toggle> toggleRock;
  engine::Ref<engine::Toggle> toggleElectronic;
  engine::Ref<engine::Toggle> toggleHipHop;
  WorkoutDefinition::TrackDefinition* definition = nullptr;
  std::function<void()> onSaveEvent;

  void Awake() override;
  void OnDestroy() override;

  /// Opens the form on a track; `onSave` runs once a save went through.
  void Set(WorkoutDefinition::TrackDefinition& track, std::function<void()> onSave);
  /// Checks the form, then writes it into the track and its stored definition and closes.
  /// False, leaving the track as it was and the form open, when the form is refused.
  bool OnSave();
  void OnCancel();

 private:
  void Say(const std::string& key, const std::string& english);
};

}  // namespace Zentri::WorkoutEditor
