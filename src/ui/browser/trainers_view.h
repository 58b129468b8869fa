// The trainers and their classes: a strip of trainer cards, four at a time, and below it the
// classes of the trainer last chosen, a row each, stepped up and down a row at a time. A row
// makes its class the one to play next, as a class tile does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <glm/vec3.hpp>

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Zentri {
class GameObjectPrototype;
class MenuScrollContainer;
class ScrollRectSingle;
}  // namespace Zentri

namespace Zentri::WorkoutDefinition {
class WorkoutPlaylist;
}

namespace Zentri::Kordo::UI {

class InstructorCards;

/// Every trainer who leads a class, in the order their first class comes.
std::vector<std::string> TrainerNames(const std::vector<WorkoutDefinition::WorkoutPlaylist*>& list);
/// The classes of one trainer, in catalogue order.
std::vector<WorkoutDefinition::WorkoutPlaylist*> ClassesBy(
    const std::vector<WorkoutDefinition::WorkoutPlaylist*>& list, const std::string& trainer);

/// One trainer's card: the button, the picture, the name, the count of classes, and the mark it
/// shows while its trainer's classes are listed.
class TrainerCard : public engine::Component {
 public:
  engine::Ref<engine::GameObject> chosenMark;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> picture;
  engine::Ref<engine::Text> name;
  engine::Ref<engine::Text> classes;
  /// The trainer's initials over the picture.
  engine::Ref<engine::Text> monogram;
};

class TrainersView : public engine::Component {
 public:
  /// The hidden card cloned for each trainer, the first child of the strip's content.
  engine::Ref<GameObjectPrototype> cardPrototype;
  engine::Ref<InstructorCards> cards;
  /// The rows of the chosen trainer's classes, cloned from `rowPrototype`; each carries a
  /// WorkoutButton.
  engine::Ref<MenuScrollContainer> rows;
  engine::Ref<GameObjectPrototype> rowPrototype;
  engine::Ref<ScrollRectSingle> scroll;
  engine::Ref<engine::Button> up;
  engine::Ref<engine::Button> down;
  engine::Ref<engine::Text> heading;
  /// Says why there is no trainer to show.
  engine::Ref<engine::Text> emptyText;
  /// The rows the list's window shows at once.
  int visibleRows = 4;
  /// "Classes by {0}" in the player's language, "{0} classes", and the count of a trainer with
  /// one class; read again each time the view shows, so its scene may change them in between.
  std::string headingFormat = "{0}";
  std::string countFormat = "{0}";
  std::string countOneFormat = "{0}";

  void ShowTrainer(const std::string& trainer);
  const std::string& Trainer() const { return trainer_; }

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine Build();
  void MakeCards();
  /// The words made of the formats: each card's count and the heading.
  void Relabel();

  struct Made {
    engine::Ref<TrainerCard> card;
    std::string trainer;
    std::size_t classes = 0;
  };
  std::vector<Made> cards_;
  std::string trainer_;
  bool built_ = false;
  bool waiting_ = false;
  /// Where the list's content stands at its top.
  glm::vec3 listTop_{0};
};

}  // namespace Zentri::Kordo::UI
