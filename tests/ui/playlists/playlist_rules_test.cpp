/*
 * Checks the small decisions behind the playlist screens one function at a time: clock and
 * percentage texts, reading a duration from text, cutting a file name from a path, filtering the
 * track picker and cycling the difficulty. Most tests run a table of inputs and print the input on
 * failure.
 */
#include "ui/playlists/playlist_rules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/tracks/track_definition.h"
#include "ui/training/music_analysis_progress_view.h"

namespace Zentri::Kordo::UI {
namespace {

using Profiles::TrainingDifficulty;
using WorkoutDefinition::LocationMode;
using WorkoutDefinition::TrackGenre;

// Minutes are not carried into hours, so 3600 seconds reads "60:00". Fractions are dropped, never
// rounded up, and a negative or NaN length gives an empty text instead of a false time.
TEST(PlaylistRules, ClockTextCutsToWholeSeconds) {
  const struct {
    double seconds;
    const char* text;
  } cases[] = {{0, "00:00"},    {59.9, "00:59"}, {61, "01:01"},     {187.9, "03:07"},
               {3600, "60:00"}, {-1, ""},        {std::nan(""), ""}};
  for (const auto& c : cases) EXPECT_EQ(ClockText(c.seconds), c.text) << c.seconds;
}

// White space around the number is allowed, but the rest must be one finite number: a trailing
// unit, "nan" and "1e999", which overflows a double, are all refused.
TEST(PlaylistRules, ProberTextIsABareNumberOrNothing) {
  EXPECT_EQ(ParseSeconds("187.900000"), 187.9);
  EXPECT_EQ(ParseSeconds(" 12.5\n"), 12.5);
  for (const char* bad : {"", "N/A", "12.5s", "nan", "1e999", "\n"}) {
    EXPECT_FALSE(ParseSeconds(bad)) << bad;
  }
}

// Whichever separator comes last decides, on either platform's paths. When nothing follows it, as
// in "/media/usb/", the whole path is kept so that the name is never empty.
TEST(PlaylistRules, NamesAreCutAfterEitherSeparator) {
  const struct {
    const char* path;
    const char* name;
  } cases[] = {{"/home/mara/Music/run.mp3", "run.mp3"},
               {"C:\\Music\\run.mp3", "run.mp3"},
               {"/home/mara\\odd name.wav", "odd name.wav"},
               {"run.mp3", "run.mp3"},
               {"/", "/"},
               {"/media/usb/", "/media/usb/"},
               {"my_song.mp3", "my_song.mp3"}};
  for (const auto& c : cases) EXPECT_EQ(NameAfterLastSeparator(c.path), c.name) << c.path;
}

TEST(PlaylistRules, PickerOffersTitledTracksOfTheGameThePackagesAndTheEditors) {
  WorkoutDefinition::TrackDefinition track;
  track.tagLibTitle = "Iron Morning";
  track.genreMask = TrackGenre::Pop | TrackGenre::Rock;
  track.locationMode = LocationMode::Workouts;
  EXPECT_TRUE(PickerOffers(track, TrackGenre::Rock));
  // As a filter, None means no filter and lets any genre through; a track whose own mask is None
  // passes that filter but no specific one.
  EXPECT_TRUE(PickerOffers(track, TrackGenre::None));
  EXPECT_FALSE(PickerOffers(track, TrackGenre::HipHop));
  // The two places refused whatever the genre, even though the track has a title.
  for (const auto place : {LocationMode::PlayerData, LocationMode::MyWorkout}) {
    track.locationMode = place;
    EXPECT_FALSE(PickerOffers(track, TrackGenre::None));
  }
  track.locationMode = LocationMode::Downloadable;
  track.genreMask = TrackGenre::None;
  EXPECT_TRUE(PickerOffers(track, TrackGenre::None));
  EXPECT_FALSE(PickerOffers(track, TrackGenre::Pop));
  track.tagLibTitle.clear();
  EXPECT_FALSE(PickerOffers(track, TrackGenre::None));
}

TEST(PlaylistRules, IntensityCyclesAndNamesItsKey) {
  auto d = TrainingDifficulty::Easy;
  const TrainingDifficulty order[] = {TrainingDifficulty::Medium, TrainingDifficulty::Hard,
                                      TrainingDifficulty::Easy};
  // The assignment inside the check carries each result into the next round, so three rounds prove
  // the full circle back to Easy.
  for (const auto next : order) EXPECT_EQ(d = NextDifficulty(d), next);
  EXPECT_EQ(DifficultyKey("MYCLASSES_INTENSITY_", TrainingDifficulty::Hard),
            "MYCLASSES_INTENSITY_HARD");
  EXPECT_EQ(DifficultyName(TrainingDifficulty::Medium), "Medium");
}

// Cutting down keeps "100%" for finished work: 0.999 still reads 99. Values above 1 are held at
// 100.
TEST(PlaylistRules, PercentReadsTheWholePerCentCutDown) {
  EXPECT_EQ(ProgressPercentText(0.004f), "0%");
  EXPECT_EQ(ProgressPercentText(0.999f), "99%");
  EXPECT_EQ(ProgressPercentText(1), "100%");
  EXPECT_EQ(ProgressPercentText(1.5f), "100%");
}

}  // namespace
}  // namespace Zentri::Kordo::UI
