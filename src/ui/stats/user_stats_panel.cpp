/*
 * Makes a copy of each column template it can reach when enabled and destroys those copies when
 * disabled, with copies_ as the list of what to destroy.
 */
#include "ui/stats/user_stats_panel.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace Zentri::Kordo::UI {

void UserStatsPanel::OnEnable() {
  for (auto& ref : column) {
    auto* proto = ref.Get();
    if (!proto) continue;
    auto& copy = engine::World::Current().Instantiate(*proto, proto->transform.Parent());
    copy.name = proto->name + " (shown)";
    copy.SetActive(true);
    copies_.emplace_back(copy);
  }
}

void UserStatsPanel::OnDisable() {
  for (auto& ref : copies_) {
    if (auto* copy = ref.Get()) engine::World::Current().Destroy(*copy);
  }
  copies_.clear();
}

}  // namespace Zentri::Kordo::UI
