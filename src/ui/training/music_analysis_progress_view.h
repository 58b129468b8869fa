// Shows how far the analysis of the player's song has come: the song, what the analysis is
// doing, a bar and the whole per cent (0.999 reads 99%, only the end reads 100%).
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Zentri::WorkoutDefinition {
class MusicAnalysisProgress;
}

namespace Zentri::Kordo::UI {

/// "45%" for 0.455: the whole per cent, cut down.
std::string ProgressPercentText(float value);

class MusicAnalysisProgressView : public engine::Component {
 public:
  engine::Ref<engine::Text> _infoLabel;
  engine::Ref<engine::Text> _valueLabel;
  engine::Ref<engine::Image> _slider;

  void DisplayValue(WorkoutDefinition::MusicAnalysisProgress& progress);

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ListenerId listener_ = 0;
};

}  // namespace Zentri::Kordo::UI
