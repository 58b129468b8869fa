// "Panel_TRAINERS": the trainers who lead the classes, four cards at a time, and the classes of
// the trainer chosen, a row each; a row starts its class as a class tile does.
#pragma once

namespace engine {
class Transform;
}

namespace Zentri::Kordo::UI {
class TrainersView;
}

namespace Kit {

inline constexpr const char* kTrainersPanel = "Panel_TRAINERS";

Zentri::Kordo::UI::TrainersView& BuildTrainersPanel(engine::Transform* parent);

}  // namespace Kit
