#include "scenes/menus/multiplayer_panels.h"

#include <glm/glm.hpp>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "online/arcade/arcade.h"
#include "scenes/kit/pager.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_text.h"
#include "ui/multiplayer/arcade_server_panel.h"
#include "ui/multiplayer/multiplayer_views.h"

namespace Kit {
namespace {

using Zentri::MultiplayerRow;

constexpr int kHostRows = 4;
constexpr int kJoinRows = 5;
constexpr float kColumnWidth = 620;
constexpr float kRowTextWidth = 400;
/// The board stands to the left of the cue lanes, turned towards the player.
constexpr glm::vec3 kBoardPosition{-2.3f, 1.75f, 2.1f};
constexpr float kBoardYaw = -42;

void Widen(engine::GameObject& object, float width) {
  auto* element = object.GetComponent<engine::LayoutElement>();
  if (!element) element = &object.AddComponent<engine::LayoutElement>();
  element->preferredWidth = element->minWidth = width;
}

/// A row of the theme's raised colour: a title over a caption, and a button on the right.
MultiplayerRow Row(const Panel& list, const std::string& name, const std::string& action) {
  auto row = list.Row(name);
  auto& face = row.Object().AddComponent<engine::Image>();
  face.SetColor(Theme::Current().palette.raised);
  face.SetCornerRadius(Theme::Current().radii.control);
  face.raycastTarget = false;
  auto words = row.Column("Words");
  Widen(words.Object(), kRowTextWidth);
  auto& title = words.Label("", TextRole::Headline);
  auto& detail = words.Label("", TextRole::Caption);
  MultiplayerRow made{engine::Ref<engine::GameObject>(row.Object()),
                      {},
                      engine::Ref<engine::Text>(title),
                      engine::Ref<engine::Text>(detail),
                      engine::Ref<engine::Image>(face)};
  if (!action.empty()) {
    auto& button = row.Button(action, ButtonStyle::Primary);
    made.button = engine::Ref<engine::Button>(button);
  }
  return made;
}

}  // namespace

void BuildMultiplayerPanel(engine::Transform* menu) {
  auto panel = Panel::Create(kMultiplayerPanel, {1400, 0},
                             Localised("MULTIPLAYER_TITLE", "Box together"), menu);
  auto& status = panel.Label("", TextRole::Caption);
  status.SetAlignment(engine::TextAnchor::MiddleCenter);
  panel.Add<Zentri::MultiplayerDisabledView>().statusText = engine::Ref<engine::Text>(status);
  auto& follower = panel.Add<Zentri::MultiplayerRoomFollower>();
  follower.roomPanel = kMultiplayerRoomPanel;
  follower.roomsPanel = kMultiplayerPanel;

  auto columns = panel.Row("Columns");

  auto host = columns.Column("Host");
  Widen(host.Object(), kColumnWidth);
  host.Label(Localised("MULTIPLAYER_HOST_TITLE", "Host a class"), TextRole::Headline);
  host.Label(Localised("MULTIPLAYER_HOST_HINT", "Open a room for up to six boxers."),
             TextRole::Caption);
  auto& hostView = host.Add<Zentri::MultiplayerHostView>();
  std::vector<engine::Ref<engine::GameObject>> pageRows;
  for (int i = 0; i < kHostRows; ++i) {
    auto row = Row(host, "Workout" + std::to_string(i), Localised("MULTIPLAYER_HOST", "Host"));
    row.button->onClick.Add(
        hostView, [&hostView, i] { hostView.OnSelectWorkout(hostView.FirstShown() + i); });
    pageRows.push_back(row.object);
    hostView.pageButtons.push_back(row);
  }
  auto& pager = host.Pager(std::move(pageRows));
  hostView.onListChanged.Add(pager, [&pager](int count) { pager.SetItemCount(count); });
  pager.onPageShown.Add(hostView, [&hostView](int first) { hostView.SetPage(first); });

  auto join = columns.Column("Join");
  Widen(join.Object(), kColumnWidth);
  join.Label(Localised("MULTIPLAYER_JOIN_TITLE", "Open rooms"), TextRole::Headline);
  join.Label(Localised("MULTIPLAYER_JOIN_HINT", "Join a room and take the class with its host."),
             TextRole::Caption);
  auto& joinView = join.Add<Zentri::MultiplayerJoinView>();
  joinView.noMatchesLabel = engine::Ref<engine::Text>(join.EmptyMessage(Localised(
      "MULTIPLAYER_NO_ROOMS", "No rooms are open yet. Host a class, and others can join it.")));
  for (int i = 0; i < kJoinRows; ++i) {
    auto row = Row(join, "Room" + std::to_string(i), Localised("MULTIPLAYER_JOIN", "Join"));
    row.button->onClick.Add(joinView, [&joinView, i] { joinView.JoinMatch(i); });
    joinView.rows.push_back(row);
  }
}

void BuildMultiplayerRoomPanel(engine::Transform* menu) {
  auto panel = Panel::Create(kMultiplayerRoomPanel, {1100, 0},
                             Localised("MULTIPLAYER_ROOM_TITLE", "Your room"), menu);
  auto& view = panel.Add<Zentri::MultiplayerLobbyView>();
  view.roomsPanel = kMultiplayerPanel;
  auto heading = panel.Row("Class");
  view.lobbyName = engine::Ref<engine::Text>(heading.Label("", TextRole::Display));
  view.sessionTime = engine::Ref<engine::Text>(heading.Label("", TextRole::Headline));
  for (int i = 0; i < Zentri::MultiplayerHostView::kMaxPlayers; ++i) {
    view.playerViews.push_back(Row(panel, "Player" + std::to_string(i), ""));
  }
  // Ready rows take on a little of the accent; the text on them stays readable.
  view.readyColor =
      glm::mix(Theme::Current().palette.raised, Theme::Current().palette.accent, 0.3f);
  view.notReadyColor = Theme::Current().palette.raised;
  auto& waiting = panel.Label("", TextRole::Caption);
  waiting.SetAlignment(engine::TextAnchor::MiddleCenter);
  view.waitingText = engine::Ref<engine::Text>(waiting);

  auto buttons = panel.Row("Buttons");
  auto& leave = buttons.Button(Localised("MULTIPLAYER_LEAVE", "Leave"));
  auto& ready = buttons.Button(Localised("MULTIPLAYER_GET_READY", "I'm ready"));
  auto& start =
      buttons.Button(Localised("MULTIPLAYER_START", "Start the class"), ButtonStyle::Primary);
  for (auto* button : {&leave, &ready, &start}) {
    button->gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
  }
  view.readyButton = engine::Ref<engine::Button>(ready);
  view.readyLabel =
      engine::Ref<engine::Text>(ready.gameObject.GetComponentInChildren<engine::Text>());
  view.startButton = engine::Ref<engine::Button>(start);
  leave.onClick.Add(view, &Zentri::MultiplayerLobbyView::LeaveLobby);
  ready.onClick.Add(view, &Zentri::MultiplayerLobbyView::ToggleReady);
  start.onClick.Add(view, &Zentri::MultiplayerLobbyView::StartGame);
}

void BuildMultiplayerScoreBoard() {
  auto& anchor = engine::CreateObject("MultiplayerScoreBoard");
  anchor.transform.SetPosition(kBoardPosition);
  anchor.transform.SetLocalEulerAngles({0, kBoardYaw, 0});
  auto& view = anchor.AddComponent<Zentri::MultiplayerScoreView>();
  auto panel = Panel::Create("MultiplayerScores", {620, 0},
                             Localised("MULTIPLAYER_SCORES_TITLE", "The room"), &anchor.transform);
  view.board = engine::Ref<engine::GameObject>(panel.Object());
  for (int i = 0; i < Zentri::MultiplayerHostView::kMaxPlayers; ++i) {
    auto row = panel.Row("Entry" + std::to_string(i));
    auto& face = row.Object().AddComponent<engine::Image>();
    face.SetColor(Theme::Current().palette.raised);
    face.SetCornerRadius(Theme::Current().radii.control);
    face.raycastTarget = false;
    Zentri::MultiplayerScoreView::Entry entry;
    entry.object = engine::Ref<engine::GameObject>(row.Object());
    entry.rankText = engine::Ref<engine::Text>(row.Label("", TextRole::Display));
    auto words = row.Column("Words");
    Widen(words.Object(), 230);
    entry.playerNameText = engine::Ref<engine::Text>(words.Label("", TextRole::Headline));
    entry.caloriesText = engine::Ref<engine::Text>(words.Label("", TextRole::Caption));
    auto& score = row.Label("", TextRole::Display);
    score.SetAlignment(engine::TextAnchor::MiddleRight);
    Widen(score.gameObject, 170);
    entry.scoreText = engine::Ref<engine::Text>(score);
    entry.selfImage = engine::Ref<engine::Image>(row.IconImage(Icon::Person));
    view.playerScoreEntries.push_back(entry);
  }
  panel.Object().SetActive(false);
}

}  // namespace Kit

