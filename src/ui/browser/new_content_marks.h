// The marks that tell a player there are classes they have not played yet: a label that counts
// them ("3 NEW") and a tag that shows while there is any. The classes marked new are kept in the
// player's profile, and a class loses its mark once it has been played.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zentri::Kordo::UI {

/// How many classes of the catalogue are marked new; none before the marks are known.
int NewClassCount();

/// Puts the number of new classes in front of its label's text; hides itself when there are none.
class NewWorkoutLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  /// The word after the count in the player's language, by its key; without a key it is the
  /// label's text as the scene left it.
  std::string wordKey;
  /// The whole text with the count as `{0}`, by its key, where the word agrees with the count:
  /// the key for many, and the key with `_ONE` after it for one. The word is the fallback.
  std::string countKey;

  /// The count of the last look; -1 before the classes and their marks are known.
  int Count() const { return count_; }

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  engine::Routine CountWhenLoaded();
  void Show();
  void TakeWord();

  std::string sceneWord_;
  std::string word_;
  int count_ = -1;
  engine::ListenerId listener_ = 0;
};

/// Shows its texts and images while any class is marked new, and hides them when none is; it
/// stays as the scene left it until the marks are known.
class NewContentTag : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Text>> texts;
  std::vector<engine::Ref<engine::Image>> images;

  void CheckForNewWorkouts();
  static bool IsAnyNewDlcWorkout();
  static void ShowNewContentTag(const std::vector<engine::Ref<engine::Text>>& texts,
                                const std::vector<engine::Ref<engine::Image>>& images, bool b);

  void OnEnable() override;
  void Update() override;

 private:
  bool checked_ = false;
};

}  // namespace Zentri::Kordo::UI
