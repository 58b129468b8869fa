// The activity page's columns: while the panel shows, one live copy of each column template
// stands in its template's place, so every chart in it is made and filled afresh each time.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace Zentri::Kordo::UI {

class UserStatsPanel : public engine::Component {
 public:
  /// The templates, kept inactive.
  std::vector<engine::Ref<engine::GameObject>> column;

  void OnEnable() override;
  void OnDisable() override;

  const std::vector<engine::Ref<engine::GameObject>>& Copies() const { return copies_; }

 private:
  std::vector<engine::Ref<engine::GameObject>> copies_;
};

}  // namespace Zentri::Kordo::UI
