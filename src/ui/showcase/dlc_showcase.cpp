/*
 * Brings the installed packs into a row of tiles and fills the store view from the tile chosen.
 * DLCPackController waits for the packages, orders them, hands them to PanelDLC and then sets
 * isDlcReady, which UIStore waits for before it subscribes. A choice travels as onDlcPackSelected,
 * from a pressed tile or from UIStore's default, to PopulateStore, which fills the class tiles and
 * moves the highlight. StoreDisableView works apart from these, on the network event alone.
 */
#include "ui/showcase/dlc_showcase.h"

#include "ui/browser/instructor_cards.h"

#include <cmath>

#include "content/workouts/workout_definition_manager.h"
#include "core/constants/constants.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/analytics/analytics_events.h"
#include "services/analytics/analytics_manager.h"
#include "services/localisation/localisation_manager.h"

namespace Zentri::Showcase {

using DLC::DLCFileReference;

std::vector<DLCFileReference> ShowcaseOrder(const std::vector<DLCFileReference>& all) {
  if (all.empty()) return {};
  std::vector<DLCFileReference> further(all.begin() + 1, all.end());
  // The indices count after the first pack is dropped: A, B, C, D becomes B, D, C, while A, B, C
  // leaves only B, C and nothing is swapped.
  if (further.size() >= 3) std::swap(further[1], further[2]);
  return further;
}

std::string ClassLength(double seconds, const std::string& suffix) {
  // 1790 seconds is 29.8 minutes and reads as 30; 29 seconds rounds to 0, so no number is shown.
  const long minutes = std::lround(seconds / 60);
  return (minutes == 0 ? std::string() : std::to_string(minutes)) + suffix;
}

std::string CatalogueName(const std::string& workoutId) {
  if (workoutId.find('_') == std::string::npos) return workoutId;
  std::string name = workoutId;
  for (auto& c : name) {
    if (c == '_') c = '\'';
  }
  return name;
}

namespace {

template <class T>
void Show(const engine::Ref<T>& part, bool shown) {
  if (auto* p = part.Get()) p->gameObject.SetActive(shown);
}

}  // namespace

void DLCPackController::Awake() {
  Instance = this;
}

void DLCPackController::OnDestroy() {
  // Only the registered controller clears the pointer, so an older one destroyed late does not
  // remove its successor.
  if (*Instance == this) Instance = nullptr;
}

void DLCPackController::Start() {
  StartRoutine(Fill(false));
}

void DLCPackController::InitialiseDlc() {
  StartRoutine(Fill(false));
}

void DLCPackController::Retry() {
  StartRoutine(Fill(true));
}

// A retry leaves isDlcReady as it stands and shows the list already ordered, if there is one. A
// first fill, or a retry with nothing to show, asks the manager.
engine::Routine DLCPackController::Fill(bool again) {
  if (!again) isDlcReady = false;
  co_await engine::Until([] {
    auto* packages = *DLC::DLCManager::instance;
    return packages && packages->initialised;
  });
  if (!again || swappedList.empty()) {
    dlcList = (*DLC::DLCManager::instance)->GetDLCList();
    // An empty list ends the routine before the flag is set, so a UIStore still waiting goes on
    // waiting for a later fill.
    if (dlcList.empty()) co_return;
    swappedList = ShowcaseOrder(dlcList);
  }
  if (auto* panel = panelDLC.Get()) panel->PopulateDlCs(swappedList);
  // Set after the panel is filled, because UIStore chooses the first tile once it sees the flag,
  // and that tile must already hold its package.
  isDlcReady = true;
}

void PanelDLC::PopulateDlCs(const std::vector<DLCFileReference>& list) {
  for (std::size_t i = 0; i < dlcTiles.size(); ++i) {
    // Tiles past the end of the list get null: with two packs and four tiles, the last two show as
    // coming soon.
    if (auto* tile = dlcTiles[i].Get()) tile->Init(i < list.size() ? &list[i] : nullptr);
  }
}

void PanelDLC::Navigate(const engine::Button& pressed) {
  for (const auto& ref : dlcTiles) {
    // The tile is matched by its object, so a tile's button has to sit on the same object as the
    // tile.
    if (auto* tile = ref.Get()) tile->Navigate(&tile->gameObject == &pressed.gameObject);
  }
}

void PanelDLC::ResetButton() {
  for (const auto& ref : dlcTiles) {
    if (auto* tile = ref.Get()) tile->Navigate(false);
  }
}

void DlcTile::Init(const DLCFileReference* reference) {
  if (!reference) {
    TurnOffWhenDataNull(true);
    if (auto* i = image.Get()) i->SetEnabled(false);
    if (auto* b = button.Get()) b->SetInteractable(false);
    accessible = false;
    return;
  }
  accessible = true;
  if (auto* i = image.Get()) i->SetEnabled(true);
  // The tile keeps a package of its own, since the reference points into the caller's list.
  dlcPackage = reference->dlcPackage;
  if (auto* t = packTitle.Get()) {
    std::string upper = dlcPackage.displayName;
    for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    t->SetText(upper);
  }
  Show(packTitle, true);
  if (auto* soon = comingSoon.Get()) soon->SetActive(false);
  if (auto* b = button.Get()) b->SetInteractable(true);
}

void DlcTile::TurnOffWhenDataNull(bool enableComingSoonGraphic) {
  Show(packTitle, false);
  if (auto* soon = comingSoon.Get()) soon->SetActive(enableComingSoonGraphic);
}

void DlcTile::OnSelectedDLCPack() {
  if (!accessible) return;
  Analytics::AnalyticsEventShopClicked event;
  event.packName = dlcPackage.packageName;
  Analytics::AnalyticsManager::PostEvent("DLC pack selected", event);
  if (auto* controller = *DLCPackController::Instance) {
    controller->onDlcPackSelected.Invoke(*this, tileId);
  }
}

void DlcTile::Navigate(bool imageEnable) {
  if (!accessible) return;
  // The highlighted tile's button is switched off, so it cannot be pressed again while it is the
  // one chosen.
  if (auto* b = button.Get()) b->SetInteractable(!imageEnable);
  if (auto* stroke = hoverStroke.Get()) stroke->SetEnabled(imageEnable);
}

void WorkoutTile::Init(const DLC::PackageWorkout* workout) {
  const auto showAll = [this](bool shown) {
    Show(className, shown);
    Show(duration, shown);
    Show(instructor, shown);
    Show(InstructorImage, shown);
  };
  if (!workout) {
    showAll(false);
    return;
  }
  auto* catalogue = *WorkoutDefinition::WorkoutDefinitionManager::instance;
  auto* found =
      catalogue ? catalogue->GetWorkoutByIDOrName(CatalogueName(workout->workoutID)) : nullptr;
  if (!found || !found->definition) return;
  const auto& info = *found->definition;
  // The tile is reused from pack to pack, so parts hidden for an earlier, shorter pack are shown
  // again.
  showAll(true);
  if (auto* t = duration.Get()) {
    auto* strings = *Localisation::LocalisationManager::instance;
    const std::string suffix = "M CLASS";
    // The suffix serves twice, as the source text for the lookup and as the answer when there is
    // no localisation manager.
    t->SetText(ClassLength(
        info.duration,
        strings ? strings->GetLocalisedString("SHOWCASE_CLASSLENGTH", suffix) : suffix));
  }
  if (auto* t = className.Get()) t->SetText(info.workoutName);
  if (auto* t = instructor.Get()) t->SetText(info.authorName);
  auto* cards = instructorCards.Get();
  auto* picture = InstructorImage.Get();
  if (cards && picture) picture->SetTexture(cards->SetInstructorImageByName(info.authorName));
}

void UIStore::Start() {
  StartRoutine(Connect());
}

void UIStore::OnEnable() {
  // Until Connect has finished there are no tiles to choose from; Connect makes the first choice
  // itself, and later openings make it here.
  if (connected_) SetDefaultDlcTile();
}

engine::Routine UIStore::Connect() {
  co_await engine::Until([] {
    auto* controller = *DLCPackController::Instance;
    return controller && controller->isDlcReady;
  });
  auto* controller = *DLCPackController::Instance;
  // The subscription must come before SetDefaultDlcTile, which raises this very event to fill the
  // store.
  controller->onDlcPackSelected.Add(*this, &UIStore::PopulateStore);
  if (auto* panel = controller->panelDLC.Get()) newDlcTiles = panel->dlcTiles;
  connected_ = true;
  SetDefaultDlcTile();
}

void UIStore::PopulateStore(DlcTile& tile, int index) {
  const auto& pack = tile.dlcPackage;
  if (auto* t = packTitle.Get()) t->SetText(pack.displayName);
  for (std::size_t i = 0; i < workoutTiles.size(); ++i) {
    if (auto* w = workoutTiles[i].Get()) {
      w->Init(i < pack.workoutList.size() ? &pack.workoutList[i] : nullptr);
    }
  }
  for (std::size_t i = 0; i < packImages.size(); ++i) {
    // The index is the tile's tileId, so pictures and texts must be listed in that order. An index
    // with no entry hides them all.
    if (auto* o = packImages[i].Get()) o->SetActive(static_cast<int>(i) == index);
  }
  for (std::size_t i = 0; i < storeTexts.size(); ++i) {
    if (auto* o = storeTexts[i].Get()) o->SetActive(static_cast<int>(i) == index);
  }
  if (auto* controller = *DLCPackController::Instance) {
    if (auto* panel = controller->panelDLC.Get()) {
      // Highlighting from here covers the default choice as well as a pressed tile.
      if (auto* b = tile.button.Get()) panel->Navigate(*b);
    }
  }
}

void UIStore::SetDefaultDlcTile() {
  auto* controller = *DLCPackController::Instance;
  if (!controller || !controller->isDlcReady || newDlcTiles.empty()) return;
  if (auto* first = newDlcTiles.front().Get()) {
    // The event is raised directly, not through OnSelectedDLCPack, so a default choice posts no
    // shop click.
    controller->onDlcPackSelected.Invoke(*first, first->tileId);
  }
}

void StoreDisableView::Start() {
  // The event tells only of changes, so the state at the start is read here and shown at once,
  // without the settling delay.
  auto* constants = *Constants::instance;
  disconnectedFlag = constants && constants->networkDisconnected;
  if (auto* panel = disabledPanel.Get()) panel->SetActive(disconnectedFlag);
  Constants::onNetworkAvailibilityChange->Add(*this, &StoreDisableView::OnNetworkChanged);
}

void StoreDisableView::OnNetworkChanged(bool disconnected) {
  disconnectedFlag = disconnected;
  // Each change starts the count again, so a short drop never shows: offline at frame 0 and back
  // at frame 50 gives one update near frame 170, with the panel off.
  setCounter = kSettleFrames;
}

void StoreDisableView::Update() {
  if (setCounter <= 0) return;
  // The panel is touched only on the step from 1 to 0; after that the counter rests and Update
  // returns early.
  if (--setCounter == 0) {
    if (auto* panel = disabledPanel.Get()) panel->SetActive(disconnectedFlag);
  }
}

}  // namespace Zentri::Showcase
