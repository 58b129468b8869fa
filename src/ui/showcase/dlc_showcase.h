// The pack showcase: a row of tiles for the content packs beyond the main one and, for the tile
// chosen, the pack's title, a picture and a text for that tile's place, and a tile for each of
// its classes (name, length, trainer). An overlay covers it while the device is offline.
#pragma once

#include <string>
#include <vector>

#include "content/packages/dlc_manager.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Zentri::Kordo::UI {
class InstructorCards;
}

namespace Zentri::Showcase {

/// The packs in showcase order: all but the first (the main package), with the second and the
/// third of them trading places.
std::vector<DLC::DLCFileReference> ShowcaseOrder(const std::vector<DLC::DLCFileReference>& all);
/// A class's length as its tile reads it: whole minutes rounded, then `suffix` ("30M CLASS");
/// a class of no length reads the suffix alone.
std::string ClassLength(double seconds, const std::string& suffix = "M CLASS");
/// The catalogue name a pack's class id stands for: "_" stands for an apostrophe.
std::string CatalogueName(const std::string& workoutId);

class DlcTile;

class IButtonNavigation {
 public:
  virtual ~IButtonNavigation() = default;
  virtual void Navigate(bool imageEnable) = 0;
};

class DLCPackController : public engine::Component {
 public:
  engine::Event<DlcTile&, int> onDlcPackSelected;
  bool isDlcReady = false;
  std::vector<DLC::DLCFileReference> dlcList;
  std::vector<DLC::DLCFileReference> swappedList;
  engine::Ref<class PanelDLC> panelDLC;

  static inline engine::Static<DLCPackController*> Instance;

  void InitialiseDlc();
  void Retry();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Fill(bool again);
};

class PanelDLC : public engine::Component {
 public:
  std::vector<engine::Ref<DlcTile>> dlcTiles;

  void PopulateDlCs(const std::vector<DLC::DLCFileReference>& list);
  /// Highlights the tile of `button`'s object and un-highlights the others.
  void Navigate(const engine::Button& button);
  void ResetButton();
};

class DlcTile : public engine::Component, public IButtonNavigation {
 public:
  int tileId = 0;
  engine::Ref<engine::Text> packTitle;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Image> image;
  engine::Ref<engine::Image> hoverStroke;
  engine::Ref<engine::GameObject> comingSoon;
  bool accessible = false;
  DLC::DLCPackage dlcPackage;

  void Init(const DLC::DLCFileReference* reference);
  void TurnOffWhenDataNull(bool enableComingSoonGraphic);
  void OnSelectedDLCPack();
  void Navigate(bool imageEnable) override;
};

class WorkoutTile : public engine::Component {
 public:
  engine::Ref<engine::Text> className;
  engine::Ref<engine::Text> duration;
  engine::Ref<engine::Text> instructor;
  engine::Ref<engine::Image> InstructorImage;
  /// Where the trainer's picture comes from; without it the picture keeps what it shows.
  engine::Ref<Zentri::Kordo::UI::InstructorCards> instructorCards;

  /// Shows one class of the pack, or hides the tile's parts without one; a class the catalogue
  /// lacks leaves the tile as it was.
  void Init(const DLC::PackageWorkout* workout);
};

class UIStore : public engine::Component {
 public:
  engine::Ref<engine::Text> packTitle;
  std::vector<engine::Ref<engine::GameObject>> packImages;
  std::vector<engine::Ref<engine::GameObject>> storeTexts;
  std::vector<engine::Ref<WorkoutTile>> workoutTiles;
  std::vector<engine::Ref<DlcTile>> newDlcTiles;

  void PopulateStore(DlcTile& tile, int index);
  /// Chooses the first tile once the packs are in.
  void SetDefaultDlcTile();

  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine Connect();
  bool connected_ = false;
};

/// Covers the showcase while offline, 120 frames after the last change of the network.
class StoreDisableView : public engine::Component {
 public:
  static constexpr int kSettleFrames = 120;
  engine::Ref<engine::GameObject> disabledPanel;
  bool disconnectedFlag = false;
  int setCounter = 0;

  void OnNetworkChanged(bool disconnected);

  void Start() override;
  void Update() override;
};

}  // namespace Zentri::Showcase
