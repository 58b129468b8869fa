// The statistics panel's activity page: calories and hours per day over three weeks, the hours
// of this week and the weight, on charts made afresh each time the page shows.
#pragma once

namespace engine {
class Transform;
}

namespace Kit {

inline constexpr const char* kActivityPanel = "Panel_ACTIVITY";

void BuildActivityPanel(engine::Transform* parent);

}  // namespace Kit
