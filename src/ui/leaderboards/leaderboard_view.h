// A platform leaderboard on a menu panel: up to 20 rows of rank, picture, player and score,
// rebuilt whenever the board has read new entries; and the panel that shows every global board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "profiles/leaderboards/leaderboard_entry.h"
#include "profiles/leaderboards/leaderboard_wrapper.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Zentri::Leaderboards {

class LeaderboardWrapper;

/// One row.
class LeaderboardEntryView : public engine::Component {
 public:
  engine::Ref<engine::Image> _profileImage;
  engine::Ref<engine::Text> _name;
  engine::Ref<engine::Text> _score;
  engine::Ref<engine::Text> _date;
  engine::Ref<engine::Text> _rank;
  /// Shown on the player's own row.
  engine::Ref<engine::GameObject> _ownRowMark;

  void Set(LeaderboardWrapper& leaderboard, const LeaderboardEntry& entry);
  void Refresh();
  void SetEmpty();

  void OnEnable() override;
  /// A name too long for its row is cut to fit, with an ellipsis, once the row has its width.
  void LateUpdate() override;

 private:
  engine::Ref<LeaderboardWrapper> _leaderboard;
  std::optional<LeaderboardEntry> _entry;
  bool nameFits_ = false;
};

/// `text` less its last character (a whole UTF-8 sequence), or empty.
std::string WithoutLastCharacter(std::string text);

class LeaderboardView : public engine::Component {
 public:
  static constexpr int kRows = 20;

  engine::Ref<engine::Text> _nameLabel;
  engine::Ref<engine::GameObject> _leaderboardEntryRoot;
  /// The row template, kept inactive.
  engine::Ref<engine::GameObject> _leaderboardEntryViewProto;
  /// Says why the board shows no rows.
  engine::Ref<engine::Text> emptyText;
  std::vector<engine::Ref<LeaderboardEntryView>> _entriesFirstToLast;
  /// Rebuild on the next frame.
  bool canUpdate = false;

  /// Binds the view to a board, labels it and asks for the board's entries.
  void Set(LeaderboardWrapper& leaderboard);
  /// The board read new entries.
  void UpdateEntries() { canUpdate = true; }
  LeaderboardWrapper* Board() const { return _leaderboard.Get(); }

  void Update() override;

 private:
  void Rebuild();

  engine::Ref<LeaderboardWrapper> _leaderboard;
};

/// Every global board at once, one view each, made when the panel shows.
class LeaderboardPanelView : public engine::Component {
 public:
  /// The template of one board's view, kept inactive.
  engine::Ref<engine::GameObject> _leaderboardPrototype;
  engine::Ref<engine::GameObject> _leaderboardViewsRoot;
  std::vector<engine::Ref<engine::GameObject>> entries;

  void OnEnable() override;
  void OnDisable() override;
};

/// The key a board's label is looked up by: its name upper-cased, blanks as "_".
std::string LabelKey(const std::string& displayName);

}  // namespace Zentri::Leaderboards