namespace Kit {

void BuildArcadeServerPanel(engine::Transform* menu) {
  auto panel = Panel::Create(kArcadeServerPanel, {1100, 0},
                             Localised("ARCADE_TABLE_TITLE", "Best scores"), menu);
  auto& view = panel.Add<Zentri::Arcade::ArcadeScoreView>();
  view.emptyText = engine::Ref<engine::Text>(panel.EmptyMessage(
      Localised("ARCADE_TABLE_EMPTY", "No turns yet. Each finished survival turn lands here.")));
  // Three columns of ten: the whole table in sight.
  auto columns = panel.Row("Columns");
  for (int c = 0; c < 3; ++c) {
    auto column = columns.Column("Column" + std::to_string(c));
    Widen(column.Object(), 320);
    for (int r = 0; r < 10; ++r) {
      auto row = column.Row("Entry" + std::to_string(c * 10 + r));
      Zentri::Arcade::ArcadeScoreView::Entry entry;
      entry.object = engine::Ref<engine::GameObject>(row.Object());
      entry.rank = engine::Ref<engine::Text>(row.Label("-", TextRole::Caption));
      auto& name = row.Label("-", TextRole::Body);
      Widen(name.gameObject, 170);
      entry.playerId = engine::Ref<engine::Text>(name);
      auto& score = row.Label("0", TextRole::Body);
      score.SetAlignment(engine::TextAnchor::MiddleRight);
      entry.score = engine::Ref<engine::Text>(score);
      view.entries.push_back(entry);
    }
  }
}

void BuildArcadeScene() {
  auto& arcade = engine::CreateObject("ArcadeNetworking");
  arcade.AddComponent<Zentri::Arcade::Server>();
  arcade.AddComponent<Zentri::Arcade::Client>();
  arcade.AddComponent<Zentri::Arcade::Discovery>();
  arcade.AddComponent<Zentri::Arcade::ArcadeServerPanelSelector>();
}

}  // namespace Kit
