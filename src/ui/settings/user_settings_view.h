// The settings panel's own behaviour: its OK button leaves a section for the list of sections,
// or the panel itself when the list shows; and the song that plays, named on the panel while a
// session runs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Text;
}

namespace Zentri {

class UserSettingsView : public engine::Component {
 public:
  /// Whether a section of the panel shows rather than the list of sections.
  bool isInSubMenu = false;
  /// OK (or Back) inside a section: the scene shows the list of sections again.
  engine::Event<> SubMenuBackPressed;
  /// OK (or Back) on the list of sections: the scene leaves the panel.
  engine::Event<> BackPressed;
  engine::Ref<engine::Text> trackDisplaytext;

  void OnOkClicked();
  void SetIsInSubMenu(bool inSubMenu);
  /// The active game state's song, in capitals; nothing between songs and in the lobby.
  void SetTrackDescription();

  /// The panel opens on its list of sections, naming the song of the moment.
  void OnEnable() override;
};

}  // namespace Zentri
