/*
 * Checks which tracks of a library the lobby may play and how the index of the next one is drawn.
 * The filter passes over null entries, empty titles and tracks from the player, the editor or
 * built workouts, and the draw answers -1 when there is nothing to draw from.
 */
#include "content/lobby_music/lobby_tracks.h"

#include <gtest/gtest.h>

#include <set>

namespace Zentri::SoundEffects {
namespace {

using WorkoutDefinition::LocationMode;
using WorkoutDefinition::TrackDefinition;

std::shared_ptr<TrackDefinition> Track(std::string title, LocationMode mode) {
  auto track = std::make_shared<TrackDefinition>();
  track->tagLibTitle = std::move(title);
  track->locationMode = mode;
  return track;
}

TEST(LobbyTracksTest, KeepsTitledShippedAndPackageTracksInOrder) {
  const WorkoutDefinition::TrackDefinitionList library = {
      Track("shipped", LocationMode::Workouts),
      Track("mine", LocationMode::PlayerData),
      Track("package", LocationMode::Downloadable),
      Track("", LocationMode::Workouts),
      Track("edited", LocationMode::Editor),
      Track("built", LocationMode::MyWorkout),
      nullptr,
      Track("second", LocationMode::Workouts)};
  std::vector<std::string> titles;
  for (const auto& track : LobbyTracks(library)) titles.push_back(track->tagLibTitle);
  EXPECT_EQ(titles, (std::vector<std::string>{"shipped", "package", "second"}));
}

TEST(LobbyTracksTest, NextIndexNeverRepeatsWhenThereIsAChoice) {
  struct Case {
    int count;
    int lastIndex;
    std::set<int> reachable;
  };
  // A last index of -1 excludes nothing, so three tracks leave 0, 1 and 2 open, while four tracks
  // after index 2 leave 0, 1 and 3.
  const Case cases[] = {
      {0, -1, {-1}}, {1, -1, {0}},      {1, 0, {0}},        {2, 0, {1}},
      {2, 1, {0}},   {4, 2, {0, 1, 3}}, {3, -1, {0, 1, 2}},
  };
  // The fixed seed makes each run draw alike.
  engine::Random random(7);
  for (const auto& c : cases) {
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
      seen.insert(NextLobbyTrackIndex(c.count, c.lastIndex, random));
    EXPECT_EQ(seen, c.reachable) << c.count << " tracks after " << c.lastIndex;
  }
}

}  // namespace
}  // namespace Zentri::SoundEffects
