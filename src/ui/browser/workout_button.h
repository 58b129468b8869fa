// One class tile of every class list: the class's name, its trainer's line and monogram, its
// minutes, the player's best hit rates in it, and a flag while the class is new. Clicking it
// makes the class the one to play next.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Texture;
}  // namespace engine

namespace Zentri::WorkoutDefinition {
class WorkoutPlaylist;
}

namespace Zentri::Kordo::UI {

/// The trainer's monogram: the first letters of the first and the last word of the name,
/// upper-cased ("Mara Quint" gives "MQ", "Cher" gives "C").
std::string Monogram(const std::string& authorName);

class WorkoutButton : public engine::Component {
 public:
  engine::Ref<engine::Text> _workoutNameLabel;
  engine::Ref<engine::Text> _instructorLabel;
  engine::Ref<engine::Text> _timeLabel;
  /// The trainer's picture, and the disc with their monogram on it.
  engine::Ref<engine::Image> _instructorImage;
  engine::Ref<engine::Text> _instructorMonogram;
  /// The picture of a trainer by name; every name has one.
  std::function<engine::Ref<engine::Texture>(const std::string& authorName)> instructorPicture;
  engine::Ref<engine::GameObject> flagAsNew;
  engine::Ref<engine::GameObject> gradient;
  engine::Ref<engine::Text> flagNewTitle;
  /// The button that picks the class. It is wired when the tile wakes, so that a tile cloned
  /// from a template picks its own class too (a clone's events start empty).
  engine::Ref<engine::Button> button;
  /// What a press does once the class is current: the scene opens the environment panel.
  std::function<void()> afterClick;

  /// The class shown; the catalogue owns it.
  WorkoutDefinition::WorkoutPlaylist* workout() const { return workout_; }
  void Set(WorkoutDefinition::WorkoutPlaylist* workoutPlaylist);

  /// Makes the class the current workout and names its prepare state as the next state; the
  /// button's navigation then opens the environment panel.
  void OnClick();

  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine Refresh();
  void ShowNew(bool isNew);

  WorkoutDefinition::WorkoutPlaylist* workout_ = nullptr;
};

}  // namespace Zentri::Kordo::UI
