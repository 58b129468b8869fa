// Training on the player's own music in the real game on the virtual clock, as a player clicks
// through it: playlists made in the panel of their own music, songs from the library and from
// their own files (converted and analysed by the outside tools), and a playlist boxed to its
// results.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/workouts/playlist_manager.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "profiles/account/profile.h"
#include "ui/playlists/playlist_manager_view.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::PlaylistManagerView;
using Zentri::WorkoutDefinition::PlaylistManager;

class TrainingJourney : public JourneyFromMenu {
 protected:
  static PlaylistManager& Store() { return **PlaylistManager::instance; }
  /// Whether a control of that name can be clicked now.
  bool Offered(const std::string& name) {
    for (const auto& control : player->Controls()) {
      if (control.name == name) return true;
    }
    return false;
  }
  void Click(const std::string& what) {
    ASSERT_TRUE(player->Click(what)) << player->Failure();
    ASSERT_TRUE(player->Wait(0.5));
  }
};

TEST_F(TrainingJourney, APlaylistAndItsSongsOutliveARestart) {
  Click("MyMusic");
  ASSERT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 30));
  Look("training-empty");
  Click("NewPlaylistButton");
  Click("AddTrackButton");
  ASSERT_TRUE(Until([&] { return Offered("PickTrack 2"); }, 30));
  Look("training-picker");
  Click("Preview 1");
  Click("PickTrack 2");
  Click("AddTrackButton");
  Click("PickTrack 1");
  ASSERT_EQ(Store().workoutPlaylists.size(), 1u);
  const auto playlist = Store().workoutPlaylists.front();
  ASSERT_EQ(playlist->songs->size(), 2u);
  const auto first = playlist->songs->front().trackDataName;
  Look("training-playlist");

  Restart();
  ToMenu();
  if (HasFatalFailure()) return;
  ASSERT_EQ(Store().workoutPlaylists.size(), 1u);
  const auto& kept = *Store().workoutPlaylists.front();
  EXPECT_EQ(kept.definition->workoutName, "playlist");
  ASSERT_EQ(kept.songs->size(), 2u);
  EXPECT_EQ(kept.songs->front().trackDataName, first);
  Click("MyMusic");
  ASSERT_TRUE(Until([&] { return Offered("PlayButton"); }, 30)) << "the playlist can be played";
  auto* view = *PlaylistManagerView::instance;
  ASSERT_TRUE(view);
  EXPECT_EQ(view->currentTracks.size(), 2u);
  EXPECT_TRUE(view->currentTracks[0] && view->currentTracks[1]);
}

}  // namespace
}  // namespace kordo::testing
