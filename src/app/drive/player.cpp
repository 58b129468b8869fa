#include "app/drive/player.h"

#include "app/coming_cues.h"
#include "app/settings.h"

#include <chrono>
#include <thread>

#include <glm/gtc/quaternion.hpp>

#include "app/game_host.h"
#include "app/settings.h"
#include "core/constants/constants.h"
#include "core/fade/screen_fade.h"
#include "core/registry/global.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/base_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "platform/files/file_system.h"
#include "platform/image/png.h"
#include "platform/vr/scripted_runtime.h"
#include "platform/vr/standing_body.h"
#include "platform/vr/vr_controls.h"
#include "profiles/account/account_manager.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "scenes/scene_list.h"
#include "services/popups/dialogue_popup_manager.h"
#include "session/counters/hit_streak.h"
#include "session/counters/lives.h"
#include "session/counters/score.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "ui/menu/global_ui_settings.h"
#include "ui/menu/scroll_rect_snap.h"
#include "vr/rig/kordo_camera_rig.h"
#include "vr/startup/setup_manager_quest.h"

namespace kordo {
namespace {

using CueEvent = Zentri::Kordo::MoveCueControllerBase::MoveCueEvent;

constexpr int kShotWidth = 1280;
constexpr int kShotHeight = 720;
// Frames the laser is given to settle on a control before the trigger is pulled, and for which
// a button is held: a person's press lasts a few frames too.
constexpr int kAimFrames = 3;
constexpr int kPressFrames = 3;
// Frames a hand takes to reach out to something in the room.
constexpr int kReachFrames = 30;
// What a person gives a panel to open before reading it.
constexpr double kPanelSeconds = 0.5;
// How long a player waits for the class list to fill.
constexpr double kListSeconds = 30;
// The browser's tiles and the room picker's buttons, as the menus name them.
constexpr const char* kClassTile = "ClassTile";
constexpr const char* kRoomPrefix = "Environment ";
// The controls of the panel of the player's own music.
constexpr const char* kMyMusic = "TrainingButton";
constexpr const char* kNewPlaylist = "NewPlaylistButton";
constexpr const char* kAddTrack = "AddTrackButton";
constexpr const char* kFirstPick = "PickTrack 1";
constexpr const char* kTrain = "TrainingMusicPickedButton";
constexpr const char* kChooseRoom = "TrainingStartButton";
// The room picker's start button, by name: its words follow the mode it starts.
constexpr const char* kStartClass = "StartButton";
constexpr const char* kSurvivalTab = "Category Survival";
// How long the headset's own quit may take before the game is ended regardless.
constexpr double kQuitSeconds = 10;

double RealSeconds() {
  using Clock = std::chrono::steady_clock;
  return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

/// Whether any text on the control reads `text`: a tile shows its title among its figures.
bool Shows(const engine::GameObject& object, const std::string& text) {
  for (auto* label : object.GetComponentsInChildren<engine::Text>(false)) {
    if (label->GetText() == text) return true;
  }
  return false;
}

/// The minutes a class tile shows ("12 min"), or none.
std::optional<int> MinutesOf(const engine::GameObject& tile) {
  for (auto* label : tile.GetComponentsInChildren<engine::Text>(false)) {
    const std::string& text = label->GetText();
    const auto space = text.find(" min");
    if (space == std::string::npos || space == 0) continue;
    try {
      return std::stoi(text.substr(0, space));
    } catch (const std::exception&) {
    }
  }
  return std::nullopt;
}

std::string TextOf(const engine::GameObject& object) {
  for (auto* text : object.GetComponentsInChildren<engine::Text>(false)) {
    if (!text->GetText().empty()) return text->GetText();
  }
  return {};
}

/// A control's own name, or its nearest named holder's for a control built without one.
std::string NameOf(const engine::GameObject& object) {
  for (const engine::Transform* at = &object.transform; at; at = at->Parent()) {
    if (!at->gameObject.name.empty()) return at->gameObject.name;
  }
  return {};
}

/// Whether every canvas above the object draws: a hidden popup keeps its buttons active.
bool OnShownCanvas(const engine::GameObject& object) {
  for (const engine::Transform* at = &object.transform; at; at = at->Parent()) {
    if (auto* canvas = at->gameObject.GetComponent<engine::Canvas>();
        canvas && !canvas->IsEnabled()) {
      return false;
    }
  }
  return true;
}

std::vector<engine::Selectable*> Clickable() {
  std::vector<engine::Selectable*> found;
  for (auto* selectable : engine::World::Current().FindObjectsOfType<engine::Selectable>(false)) {
    // Behind a question the panels let the laser through: only the answers are there to click.
    if (selectable->IsActiveAndEnabled() && selectable->IsInteractable() &&
        OnShownCanvas(selectable->gameObject) &&
        engine::CanvasGroup::BlocksRaycastsFor(selectable->gameObject)) {
      found.push_back(selectable);
    }
  }
  return found;
}

glm::vec3 CentreOf(const engine::GameObject& object) {
  if (auto* rect = object.GetComponent<engine::RectTransform>()) {
    glm::vec3 sum(0);
    for (const auto& corner : rect->GetWorldCorners()) sum += corner;
    return sum / 4.0f;
  }
  return object.transform.Position();
}

}  // namespace

std::unique_ptr<Player> Player::Open(const Config& config, std::string& error) {
  std::unique_ptr<Player> player(new Player());
  player->config_ = config;

  // The same settings and switches as the game's own command line.
  auto settings = LoadSettings(config.home, error);
  if (!settings) return nullptr;
  std::vector<std::string> switches;
  if (!ApplySets(config.sets, *settings, switches, error)) return nullptr;
  Zentri::Constants::SetSwitchOverrides(switches);
  Zentri::RegisterScenes();

  player->logHook_ = platform::Log::AddHook(
      [raw = player.get()](platform::LogType type, std::string_view, std::string_view) {
        if (type == platform::LogType::Error || type == platform::LogType::Exception) {
          ++raw->loggedErrors_;
        }
      });
  player->host_ = GameHost::Open({.home = config.home,
                                  .display = DisplayMode::Auto,
                                  .scripted = true,
                                  .seed = config.seed,
                                  .settings = *settings,
                                  .frameSeconds = config.frameRate > 0 ? 1 / config.frameRate : 0},
                                 error);
  if (!player->host_) return nullptr;
  auto& world = player->host_->World();
  if (!world.LoadSceneAsync(Zentri::kFirstScene)) {
    error = "the first scene is missing";
    return nullptr;
  }
  Zentri::Kordo::MoveCueControllerBase::onMoveCueEvent->Add(
      [raw = player.get()](CueEvent event, const Zentri::MusicActions::MoveAction&) {
        if (event == CueEvent::spawned) ++raw->spawned_;
        if (event == CueEvent::hit) ++raw->hit_;
        if (event == CueEvent::missed) ++raw->missed_;
      });
  // The scripted headset's player stands at its eye height; the body starts there, at rest.
  const float eye = player->host_->Scripted()->EyeHeight();
  player->boxer_ = std::make_unique<Boxer>(eye);
  player->keysBody_ = std::make_unique<Zentri::DesktopBody>(eye);
  player->startTime_ = world.time.time;
  player->realStart_ = RealSeconds();
  return player;
}

Player::~Player() {
  if (host_) host_->Shutdown();
  if (logHook_) platform::Log::RemoveHook(logHook_);
}

bool Player::Fail(std::string why) {
  failure_ = std::move(why);
  return false;
}

bool Player::Step() {
  if (ended_) return false;
  auto& world = host_->World();
  const engine::Transform* space = nullptr;
  if (auto* rig = *Vorta::KordoCameraRig::instance; rig && rig->hmd) {
    space = rig->hmd->transform.Parent();
  }
  auto pose = boxer_->Update(world.time.fixedTime + world.time.fixedDeltaTime, space);
  // The keys' body, as the window feeds it: the cues as the last frame left them, the pose for
  // the frame to come, while the gloves are out.
  const double shown = host_->FrameAt() + host_->FrameSeconds();
  const bool gloves = GlovesOut();
  if (gloves) keysBody_->SeeComing(ComingCues(space), host_->FrameAt());
  if (keysTook_ && !keysStarted_) {
    keysStarted_ = true;
    keysBody_->TakeOver(lastPose_, lastShown_);
  }
  if (auto keyed = keysBody_->Update(keys_, shown, gloves); keyed && keysTook_) pose = *keyed;
  for (int hand = 0; hand < 2; ++hand) {
    if (reach_[hand]) pose.hands[hand].position = *reach_[hand];
  }
  if (gaze_ && space) {
    const glm::vec3 towards = space->InverseTransformPoint(*gaze_) - pose.head.position;
    if (glm::length(towards) > 1e-4f) {
      pose.head.rotation = glm::quatLookAtLH(glm::normalize(towards), glm::vec3(0, 1, 0));
    }
  }
  lastPose_ = pose;
  lastShown_ = shown;
  auto& headset = *host_->Scripted();
  headset.SetHead(pose.head);
  headset.SetGrip(platform::VrHand::Left, pose.hands[0]);
  headset.SetGrip(platform::VrHand::Right, pose.hands[1]);
  // The keys pressed reach the game's own components too (the developers' tools), for this
  // frame only.
  engine::BaseInput::SetState(&keys_);
  if (!host_->Step()) ended_ = true;
  keys_.BeginFrame();
  if (config_.pace > 0) {
    // Never ahead of the wall clock times the pace, so that several drivers keep together.
    const double due = realStart_ + (world.time.time - startTime_) / config_.pace;
    const double wait = due - RealSeconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
  return !ended_;
}

template <class Done>
bool Player::StepUntil(Done done, double seconds) {
  const double end = host_->World().time.time + seconds;
  while (!done()) {
    if (host_->World().time.time >= end) return false;
    if (!Step()) return false;
  }
  return true;
}

std::string Player::State() const {
  auto* machine = *Zentri::GameStateManager::instance;
  auto* state = machine ? machine->activeState() : nullptr;
  return state ? state->gameObject.name : std::string();
}

bool Player::Settled() const {
  // The menu stands once it has opened (the laser out, Back taken): a way in without a fade
  // makes it the active state a frame before that.
  auto* machine = *Zentri::GameStateManager::instance;
  if (auto* menu = machine ? dynamic_cast<Zentri::GameStateMenu*>(machine->activeState()) : nullptr;
      menu && !menu->IsReady()) {
    return false;
  }
  return *Vorta::SetupManagerQuest::isComplete &&
         *Zentri::ScreenFade::fadeState == Zentri::ScreenFade::FadeState::off;
}

bool Player::UntilState(const std::string& state, double seconds) {
  if (StepUntil([&] { return State() == state && Settled(); }, seconds)) return true;
  if (ended_) return Fail("the game ended before " + state);
  const std::string now = State().empty() ? "none" : State();
  return Fail(fmt::format("{} not reached in {} s; the state is {}", state, seconds, now));
}

bool Player::Wait(double seconds) {
  StepUntil([] { return false; }, seconds);
  return ended_ ? Fail("the game ended") : true;
}

bool Player::Until(const std::function<bool()>& done, double seconds) {
  if (StepUntil(done, seconds)) return true;
  return Fail(ended_ ? "the game ended" : fmt::format("nothing happened in {} s", seconds));
}

std::vector<Player::Control> Player::Controls() {
  std::vector<Control> controls;
  for (auto* selectable : Clickable()) {
    controls.push_back({NameOf(selectable->gameObject), TextOf(selectable->gameObject)});
  }
  return controls;
}

bool Player::Click(const std::string& nameOrText) {
  engine::Selectable* target = nullptr;
  const auto clickable = Clickable();
  for (auto* s : clickable) {
    if (!target && NameOf(s->gameObject) == nameOrText) target = s;
  }
  for (auto* s : clickable) {
    if (!target && Shows(s->gameObject, nameOrText)) target = s;
  }
  if (!target) return Fail("nothing to click is called " + nameOrText);
  return ClickOn(*target, nameOrText);
}

namespace {

bool FirstPlay() {
  auto* accounts = *Zentri::Profiles::AccountManager::instance;
  auto* profile = accounts ? accounts->CurrentProfile() : nullptr;
  return profile && profile->settings.firstPlay;
}

}  // namespace

bool Player::ClickOn(engine::Selectable& target, const std::string& called) {
  // Opening the classes for the first time asks whether to learn the moves first.
  const bool mayBeAsked = FirstPlay();
  if (!Press(target, called)) return false;
  if (!mayBeAsked || FirstPlay()) return true;
  // The answer's button, in whatever language the question is asked.
  const bool yes = config_.takesTheTutorialOffer;
  if (!StepUntil([&] { return PopupOption(yes) != nullptr; }, kPanelSeconds * 4)) {
    return Fail("the tutorial question never showed");
  }
  return Press(*PopupOption(yes), yes ? "Yes" : "No");
}

engine::Selectable* Player::PopupOption(bool yes) {
  for (auto* popup :
       engine::World::Current().FindObjectsOfType<Zentri::Kordo::YesNoDialoguePopup>()) {
    auto* label = (yes ? popup->option1Text : popup->option2Text).Get();
    auto* button = label ? label->gameObject.GetComponentInParent<engine::Selectable>() : nullptr;
    for (auto* s : Clickable()) {
      if (s == button) return button;
    }
  }
  return nullptr;
}

bool Player::ClickControl(std::size_t index) {
  const auto clickable = Clickable();
  if (index >= clickable.size()) return Fail(fmt::format("there is no control {}", index));
  return ClickOn(*clickable[index], NameOf(clickable[index]->gameObject));
}

bool Player::Answer(bool yes) {
  auto* option = PopupOption(yes);
  if (!option && !yes) option = PopupOption(true);
  if (!option) return Fail("no popup asks anything");
  return Press(*option, yes ? "Yes" : "No");
}

bool Player::Press(engine::Selectable& target, const std::string& called) {
  engine::Ref<engine::Selectable> held(target);
  // A desktop tool's control is clicked with the mouse, not the laser.
  if (const auto* canvas = target.gameObject.GetComponentInParent<engine::Canvas>();
      canvas && canvas->renderMode == engine::RenderMode::ScreenSpaceOverlay) {
    const glm::vec3 centre = CentreOf(target.gameObject);
    if (!MouseClick({centre.x, engine::Canvas::ScreenSize().y - centre.y})) return false;
    return ended_ ? Fail("the game ended") : true;
  }
  if (!BringIntoView(target, called)) return false;
  if (!Point(platform::VrHand::Right, CentreOf(held->gameObject))) return false;
  auto* still = held.Get();
  // A control clicked before stays the selection, which its look shows over the hover.
  if (!still || !still->IsInteractable() || !still->IsPointerInside()) {
    return Fail("the laser does not reach " + called);
  }
  Pull(platform::VrHand::Right, 1, kPressFrames);
  Pull(platform::VrHand::Right, 0, 1);
  return ended_ ? Fail("the game ended") : true;
}

namespace {

/// Where a control lies against the mask of the list it scrolls in: in sight whole, or hidden
/// (wholly or in part) before or after the part that shows.
enum class Sight { InView, Before, After };

Sight SightOf(const engine::GameObject& control, const engine::RectTransform& mask) {
  const auto* rect = control.GetComponent<engine::RectTransform>();
  if (!rect) return Sight::InView;
  const engine::Rect shown = mask.GetRect();
  constexpr float kSlack = 1;
  glm::vec2 low(INFINITY);
  glm::vec2 high(-INFINITY);
  for (const auto& corner : rect->GetWorldCorners()) {
    const glm::vec2 at(mask.transform.InverseTransformPoint(corner));
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  // Sideways lists run left to right, upright ones top to bottom.
  if (low.x < shown.x - kSlack) return Sight::Before;
  if (high.x > shown.x + shown.width + kSlack) return Sight::After;
  if (high.y > shown.y + shown.height + kSlack) return Sight::Before;
  if (low.y < shown.y - kSlack) return Sight::After;
  return Sight::InView;
}

}  // namespace

bool Player::BringIntoView(engine::Selectable& target, const std::string& called) {
  engine::Ref<engine::Selectable> held(target);
  auto* list = target.gameObject.GetComponentInParent<Zentri::ScrollRectSnap>();
  auto* mask = target.gameObject.GetComponentInParent<engine::RectMask>();
  if (!list || !mask) return true;
  engine::Ref<Zentri::ScrollRectSnap> stepped(*list);
  engine::Ref<engine::RectTransform> shown(*mask->gameObject.GetComponent<engine::RectTransform>());
  // Never more steps than the list has elements, and a step's scroll time to watch each one.
  for (int step = 0; step <= list->ElementCount(); ++step) {
    if (!held || !stepped || !shown) return Fail(called + " went away");
    const Sight sight = SightOf(held->gameObject, *shown);
    if (sight == Sight::InView) return true;
    auto* arrow =
        (sight == Sight::Before ? stepped->_scrollArrowPrev : stepped->_scrollArrowNext).Get();
    if (!arrow || !arrow->gameObject.ActiveInHierarchy() || !arrow->IsInteractable()) break;
    if (!Press(*arrow, sight == Sight::Before ? "the previous arrow" : "the next arrow")) {
      return false;
    }
    if (!Wait(Zentri::GlobalUISettings::ScrollTime() + kPanelSeconds / 5)) return false;
  }
  return Fail("the list does not bring " + called + " into sight");
}

bool Player::Point(platform::VrHand hand, const glm::vec3& target) {
  // The hand points from where it is, in the tracking space the headset speaks.
  auto& headset = *host_->Scripted();
  auto* rig = *Vorta::KordoCameraRig::instance;
  if (!rig || !rig->hmd) return Fail("the player has no rig yet");
  const auto& space = *rig->hmd->transform.Parent();
  const glm::vec3 goal = space.InverseTransformPoint(target);
  aimedAt_.push_back(goal);
  for (int i = 0; i < kAimFrames; ++i) {
    auto* anchor =
        hand == platform::VrHand::Right ? rig->rightHandAnchor.Get() : rig->leftHandAnchor.Get();
    const glm::vec3 from = anchor ? space.InverseTransformPoint(anchor->Position())
                                  : platform::GuardGrip(hand, 1.7f).position;
    headset.SetAim(hand, platform::AimAt(from, goal, {}));
    if (!Step()) return Fail("the game ended");
  }
  return true;
}

bool Player::Touch(platform::VrHand hand, const glm::vec3& target) {
  auto* rig = *Vorta::KordoCameraRig::instance;
  if (!rig || !rig->hmd) return Fail("the player has no rig yet");
  const auto& space = *rig->hmd->transform.Parent();
  const glm::vec3 goal = space.InverseTransformPoint(target);
  const int side = static_cast<int>(hand);
  auto* anchor =
      hand == platform::VrHand::Right ? rig->rightHandAnchor.Get() : rig->leftHandAnchor.Get();
  const glm::vec3 from = anchor ? space.InverseTransformPoint(anchor->Position()) : goal;
  // An unhurried reach, a press and a release there, and the hand back.
  for (int i = 1; i <= kReachFrames; ++i) {
    reach_[side] = glm::mix(from, goal, static_cast<float>(i) / kReachFrames);
    if (!Step()) return Fail("the game ended");
  }
  const bool pressed = Pull(hand, 1, kPressFrames) && Pull(hand, 0, kPressFrames);
  reach_[side].reset();
  if (!pressed || !Step()) return Fail("the game ended");
  return true;
}

void Player::Gaze(std::optional<glm::vec3> target) {
  gaze_ = target;
}

bool Player::Pull(platform::VrHand hand, float value, int frames) {
  host_->Scripted()->SetIndexTrigger(hand, value);
  for (int i = 0; i < frames; ++i) {
    if (!Step()) return Fail("the game ended");
  }
  return true;
}

bool Player::PressBack() {
  auto& headset = *host_->Scripted();
  headset.Press(platform::VrHand::Right, platform::VrButton::Back);
  for (int i = 0; i < kPressFrames; ++i) Step();
  headset.Release(platform::VrHand::Right, platform::VrButton::Back);
  Step();
  return ended_ ? Fail("the game ended") : true;
}

bool Player::StartClass(const std::string& name) {
  if (!UntilState("GameStateMenu", 60)) return false;
  if (!Click("Classes")) return false;
  // The list fills as the catalogue comes in; a player waits for it.
  const auto listed = [] {
    for (auto* s : Clickable()) {
      if (NameOf(s->gameObject) == kClassTile) return true;
    }
    return false;
  };
  StepUntil(listed, kListSeconds);
  if (!Wait(kPanelSeconds)) return false;
  // The browser lists the shortest classes first; a named one may sit on a later page.
  constexpr int kMostPages = 50;
  engine::Selectable* tile = nullptr;
  for (int page = 0; page < kMostPages && !tile; ++page) {
    std::optional<int> shortest;
    for (auto* s : Clickable()) {
      if (NameOf(s->gameObject) != kClassTile) continue;
      if (!name.empty()) {
        if (Shows(s->gameObject, name)) tile = s;
        continue;
      }
      const auto minutes = MinutesOf(s->gameObject);
      if (!tile || (minutes && (!shortest || *minutes < *shortest))) {
        tile = s;
        shortest = minutes;
      }
    }
    if (tile || name.empty()) break;
    if (!Click(">") || !Wait(kPanelSeconds)) return Fail("no class is called " + name);
  }
  if (!tile)
    return Fail(name.empty() ? "the browser lists no class" : "no class is called " + name);
  if (!ClickOn(*tile, name.empty() ? "the shortest class" : name) || !Wait(kPanelSeconds)) {
    return false;
  }
  if (!ChooseRoomAndStart()) return false;
  return UntilState("GameStateExercise", 120);
}

bool Player::ChooseRoomAndStart(const std::string& state) {
  return ChooseRoomAndStart() && UntilState(state, 120);
}

bool Player::ChooseRoomAndStart() {
  // The first room offered, as a player who does not mind where they box.
  engine::Selectable* room = nullptr;
  for (auto* s : Clickable()) {
    if (!room && NameOf(s->gameObject).rfind(kRoomPrefix, 0) == 0) room = s;
  }
  if (!room) return Fail("the menu offers no room to box in");
  if (!ClickOn(*room, NameOf(room->gameObject)) || !Wait(kPanelSeconds)) return false;
  return Click(kStartClass);
}

bool Player::StartTraining() {
  if (!UntilState("GameStateMenu", 60)) return false;
  if (!Click(kMyMusic) || !Wait(kPanelSeconds)) return false;
  const auto offered = [](const char* name) {
    for (auto* s : Clickable()) {
      if (NameOf(s->gameObject) == name) return true;
    }
    return false;
  };
  // The playlists come in with the library; then a player trains to the first one, or makes
  // one and gives it a song from the library when there is none to train to.
  StepUntil([&] { return offered(kNewPlaylist) || offered(kAddTrack); }, kListSeconds);
  if (!Wait(kPanelSeconds)) return false;
  if (!offered(kTrain)) {
    if (!offered(kAddTrack) && (!Click(kNewPlaylist) || !Wait(kPanelSeconds))) return false;
    if (!Click(kAddTrack) || !Wait(kPanelSeconds)) return false;
    StepUntil([&] { return offered(kFirstPick); }, kListSeconds);
    if (!Click(kFirstPick) || !Wait(kPanelSeconds)) return false;
    StepUntil([&] { return offered(kTrain); }, kListSeconds);
  }
  if (!Click(kTrain) || !Wait(kPanelSeconds)) return false;
  if (!Click(kChooseRoom) || !Wait(kPanelSeconds)) return false;
  return ChooseRoomAndStart("GameStateTraining");
}

bool Player::StartSurvival() {
  if (!UntilState("GameStateMenu", 60)) return false;
  if (!Click("Classes") || !Wait(kPanelSeconds)) return false;
  // The browser asks before it leaves for survival; the question stays up a few seconds.
  if (!Click(kSurvivalTab)) return false;
  // The question's Yes, in whatever language it is asked.
  if (!StepUntil([] { return PopupOption(true) != nullptr; }, kPanelSeconds * 4)) {
    return Fail("survival was not offered");
  }
  if (!Press(*PopupOption(true), "Yes") || !Wait(kPanelSeconds)) return false;
  if (!ChooseRoomAndStart()) return false;
  return UntilState("GameStateSurvival", 120);
}

bool Player::StartTutorial(const std::string& name) {
  if (!UntilState("GameStateMenu", 60)) return false;
  if (!Wait(kPanelSeconds)) return false;
  if (name.empty()) {
    if (!Click("TutorialButton")) return false;
    return UntilState("GameStateTutorial_original", 120);
  }
  if (!Click(name)) return false;
  return UntilState("GameStateTutorial", 120);
}

void Player::Box(BoxerStyle style) {
  boxer_->SetStyle(style, host_->World().time.fixedTime);
}

void Player::Stand(float metres) {
  boxer_->SetEyeHeight(Zentri::Body::EyeHeightFor(metres), host_->World().time.fixedTime);
}

void Player::PressKey(platform::Key key) {
  keysTook_ = true;
  keys_.held.set(static_cast<int>(key));
  keys_.pressed.set(static_cast<int>(key));
}

void Player::ReleaseKey(platform::Key key) {
  if (!keys_.Held(key)) return;
  keys_.held.reset(static_cast<int>(key));
  keys_.released.set(static_cast<int>(key));
}

void Player::Throw(const Zentri::Body::Action& action) {
  boxer_->Throw(action, host_->World().time.fixedTime);
}

std::optional<glm::vec2> Player::ScreenPoint(const std::string& name) {
  for (auto* rect : host_->World().FindObjectsOfType<engine::RectTransform>(false)) {
    if (rect->gameObject.name != name || !rect->gameObject.ActiveInHierarchy()) continue;
    const auto* canvas = rect->gameObject.GetComponentInParent<engine::Canvas>();
    if (!canvas || canvas->renderMode != engine::RenderMode::ScreenSpaceOverlay) continue;
    const glm::vec3 centre = CentreOf(rect->gameObject);
    return glm::vec2(centre.x, engine::Canvas::ScreenSize().y - centre.y);
  }
  return std::nullopt;
}

namespace {

void MoveMouse(platform::InputState& input, glm::vec2 point) {
  input.mouseDelta = point - input.mousePosition;
  input.mousePosition = point;
  input.mouseInWindow = true;
}

}  // namespace

bool Player::MouseClick(glm::vec2 point) {
  auto& input = keys_;
  MoveMouse(input, point);
  if (!Step()) return Fail("the game ended");
  input.mouseHeld[0] = input.mousePressed[0] = true;
  if (!Step()) return Fail("the game ended");
  input.mouseHeld[0] = false;
  input.mouseReleased[0] = true;
  if (!Step()) return Fail("the game ended");
  return true;
}

bool Player::MouseDrag(glm::vec2 from, glm::vec2 to, bool shift) {
  auto& input = keys_;
  constexpr int kMoves = 8;
  if (shift) input.held.set(static_cast<int>(platform::Key::LeftShift));
  MoveMouse(input, from);
  bool running = Step();
  input.mouseHeld[0] = input.mousePressed[0] = true;
  running = running && Step();
  for (int i = 1; running && i <= kMoves; ++i) {
    MoveMouse(input, glm::mix(from, to, static_cast<float>(i) / kMoves));
    running = Step();
  }
  input.mouseHeld[0] = false;
  input.mouseReleased[0] = true;
  running = running && Step();
  input.held.reset(static_cast<int>(platform::Key::LeftShift));
  return running ? true : Fail("the game ended");
}

bool Player::MouseWheel(glm::vec2 point, float notches) {
  auto& input = keys_;
  MoveMouse(input, point);
  if (!Step()) return Fail("the game ended");
  input.wheel = {0, notches};
  return Step() ? true : Fail("the game ended");
}

bool Player::Type(const std::string& text) {
  keys_.text = text;
  return Step() ? true : Fail("the game ended");
}

bool Player::Tap(platform::Key key) {
  auto& input = keys_;
  input.held.set(static_cast<int>(key));
  input.pressed.set(static_cast<int>(key));
  if (!Step()) return Fail("the game ended");
  input.held.reset(static_cast<int>(key));
  input.released.set(static_cast<int>(key));
  return Step() ? true : Fail("the game ended");
}

bool Player::Shot(const std::filesystem::path& file) {
  platform::Image image{kShotWidth, kShotHeight, host_->Screenshot(kShotWidth, kShotHeight)};
  const auto png = platform::EncodePng(image);
  if (!png) return Fail(png.error);
  const std::string_view bytes(reinterpret_cast<const char*>(png.bytes.data()), png.bytes.size());
  if (auto written = platform::WriteFileAtomic(file, bytes); !written) {
    return Fail(written.ErrorMessage());
  }
  return true;
}

Player::Status Player::CurrentStatus() {
  Status status;
  status.state = State();
  // The counters live under "Global", which the main scene builds whole; asking before it
  // exists would be an error of the asker's.
  if (host_->World().Find("Global")) {
    if (auto* score = Zentri::Global::Get<Zentri::Score>()) status.score = score->value();
    if (auto* streak = Zentri::Global::Get<Zentri::HitStreak>()) status.streak = streak->value();
    if (auto* lives = Zentri::Global::Get<Zentri::Lives>()) status.lives = lives->value();
  }
  status.seconds = host_->World().time.time - startTime_;
  status.spawned = spawned_;
  status.hit = hit_;
  status.missed = missed_;
  return status;
}

void Player::Quit() {
  if (ended_) return;
  // The menu's own way out when it is on offer (Exit, then Yes), else the headset's quit.
  const auto offered = [this](const std::string& name) {
    for (const auto& control : Controls()) {
      if (control.name == name || control.text == name) return true;
    }
    return false;
  };
  if (offered("Exit") && Click("Exit") &&
      StepUntil([] { return PopupOption(true) != nullptr; }, kQuitSeconds) &&
      Press(*PopupOption(true), "Yes")) {
    StepUntil([] { return false; }, kQuitSeconds);
  }
  if (!ended_) {
    host_->Scripted()->Raise(platform::VrEvent::QuitRequested);
    StepUntil([] { return false; }, kQuitSeconds);
  }
  host_->Shutdown();
  ended_ = true;
}

}  // namespace kordo
