// The views before training on the player's own music: a summary of the chosen playlist (its
// name, songs, the first song's tempo and waveform, or why it cannot be played), the intensity
// slider that the profile keeps, and an image that shows a generated picture.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace engine {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace Zentri {
class ChildSwitch;
}

namespace Zentri::WorkoutDefinition {
class TrackDefinition;
}

namespace Zentri::Kordo::UI {

class BpmView;
class GeneratedTexture;
class WaveformTexture;

/// "Playlist: Morning containing 3 songs", in the player's language ("1 song" for one).
std::string PlaylistSummary(const std::string& name, int songs);

class TrainingPreprocessView : public engine::Component {
 public:
  static constexpr const char* kErrorEvent = "TrainingMusicPreprocessError";
  /// The last view enabled; the event hub's link shows errors on it.
  static inline engine::Static<TrainingPreprocessView*> instance{nullptr};

  /// Shows its child "Ok" or its child "Error".
  engine::Ref<ChildSwitch> _errorSwitch;
  engine::Ref<BpmView> _bpmView;
  engine::Ref<engine::Text> _errorLabel;
  engine::Ref<engine::Text> _trackNameLabel;
  engine::Ref<engine::GameObject> _advanceButton;
  /// Draws the first song's waveform; may be empty.
  engine::Ref<WaveformTexture> waveform;

  /// Posts "TrainingMusicPreprocessError" with the message.
  static void OnError(const std::string& msg);
  /// Shows which song is being analysed.
  void OnSongTrackingStarted(const std::string& originalFileName);
  /// Shows the error in place of the summary, and offers no way on.
  void DisplayError(const std::string& msg);

  void OnEnable() override;
  /// A player who goes back lets go of the first song's samples; one who goes on keeps them.
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine DrawFirstSong();

  /// The song whose waveform the panel loaded, until the player leaves it for good.
  std::shared_ptr<Zentri::WorkoutDefinition::TrackDefinition> drawn_;
};

class TrainingDifficultyView : public engine::Component {
 public:
  engine::Ref<engine::Slider> _Slider;
  engine::Ref<engine::Text> _valueLabel;

  void DisplayValue();
  /// The slider's choice becomes the profile's training intensity.
  void UpdateValue();

  void OnEnable() override;
};

/// Shows a generated picture on the image of its own object whenever one is made.
class EnergyImage : public engine::Component {
 public:
  engine::Ref<engine::Image> _image;
  engine::Ref<GeneratedTexture> _generatedTexture;

  void UpdateView();
  void Awake() override;
};

}  // namespace Zentri::Kordo::UI
