// The class browser panel of the main menu, "Panel_CLASSES": tabs for the categories, a page of
// class tiles, the pager, and an empty list that says why.
#pragma once

namespace engine {
class Transform;
}

namespace Zentri::Kordo::UI {
class WorkoutCategoryDetailsView;
}

namespace Kit {

inline constexpr const char* kClassBrowserPanel = "Panel_CLASSES";

Zentri::Kordo::UI::WorkoutCategoryDetailsView& BuildClassBrowser(engine::Transform* parent);

}  // namespace Kit
