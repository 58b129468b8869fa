/*
 * Builds the object trees of the multiplayer and arcade panels and wires their widgets to view
 * components. A builder creates the rows and labels, stores references to them in its view and
 * connects the buttons to the view's methods; from then on the views fill and switch what was
 * built. The lists of rooms, classes and lobby players share Row, and the two rankings share
 * RankingRows, so a change to either helper shows in several panels. Colours and sizes are read
 * from the theme once, while building.
 */
#include "scenes/menus/multiplayer_panels.h"

#include <glm/glm.hpp>

#include "core/panels/menu_child_switch.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "online/arcade/arcade.h"
#include "scenes/kit/pager.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"
#include "scenes/menus/localised.h"
#include "scenes/menus/menu_text.h"
#include "services/popups/keyboard_view.h"
#include "ui/multiplayer/arcade_client_view.h"
#include "ui/multiplayer/arcade_server_panel.h"
#include "ui/multiplayer/multiplayer_friends.h"
#include "ui/multiplayer/multiplayer_indicators.h"
#include "ui/multiplayer/multiplayer_views.h"

namespace Kit {
namespace {

using Zentri::MultiplayerRow;

// Rows on one page of the host list. The same four rows serve every page, so a row's index counts
// from the first workout shown, not from the start of the list.
constexpr int kHostRows = 4;
// The join list has no pager, so here a row's index goes to the view as it is.
constexpr int kJoinRows = 5;
constexpr int kFriendChips = 4;
constexpr float kFriendNameWidth = 180;
// Two columns of 620 take 1240 of the rooms panel's 1400, which leaves 160 for the gap and the
// margins.
constexpr float kColumnWidth = 620;
/// The least the words of a row have, beside the longest language's button.
constexpr float kRowTextWidth = 300;
/// A player's picture beside their name: as tall as the headline and caption together.
constexpr float kPictureSide = 72;
// BuildRoomRanking subtracts this too when it works out the width left for names.
constexpr float kScoreWidth = 220;
/// The board stands to the left of the cue lanes, turned towards the player.
constexpr glm::vec3 kBoardPosition{-2.3f, 1.75f, 2.1f};
constexpr float kBoardYaw = -42;

// Sets the minimum and the preferred width alike, so the object neither shrinks below `width` nor
// asks for more; flexibleWidth is left as it was. Afterwards the object is sure to have a
// LayoutElement, which Row relies on.
void Widen(engine::GameObject& object, float width) {
  auto* element = object.GetComponent<engine::LayoutElement>();
  if (!element) element = &object.AddComponent<engine::LayoutElement>();
  element->preferredWidth = element->minWidth = width;
}

/// A caption on a row that may take on the accent: the muted grey would sink into the tint, so
/// these captions stand nearer the white of the titles.
engine::Text& RowCaption(engine::Text& caption) {
  const auto& palette = Theme::Current().palette;
  // The mix lies 60% of the way from the muted colour to the text colour: a channel of 0.5 in the
  // one and 1.0 in the other gives 0.8.
  caption.SetColor(glm::mix(palette.mutedText, palette.text, 0.6f));
  return caption;
}

/// A player's picture: the person icon until the player's own has arrived.
engine::Image& Picture(const Panel& row) {
  auto& picture = row.IconImage(Icon::Person, kPictureSide);
  picture.SetCornerRadius(Theme::Current().radii.control);
  // Pictures arrive in any proportions; they are fitted into the square rather than stretched.
  picture.SetPreserveAspect(true);
  return picture;
}

/// A row of the theme's raised colour: a title over a caption, and a button on the right; a
/// row that shows a player starts with their picture.
MultiplayerRow Row(const Panel& list, const std::string& name, const std::string& action,
                   bool picture = false) {
  auto row = list.Row(name);
  auto& face = row.Object().AddComponent<engine::Image>();
  face.SetColor(Theme::Current().palette.raised);
  face.SetCornerRadius(Theme::Current().radii.control);
  // The background is decoration and takes no pointer hits, so it cannot catch a press meant for a
  // control.
  face.raycastTarget = false;
  // Made before the words, because the row sets out its children in the order they are added.
  engine::Image* shown = picture ? &Picture(row) : nullptr;
  auto words = row.Column("Words");
  // The words take nearly all that the button leaves (the row widens every child a little): the
  // button keeps its label's width and room on either side, in every language.
  Widen(words.Object(), kRowTextWidth);
  // Spare width is shared in proportion to this value: beside a child with 1, the words get 20
  // parts of 21. The element is there because Widen has just added or found it.
  words.Object().GetComponent<engine::LayoutElement>()->flexibleWidth = 20;
  auto& title = words.Label("", TextRole::Headline);
  auto& detail = RowCaption(words.Label("", TextRole::Caption));
  MultiplayerRow made;
  made.object = engine::Ref<engine::GameObject>(row.Object());
  made.title = engine::Ref<engine::Text>(title);
  made.detail = engine::Ref<engine::Text>(detail);
  made.background = engine::Ref<engine::Image>(face);
  if (shown) made.picture.image = engine::Ref<engine::Image>(*shown);
  // With an empty action the row has no button and made.button stays unset, as in the lobby. A
  // caller that uses row.button must therefore pass a text.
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
  KeepTitle(panel, "MULTIPLAYER_TITLE", "Box together");
  auto& status = panel.Label("", TextRole::Caption);
  status.SetAlignment(engine::TextAnchor::MiddleCenter);
  panel.Add<Zentri::MultiplayerDisabledView>().statusText = engine::Ref<engine::Text>(status);
  auto& follower = panel.Add<Zentri::MultiplayerRoomFollower>();
  // The follower knows both panels by name, not by pointer, so the room panel need not exist yet.
  // The names must be the constants the panels are created with.
  follower.roomPanel = kMultiplayerRoomPanel;
  follower.roomsPanel = kMultiplayerPanel;

  auto columns = panel.Row("Columns");

  auto host = columns.Column("Host");
  Widen(host.Object(), kColumnWidth);
  Keep(host.Label("", TextRole::Headline), "MULTIPLAYER_HOST_TITLE", "Host a class");
  Keep(host.Label("", TextRole::Caption), "MULTIPLAYER_HOST_HINT",
       "Open a room for up to six boxers.");
  auto& hostView = host.Add<Zentri::MultiplayerHostView>();
  // The rows go to two users: the pager gets their objects, the view gets the whole rows with
  // their texts and buttons.
  std::vector<engine::Ref<engine::GameObject>> pageRows;
  for (int i = 0; i < kHostRows; ++i) {
    auto row = Row(host, "Workout" + std::to_string(i), Localised("MULTIPLAYER_HOST", "Host"));
    // The key and English text repeat those passed to Row, which gave the button its first words;
    // change both together.
    Keep(*row.button.Get(), "MULTIPLAYER_HOST", "Host");
    // The row number is copied into the handler, while FirstShown() is read at the press, so the
    // handler stays right after a page turn: with 8 as the first shown, row 2 selects workout 10.
    row.button->onClick.Add(
        hostView, [&hostView, i] { hostView.OnSelectWorkout(hostView.FirstShown() + i); });
    pageRows.push_back(row.object);
    hostView.pageButtons.push_back(row);
  }
  auto& pager = host.Pager(std::move(pageRows));
  // View and pager are linked both ways: the view reports a new list length to the pager, and the
  // pager reports the first item of a page back to the view.
  hostView.onListChanged.Add(pager, [&pager](int count) { pager.SetItemCount(count); });
  pager.onPageShown.Add(hostView, [&hostView](int first) { hostView.SetPage(first); });

  auto join = columns.Column("Join");
  Widen(join.Object(), kColumnWidth);
  Keep(join.Label("", TextRole::Headline), "MULTIPLAYER_JOIN_TITLE", "Open rooms");
  Keep(join.Label("", TextRole::Caption), "MULTIPLAYER_JOIN_HINT",
       "Join a room and take the class with its host.");
  auto& joinView = join.Add<Zentri::MultiplayerJoinView>();
  joinView.noMatchesLabel = engine::Ref<engine::Text>(
      Keep(join.EmptyMessage(""), "MULTIPLAYER_NO_ROOMS",
           "No rooms are open yet. Host a class, and others can join it."));
  for (int i = 0; i < kJoinRows; ++i) {
    auto row = Row(join, "Room" + std::to_string(i), Localised("MULTIPLAYER_JOIN", "Join"));
    Keep(*row.button.Get(), "MULTIPLAYER_JOIN", "Join");
    // Rows are appended in the order of i, so rows[i] is the row whose button passes i. Keep the
    // two in step, or a press joins another room than the one named beside it.
    row.button->onClick.Add(joinView, [&joinView, i] { joinView.JoinMatch(i); });
    joinView.rows.push_back(row);
  }

  // The player's friends on the platform, a row of them under the rooms.
  auto friends = panel.Column("Friends");
  Keep(friends.Label("", TextRole::Headline), "MULTIPLAYER_FRIENDS_TITLE", "Friends");
  auto& friendsView = friends.Add<Zentri::MultiplayerFriendsView>();
  friendsView.emptyText = engine::Ref<engine::Text>(friends.EmptyMessage(""));
  auto people = friends.Row("People");
  for (int i = 0; i < kFriendChips; ++i) {
    // A chip is built by hand instead of with Row, as it has a picture and a name but neither
    // caption nor button.
    auto chip = people.Row("Friend" + std::to_string(i));
    auto& face = chip.Object().AddComponent<engine::Image>();
    face.SetColor(Theme::Current().palette.raised);
    face.SetCornerRadius(Theme::Current().radii.control);
    face.raycastTarget = false;
    auto& details = chip.Object().AddComponent<Zentri::MultiplayerFriendDetails>();
    details.picture = engine::Ref<engine::Image>(Picture(chip));
    auto& name = chip.Label("", TextRole::Body);
    // Four chips of 72 for the picture and 180 for the name come to 1008, which fits the panel's
    // 1400 with room for spacing.
    Widen(name.gameObject, kFriendNameWidth);
    details.nameText = engine::Ref<engine::Text>(name);
    // Chips start inactive, so no blank ones show before there are friends to put in them.
    chip.Object().SetActive(false);
    friendsView.children.emplace_back(details);
  }

  auto footer = panel.Row("Footer");
  auto& back =
      Keep(footer.Button(Localised("GENERIC_BACK", "Back"), Icon::Back), "GENERIC_BACK", "Back");
  back.onClick.Add(back, [] {
    // The switch is looked up at the press, not while building; without one, Back does nothing.
    if (auto* menus = *Zentri::MenuChildSwitch::instance) menus->SelectPrevious();
  });
}

void BuildMultiplayerRoomPanel(engine::Transform* menu) {
  auto panel = Panel::Create(kMultiplayerRoomPanel, {1100, 0},
                             Localised("MULTIPLAYER_ROOM_TITLE", "Your room"), menu);
  KeepTitle(panel, "MULTIPLAYER_ROOM_TITLE", "Your room");
  auto& view = panel.Add<Zentri::MultiplayerLobbyView>();
  view.roomsPanel = kMultiplayerPanel;
  auto heading = panel.Row("Class");
  // The length stands on the line the class's name stands on, not up by its cap height.
  heading.Object().GetComponent<engine::HorizontalLayoutGroup>()->childAlignment =
      engine::TextAnchor::LowerLeft;
  view.lobbyName = engine::Ref<engine::Text>(heading.Label("", TextRole::Display));
  view.sessionTime = engine::Ref<engine::Text>(heading.Label("", TextRole::Headline));
  // The group's alignment above places the two boxes at the bottom; this puts the words at the
  // bottom of their boxes. Both are needed for texts of different sizes to stand on one line.
  for (auto* text : {view.lobbyName.Get(), view.sessionTime.Get()}) {
    text->SetAlignment(engine::TextAnchor::LowerLeft);
  }
  // There is a row for each player a full room can hold. The empty action leaves out the button,
  // and `true` adds the picture.
  for (int i = 0; i < Zentri::MultiplayerHostView::kMaxPlayers; ++i) {
    view.playerViews.push_back(Row(panel, "Player" + std::to_string(i), "", true));
  }
  // Ready rows take on a little of the accent; the text on them stays readable.
  view.readyColor =
      glm::mix(Theme::Current().palette.raised, Theme::Current().palette.accent, 0.3f);
  // Also the colour Row gives a new row, so a player who is not ready looks the same as an
  // untouched row.
  view.notReadyColor = Theme::Current().palette.raised;
  auto& waiting = panel.Label("", TextRole::Caption);
  waiting.SetAlignment(engine::TextAnchor::MiddleCenter);
  view.waitingText = engine::Ref<engine::Text>(waiting);

  auto buttons = panel.Row("Buttons");
  auto& leave =
      Keep(buttons.Button(Localised("MULTIPLAYER_LEAVE", "Leave")), "MULTIPLAYER_LEAVE", "Leave");
  // Not passed through Keep, unlike its neighbours: this label goes to the view as readyLabel, so
  // that its words can change, and a fixed key would tie it to one text.
  auto& ready = buttons.Button(Localised("MULTIPLAYER_GET_READY", "I'm ready"));
  auto& start =
      Keep(buttons.Button(Localised("MULTIPLAYER_START", "Start the class"), ButtonStyle::Primary),
           "MULTIPLAYER_START", "Start the class");
  // Equal shares of the spare width go on top of each button's own width, so a long label still
  // gets the wider button.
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

/// The ranking rows of a score view: rank, picture, name over calories, score, and a mark on
/// the local player's row.
void RankingRows(const Panel& panel, Zentri::MultiplayerScoreView& view, float nameWidth) {
  // Must be set before the loop, which paints the new rows with it.
  view.rowColor = Theme::Current().palette.raised;
  view.leaderColor =
      glm::mix(Theme::Current().palette.raised, Theme::Current().palette.accent, 0.25f);
  for (int i = 0; i < Zentri::MultiplayerHostView::kMaxPlayers; ++i) {
    auto row = panel.Row("Entry" + std::to_string(i));
    auto& face = row.Object().AddComponent<engine::Image>();
    face.SetColor(view.rowColor);
    face.SetCornerRadius(Theme::Current().radii.control);
    face.raycastTarget = false;
    Zentri::MultiplayerScoreView::Entry entry;
    entry.object = engine::Ref<engine::GameObject>(row.Object());
    entry.background = engine::Ref<engine::Image>(face);
    auto& rank = row.Label("", TextRole::Display);
    rank.SetAlignment(engine::TextAnchor::MiddleCenter);
    // The 56 appears again in the sum in BuildRoomRanking; change both together.
    Widen(rank.gameObject, 56);
    entry.rankText = engine::Ref<engine::Text>(rank);
    entry.picture.image = engine::Ref<engine::Image>(Picture(row));
    auto words = row.Column("Words");
    Widen(words.Object(), nameWidth);
    entry.playerNameText = engine::Ref<engine::Text>(words.Label("", TextRole::Headline));
    entry.caloriesText = engine::Ref<engine::Text>(RowCaption(words.Label("", TextRole::Caption)));
    auto& score = row.Label("", TextRole::Display);
    score.SetAlignment(engine::TextAnchor::MiddleRight);
    // A score of six figures stays on one line.
    score.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    // A fixed width keeps the right edges of the scores in one column from row to row, whatever
    // their number of digits.
    Widen(score.gameObject, kScoreWidth);
    entry.scoreText = engine::Ref<engine::Text>(score);
    entry.selfImage = engine::Ref<engine::Image>(row.IconImage(Icon::Star));
    view.playerScoreEntries.push_back(entry);
  }
}

void BuildMultiplayerScoreBoard() {
  auto& anchor = engine::CreateObject("MultiplayerScoreBoard");
  anchor.transform.SetPosition(kBoardPosition);
  anchor.transform.SetLocalEulerAngles({0, kBoardYaw, 0});
  // The view sits on the anchor, not on the panel it shows and hides, so deactivating the panel
  // does not deactivate the view with it.
  auto& view = anchor.AddComponent<Zentri::MultiplayerScoreView>();
  // Once the class has ended, the results panel ranks the room.
  view.hideInStatsView = true;
  auto panel = Panel::Create("MultiplayerScores", {660, 0},
                             Localised("MULTIPLAYER_SCORES_TITLE", "The room"), &anchor.transform);
  KeepTitle(panel, "MULTIPLAYER_SCORES_TITLE", "The room");
  view.board = engine::Ref<engine::GameObject>(panel.Object());
  // Rank 56, picture 72, name 170 and score 220 make 518 of the board's 660; the other 142 hold
  // the star, the spacing and the margins.
  RankingRows(panel, view, 170);
  panel.Object().SetActive(false);
}

void BuildRoomRanking(const Panel& results, const Panel& section, float width) {
  // As with the board, the view lives outside the section it switches, here on the results panel,
  // so it stays active while the section is hidden.
  auto& view = results.Add<Zentri::MultiplayerScoreView>();
  // The counterpart of hideInStatsView on the board: together the flags keep the two rankings from
  // showing at the same time.
  view.showInClass = false;
  view.board = engine::Ref<engine::GameObject>(section.Object());
  // Names get what the fixed parts of a row leave. With a width of 900 and a tight spacing of 8
  // that is 900 - 56 - 72 - 220 - 48 - 48 = 456. The width must exceed 396 plus six spacings, or
  // nothing is left for the name.
  RankingRows(section, view,
              width - 56 - kPictureSide - kScoreWidth - 48 - 6 * Theme::Current().spacing.tight);
  section.Object().SetActive(false);
}

void MarkRoomsOpen(engine::Button& button) {
  auto* icon = button.transform.Find("Icon");
  // The icon is found by its child's name; a button without one is left unchanged.
  if (!icon) return;
  auto& object = icon->gameObject;
  object.AddComponent<Zentri::MultiplayerNotifier>();
  // While rooms are open the icon beckons: it swells a little and settles, again and again.
  auto& world = engine::World::Current();
  auto controller = std::make_shared<engine::AnimatorController>();
  // The one switch between the two states. Its name comes from MultiplayerFlash, so the component
  // and the transitions cannot disagree on it.
  controller->AddParameter(Zentri::MultiplayerFlash::kParameter, engine::ParameterType::Bool);
  auto rest = std::make_unique<engine::AnimationClip>("RoomsClosed", true);
  // Idle writes a scale of 1 instead of leaving the scale alone, so an icon caught in mid-swell
  // comes back to its normal size.
  const auto still = engine::AnimationCurve::Constant(0, 1, 1);
  rest->SetScale("", still, still, still);
  // The world takes over the clip and `rest` is empty after the move; the controller works with
  // what Own returns.
  controller->AddState("Idle", world.Own(std::move(rest)));
  auto beckon = std::make_unique<engine::AnimationClip>("RoomsOpen", true);
  // The scale goes from 1 to 1.18 at 0.6 seconds and back to 1 at 1.2. Equal values at both ends
  // let the clip repeat without a jump, and the zero slopes soften each turn.
  const engine::AnimationCurve swell{{0, 1, 0, 0}, {0.6f, 1.18f, 0, 0}, {1.2f, 1, 0, 0}};
  // Depth stays at 1, over the same 1.2 seconds as the swell, so that all three curves have one
  // length.
  beckon->SetScale("", swell, swell, engine::AnimationCurve::Constant(0, 1.2f, 1));
  controller->AddState("RoomsOpen", world.Own(std::move(beckon)));
  controller->AddTransition("Idle", "RoomsOpen").If(Zentri::MultiplayerFlash::kParameter);
  // Rooms can close at any point of the swell; the 0.2 seconds ease the icon back to rest instead
  // of snapping it there.
  controller->AddTransition("RoomsOpen", "Idle")
      .IfNot(Zentri::MultiplayerFlash::kParameter)
      .Duration(0.2f);
  auto& animator = object.AddComponent<engine::Animator>();
  // The icon keeps moving even when game time is slowed or stopped.
  animator.unscaledTime = true;
  animator.SetController(controller);
  object.AddComponent<Zentri::MultiplayerFlash>();
}

}  // namespace Kit

namespace Kit {

void BuildArcadeServerPanel(engine::Transform* menu) {
  auto panel = Panel::Create(kArcadeServerPanel, {1100, 0},
                             Localised("ARCADE_TABLE_TITLE", "Best scores"), menu);
  KeepTitle(panel, "ARCADE_TABLE_TITLE", "Best scores");
  auto& view = panel.Add<Zentri::Arcade::ArcadeScoreView>();
  view.emptyText =
      engine::Ref<engine::Text>(Keep(panel.EmptyMessage(""), "ARCADE_TABLE_EMPTY",
                                     "No turns yet. Each finished survival turn lands here."));
  // Three columns of ten: the whole table in sight.
  auto columns = panel.Row("Columns");
  // Entries run down a column before they go on to the next, and view.entries keeps that order:
  // column 2, row 3 is Entry23, at index 23. Swapping the loops would make the order run across
  // the table.
  for (int c = 0; c < 3; ++c) {
    auto column = columns.Column("Column" + std::to_string(c));
    // Three columns of 320 take 960 of the panel's 1100.
    Widen(column.Object(), 320);
    for (int r = 0; r < 10; ++r) {
      auto row = column.Row("Entry" + std::to_string(c * 10 + r));
      Zentri::Arcade::ArcadeScoreView::Entry entry;
      entry.object = engine::Ref<engine::GameObject>(row.Object());
      entry.rank = engine::Ref<engine::Text>(row.Label("-", TextRole::Caption));
      auto& name = row.Label("-", TextRole::Body);
      // The fixed name width lines up the scores; it leaves 150 of the column for rank, score and
      // spacing.
      Widen(name.gameObject, 170);
      entry.playerId = engine::Ref<engine::Text>(name);
      auto& score = row.Label("0", TextRole::Body);
      score.SetAlignment(engine::TextAnchor::MiddleRight);
      entry.score = engine::Ref<engine::Text>(score);
      view.entries.push_back(entry);
    }
  }
}

void BuildArcadeClientPanel(engine::Transform* menu) {
  const auto& theme = Theme::Current();
  // Keys are square, with the theme's control height as their side. The panel's width follows from
  // ten of them, a spacing for each and 80 more: a side of 60 and a spacing of 8 give 10 * 68 + 80
  // = 760. A change to the grid's ten columns must be made in that sum as well.
  const float key = theme.ControlHeight();
  auto panel = Panel::Create(Zentri::Arcade::ArcadeClientView::kPanel,
                             {10 * (key + theme.spacing.tight) + 80, 0},
                             Localised("ARCADE_CLIENT_TITLE", "Survival"), menu);
  KeepTitle(panel, "ARCADE_CLIENT_TITLE", "Survival");
  auto& view = panel.Add<Zentri::Arcade::ArcadeClientView>();
  auto& waiting = Keep(panel.Label("", TextRole::Body), "ARCADE_CLIENT_WAITING",
                       "Looking for the scoreboard on this network…");
  waiting.SetColor(theme.palette.mutedText);
  waiting.SetAlignment(engine::TextAnchor::MiddleCenter);
  // The notice is a single label, so its own object serves as the waiting panel.
  view.waitingPanel = engine::Ref<engine::GameObject>(waiting.gameObject);
  Keep(panel.Label("", TextRole::Caption), "ARCADE_CLIENT_NAME",
       "Type your name, then start your turn.")
      .SetAlignment(engine::TextAnchor::MiddleCenter);
  auto& keyboard = panel.Add<KeyboardView>();
  auto& field = panel.Label("", TextRole::Headline);
  field.SetAlignment(engine::TextAnchor::MiddleCenter);
  // Init gets a plain pointer to the field, so the label has to be made first; it belongs to the
  // same panel as the keyboard.
  keyboard.Init(&field);
  auto keys = panel.Grid("Keys", 10, {key, key});
  // The grid gets one blank button, handed to the keyboard as its prototype; no lettered keys are
  // made here.
  keyboard.keyProtoype = engine::Ref<engine::GameObject>(keys.Button("").gameObject);
  view.keyboard = engine::Ref<KeyboardView>(keyboard);
  auto actions = panel.Row("Actions");
  auto& erase =
      Keep(actions.Button(Localised("KEYBOARD_BACK", "Delete")), "KEYBOARD_BACK", "Delete");
  // Delete goes to the keyboard, which edits the name, while the start button below goes to the
  // view.
  erase.onClick.Add(keyboard, &KeyboardView::OnBack);
  auto& start = Keep(actions.Button(Localised("ARCADE_CLIENT_START", "Start my turn"), Icon::Play,
                                    ButtonStyle::Primary),
                     "ARCADE_CLIENT_START", "Start my turn");
  start.gameObject.name = "StartButton";
  start.gameObject.GetComponent<engine::LayoutElement>()->flexibleWidth = 1;
  start.onClick.Add(view, &Zentri::Arcade::ArcadeClientView::StartArcadeWorkout);
  view.startButton = engine::Ref<engine::Button>(start);
}

// All five components share one object and so one lifetime. Server and client are both added,
// whichever role this machine has; no choice between them is made here.
void BuildArcadeScene() {
  auto& arcade = engine::CreateObject("ArcadeNetworking");
  arcade.AddComponent<Zentri::Arcade::ArcadeClientPanelKeeper>();
  arcade.AddComponent<Zentri::Arcade::Server>();
  arcade.AddComponent<Zentri::Arcade::Client>();
  arcade.AddComponent<Zentri::Arcade::Discovery>();
  arcade.AddComponent<Zentri::Arcade::ArcadeServerPanelSelector>();
}

}  // namespace Kit
