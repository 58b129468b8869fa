// The news panel, and the news button of the home panel that lights up when the news is new.
// Both exist only when the settings name a news service.
#pragma once

namespace engine {
class Transform;
}

namespace Kit {

inline constexpr const char* kNewsPanel = "Panel_NEWS";

void BuildNewsPanel(engine::Transform* menu);

}  // namespace Kit
