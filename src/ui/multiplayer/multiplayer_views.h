// The multiplayer panels' behaviour: the host view lists the classes to open a room for, the
// join view lists the open rooms, the room lobby shows who is in and who is ready and lets the
// host start, and the score view ranks the players of a class live and in its results. Each
// reads and drives MultiplayerNetworkManager; the scenes build their widgets.
#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "ui/multiplayer/player_picture.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Zentri {

/// One row of a list: the button and the texts it shows.
struct MultiplayerRow {
  engine::Ref<engine::GameObject> object;
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Text> title;
  engine::Ref<engine::Text> detail;
  engine::Ref<engine::Image> background;
  /// The player's picture, on the rows that show players.
  Multiplayer::PlayerPictureSlot picture;
};

class MultiplayerHostView : public engine::Component {
 public:
  static constexpr int kMaxPlayers = 6;

  std::vector<MultiplayerRow> pageButtons;
  /// Raised with the number of classes once the catalogue has loaded; the pager follows it.
  engine::Event<int> onListChanged;
  int selectedWorkout = -1;

  /// Fills the rows from catalogue workout `first` on.
  void SetPage(int first);
  int FirstShown() const { return first_; }
  void OnSelectWorkout(int index);
  void OnStartMatch();

  void Start() override;
  void OnEnable() override;
  /// A start that the player left during its fade gives the view back.
  void OnDisable() override;

 private:
  engine::Routine WaitForCatalogue();
  engine::Routine StartRoutine_();
  int first_ = 0;
  bool starting_ = false;
};

class MultiplayerJoinView : public engine::Component {
 public:
  std::vector<MultiplayerRow> rows;
  engine::Ref<engine::Text> noMatchesLabel;
  int lastRoomCount = -1;

  void RefreshList();
  void JoinMatch(int row);

  void OnEnable() override;
  void Update() override;
  /// A join that the player left during its fade gives the view back.
  void OnDisable() override;

 private:
  engine::Routine Join(std::string room, std::string workoutId);
  std::vector<std::string> shown_;
  bool joining_ = false;
};

class MultiplayerLobbyView : public engine::Component {
 public:
  engine::Ref<engine::Text> lobbyName;
  engine::Ref<engine::Text> sessionTime;
  engine::Ref<engine::Text> waitingText;
  glm::vec4 readyColor{0.30f, 0.62f, 0.36f, 1};
  glm::vec4 notReadyColor{0.22f, 0.21f, 0.20f, 1};
  std::vector<MultiplayerRow> playerViews;
  engine::Ref<engine::Button> startButton;
  engine::Ref<engine::Button> readyButton;
  engine::Ref<engine::Text> readyLabel;
  bool selfIsReady = false;
  /// The menu ids of the panel that lists rooms, to go back to.
  std::string roomsPanel;

  void ToggleReady();
  void StartGame();
  void LeaveLobby();

  void OnEnable() override;
  void Update() override;
  /// A leave that the player cut short during its fade gives the view back.
  void OnDisable() override;

 private:
  void Rebuild();
  engine::Routine Leave();
  bool leaving_ = false;
};

/// Follows the room client: shows the room lobby when this player is in a room on the menu.
class MultiplayerRoomFollower : public engine::Component {
 public:
  std::string roomPanel;
  std::string roomsPanel;
  void Update() override;

 private:
  bool wasInRoom_ = false;
};

/// Says why multiplayer is not there: connecting, or the service unreachable.
class MultiplayerDisabledView : public engine::Component {
 public:
  engine::Ref<engine::Text> statusText;
  void Update() override;
};

class MultiplayerScoreView : public engine::Component {
 public:
  struct Entry {
    engine::Ref<engine::GameObject> object;
    engine::Ref<engine::Text> rankText;
    engine::Ref<engine::Text> playerNameText;
    engine::Ref<engine::Text> scoreText;
    engine::Ref<engine::Text> caloriesText;
    engine::Ref<engine::Image> selfImage;
    /// The local player's row at the top takes on the accent.
    engine::Ref<engine::Image> background;
    Multiplayer::PlayerPictureSlot picture;
  };
  /// The board itself, shown only while a class in a room runs or shows its results.
  engine::Ref<engine::GameObject> board;
  /// Off for the ranking in the results panel, which shows only once the class has ended.
  bool showInClass = true;
  glm::vec4 rowColor{0.22f, 0.21f, 0.20f, 1};
  glm::vec4 leaderColor{0.30f, 0.62f, 0.36f, 1};
  std::vector<Entry> playerScoreEntries;
  bool hideInStatsView = false;
  int lastLocalPlayerPosition = -1;

  void Start() override;
  void Update() override;
};

}  // namespace Zentri
