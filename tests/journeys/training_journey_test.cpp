// Training on the player's own music in the real game on the virtual clock, as a player clicks
// through it: playlists made in the panel of their own music, songs from the library and from
// their own files (converted and analysed by the outside tools), and a playlist boxed to its
// results.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/tracks/music_analysis_progress.h"
#include "content/workouts/playlist_manager.h"
#include "core/registry/global.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "platform/audio_files/sound_file.h"
#include "platform/process/process.h"
#include "platform/vr/scripted_runtime.h"
#include "profiles/account/profile.h"
#include "rhythm/cues/move_cue_controller_base.h"
#include "services/popups/dialogue_popup_manager.h"
#include "session/counters/hud_texts.h"
#include "ui/playlists/playlist_manager_view.h"

namespace kordo::testing {
namespace {

using Zentri::Kordo::PlaylistManagerView;
using Zentri::WorkoutDefinition::PlaylistManager;

/// A song of `seconds` at `bpm`: a kick on every beat, louder on the first of each bar, a hat
/// between the beats and a chord that changes every four bars, so it has beats, bars and parts.
platform::AudioData Song(double seconds, double bpm) {
  // Samples are interleaved, left then right, so the buffer holds two floats a frame: 20 seconds
  // make 882000 frames and 1764000 samples.
  constexpr int kRate = 44100;
  platform::AudioData song{2, kRate, {}};
  const auto frames = static_cast<std::size_t>(seconds * kRate);
  song.samples.resize(frames * 2);
  const double beat = 60.0 / bpm;
  // The noise starts from a fixed seed, so two calls with the same arguments give the same samples
  // and the analysis gets the same input on each run.
  std::uint32_t noise = 12345;
  const double roots[] = {220.0, 174.6, 196.0, 261.6};
  for (std::size_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Time since the last kick, and which beat this is. At 120 bpm a beat lasts 0.5 s, so t = 1.2
    // gives beat 2, 0.2 s in.
    const double inBeat = std::fmod(t, beat);
    const int beatIndex = static_cast<int>(t / beat);
    const double kickLevel = beatIndex % 4 == 0 ? 0.9 : 0.6;
    // The kick dies away within its beat: at 120 bpm the decay ends at exp(-9), about 0.0001, so
    // the next one starts from near silence. The inner exponential bends the pitch from 165 Hz at
    // the strike down to 55 Hz.
    double v = kickLevel * std::exp(-inBeat * 18) *
               std::sin(2 * M_PI * 55 * inBeat * (1 + 2 * std::exp(-inBeat * 30)));
    // Shifting by half a beat puts the hat's strike midway between kicks: at 120 bpm offBeat is 0
    // at t = 0.25, 0.75 and so on.
    const double offBeat = std::fmod(t + beat / 2, beat);
    // Unsigned arithmetic wraps by definition, which this generator relies on. Dropping the low 8
    // bits leaves 0 to 16777215, which the next step maps to the range from -1 to just under 1.
    noise = noise * 1664525u + 1013904223u;
    v += 0.15 * std::exp(-offBeat * 60) * ((noise >> 8) / 8388608.0 - 1);
    // Sixteen beats are four bars. At 120 bpm the root moves every 8 s, so a 20 s song reaches the
    // third root; after the fourth it starts over.
    const double root = roots[(beatIndex / 16) % 4];
    v += 0.08 * (std::sin(2 * M_PI * root * t) + std::sin(2 * M_PI * root * 1.26 * t));
    // The levels of kick, hat and chord add up to 1.21 at most, so the sum is clamped to the valid
    // range. Both channels get the same value.
    song.samples[2 * i] = song.samples[2 * i + 1] = static_cast<float>(std::clamp(v, -1.0, 1.0));
  }
  return song;
}

/// Encodes `wav` as an MP3 at `mp3` with the converter the game uses.
void EncodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3) {
  // With -nostdin the converter doesn't read the test's own input, and -y overwrites an existing
  // file instead of asking, so it can't stall on a question.
  auto process =
      platform::Process::Start({.arguments = {"ffmpeg", "-nostdin", "-loglevel", "error", "-y",
                                              "-i", wav.string(), "-b:a", "192k", mp3.string()}});
  // A fatal assertion returns from this helper only. Callers check HasFatalFailure() afterwards,
  // or they would go on without the MP3.
  ASSERT_TRUE(process) << process.ErrorMessage();
  process->Wait();
  ASSERT_EQ(process->ExitCode(), 0);
}

// Drives the playlist panel by control names and checks the result in the playlist store and the
// view. Tests that add files write them to a Music folder under the test's home and point HOME
// there before opening the file browser.
class TrainingJourney : public JourneyFromMenu {
 protected:
  // Looks the instance up on each call, so a test that calls Restart() doesn't go on using a
  // reference taken before it.
  static PlaylistManager& Store() { return **PlaylistManager::instance; }
  /// Whether a control of that name can be clicked now.
  bool Offered(const std::string& name) {
    // A control matches by its name or by its text, so one call serves both "RemoveSong 1" and
    // "OK". Tests poll this through Until, since controls come and go as work finishes.
    for (const auto& control : player->Controls()) {
      if (control.name == name || control.text == name) return true;
    }
    return false;
  }
  // The half second after the click gives the panel time to change before the next step. Where a
  // test must look at the state right after a click, it calls player->Click directly. A failed
  // assertion here leaves this helper, not the test.
  void Click(const std::string& what) {
    ASSERT_TRUE(player->Click(what)) << player->Failure();
    ASSERT_TRUE(player->Wait(0.5));
  }
};

// Builds a playlist from library tracks, restarts the game, checks that the stored playlist came
// back in the same order, then boxes it while two listeners record the track texts and the special
// moves.
TEST_F(TrainingJourney, APlaylistAndItsSongsOutliveARestart) {
  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 30));
  Look("training-empty");
  Click("NewPlaylistButton");
  Click("AddTrackButton");
  ASSERT_TRUE(Until([&] { return Offered("PickTrack 2"); }, 30));
  Look("training-picker");
  // Previewing must not add the track: the playlist is later required to hold exactly the two
  // picked songs.
  Click("Preview 1");
  // Track 2 is picked before track 1, so the check on the first song after the restart would
  // notice if the order of picking were lost.
  Click("PickTrack 2");
  Click("AddTrackButton");
  Click("PickTrack 1");
  ASSERT_EQ(Store().workoutPlaylists.size(), 1u);
  const auto playlist = Store().workoutPlaylists.front();
  ASSERT_EQ(playlist->songs->size(), 2u);
  // Copied by value, because it is compared after the restart with what the new run has loaded.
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
  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("TrainingMusicPickedButton"); }, 30))
      << "the playlist can be played";
  auto* view = *PlaylistManagerView::instance;
  ASSERT_TRUE(view);
  EXPECT_EQ(view->currentTracks.size(), 2u);
  // The count alone isn't enough: an entry can be null, so both songs must also have been resolved
  // to a track.
  EXPECT_TRUE(view->currentTracks[0] && view->currentTracks[1]);

  // Trained to: "Track 1/2", the first song's moves, a rest, a stance change, "Track 2/2".
  std::vector<std::string> lines;
  auto* little = Zentri::Global::Get<Zentri::LittleText>();
  ASSERT_TRUE(little);
  // Keeps a text only if it isn't blank and differs from the last one kept: "Track 1/2", "",
  // "Track 1/2" is recorded once. Clearing or repeating the label therefore doesn't disturb the
  // comparison below.
  little->_changedEvent.Add([&] {
    const auto& line = little->value();
    if (!line.empty() && (lines.empty() || lines.back() != line)) lines.push_back(line);
  });
  std::vector<Zentri::MusicActions::MoveType> specials;
  const auto listener = Zentri::Kordo::MoveCueControllerBase::onMoveCueEvent->Add(
      [&](Zentri::Kordo::MoveCueControllerBase::MoveCueEvent event,
          Zentri::MusicActions::MoveAction move) {
        using Zentri::MusicActions::MoveType;
        // Only the spawned event counts, so a move that raises further events is still recorded
        // once.
        if (event == Zentri::Kordo::MoveCueControllerBase::MoveCueEvent::spawned &&
            (move.moveType == MoveType::Rest || move.moveType == MoveType::StanceChange)) {
          specials.push_back(move.moveType);
        }
      });
  Click("TrainingMusicPickedButton");
  Click("TrainingStartButton");
  ASSERT_TRUE(player->ChooseRoomAndStart("GameStateTraining")) << player->Failure();
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(player->UntilState("GameStateTrainingResults", 900)) << player->Failure();
  // The event is static while the listener writes to a local vector, so it has to be removed
  // before the test ends.
  Zentri::Kordo::MoveCueControllerBase::onMoveCueEvent->Remove(listener);
  EXPECT_EQ(lines, (std::vector<std::string>{"Track 1/2", "Track 2/2"}));
  using Zentri::MusicActions::MoveType;
  // One rest and the stance change separate the songs; the other rest follows the stance change.
  EXPECT_EQ(specials,
            (std::vector<MoveType>{MoveType::Rest, MoveType::StanceChange, MoveType::Rest}));
  const auto& results =
      (*Zentri::Profiles::AccountManager::instance)->CurrentProfile()->workoutResults;
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results.back().completed);
}

// Adds a song from a file, deletes its stored track definition and restarts. The playlist must
// keep the entry but refuse to play it until the player removes it.
TEST_F(TrainingJourney, ASongWhoseTrackIsGoneSaysSoCannotBePlayedAndCanBeRemoved) {
  const auto music = home / "Music";
  std::filesystem::create_directories(music);
  // WriteWav returns an error text, so an empty one means the file was written.
  ASSERT_EQ(platform::WriteWav(music / "Gone Soon.wav", Song(20, 120)), "");
  setenv("HOME", music.c_str(), 1);
  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 30));
  Click("NewPlaylistButton");
  Click("AddFileButton");
  Click("Gone Soon.wav");
  // Play is offered only once the song has been analysed, hence the long limit. After this the
  // playlist's first song can be read.
  ASSERT_TRUE(Until([&] { return Offered("TrainingMusicPickedButton"); }, 300));
  // The same id names the definition file on disk, with ".wdef.txt" added, which is how the test
  // finds the one to delete.
  const auto id = Store().workoutPlaylists.front()->songs->front().trackDataName;

  // The song's track goes; the game finds it gone at its next start.
  std::filesystem::remove(home / "data" / "Playlists" / "TrackDefinitions" / (id + ".wdef.txt"));
  Restart();
  ToMenu();
  if (HasFatalFailure()) return;
  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("RemoveSong 1"); }, 30));
  EXPECT_FALSE(Offered("TrainingMusicPickedButton"));
  auto* view = *PlaylistManagerView::instance;
  ASSERT_TRUE(view && view->pageButtons[0]);
  EXPECT_EQ(view->pageButtons[0]->trackName->GetText(), "Missing song: remove it");
  Look("training-missing");
  Click("RemoveSong 1");
  EXPECT_TRUE(Store().workoutPlaylists.front()->songs->empty());
}

// Fills the store to its limit one playlist at a time, checking selection and page after each,
// then deletes the last through the confirmation popup.
TEST_F(TrainingJourney, TwentyPlaylistsAtMostEachNewOneInSightAndADeletedOneMakesRoom) {
  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 30));
  auto* view = *PlaylistManagerView::instance;
  ASSERT_TRUE(view);
  // Taken from the view, so the page check follows the panel's layout. With 5 rows, for example,
  // the fifth playlist is on page (5 - 1) / 5 = 0 and the sixth on page 1.
  const int rows = static_cast<int>(view->playlistPageButtons.size());
  for (int made = 1; made <= PlaylistManager::MAX_NUM_ENTRIES; ++made) {
    Click("NewPlaylistButton");
    // The new playlist is selected and on the page shown.
    const auto selected = view->Selected();
    ASSERT_EQ(Store().workoutPlaylists.back(), selected);
    EXPECT_EQ(view->PlaylistPage(), (made - 1) / rows) << made;
  }
  // The first playlist is plain "playlist" and numbering starts with the second, so the twentieth
  // is "playlist 19".
  EXPECT_EQ(Store().workoutPlaylists.back()->definition->workoutName, "playlist 19");
  EXPECT_FALSE(Offered("NewPlaylistButton"));
  Look("training-full");

  Click("DeleteButton");
  auto* popups = *Zentri::Kordo::DialoguePopupManager::instance;
  // The popup is open while finished is false. Its heading is read only then, so an earlier text
  // can't be mistaken for this question.
  ASSERT_TRUE(Until([&] { return popups && !popups->finished; }, 5));
  EXPECT_EQ(popups->headingStore, "Are you sure you want to delete playlist: playlist 19 ?");
  Click("Yes");
  EXPECT_EQ(Store().workoutPlaylists.size(), PlaylistManager::MAX_NUM_ENTRIES - 1u);
  EXPECT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 5));
  // After a deletion the list starts again at its first page, on the first playlist.
  EXPECT_EQ(view->PlaylistPage(), 0);
  EXPECT_EQ(view->Selected(), Store().workoutPlaylists.front());
}

// Takes an MP3 through the whole path: file browser, analysis with its progress, summary, room and
// class, up to the stored result.
TEST_F(TrainingJourney, AnMp3OfTheirOwnWithAnAwkwardNameIsBoxedToItsEnd) {
  const auto music = home / "Music";
  std::filesystem::create_directories(music);
  ASSERT_EQ(platform::WriteWav(home / "song.wav", Song(40, 120)), "");
  // The accent, quotes, spaces, dash and long dash must come through the converter, the file
  // browser and the analysis unchanged, since the same string is used to click the file.
  const std::string name = "Ça \"tape\" -dur — mon morceau.mp3";
  // The WAV stays in the home folder, outside Music, so the folder the player browses holds just
  // the MP3.
  EncodeMp3(home / "song.wav", music / name);
  if (HasFatalFailure()) return;
  // The file browser opens at the home folder, as a new player's does.
  setenv("HOME", music.c_str(), 1);

  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 30));
  Click("NewPlaylistButton");
  Click("AddFileButton");
  Look("training-files");
  // While the song is analysed Play waits, and the panel says how far the analysis has come.
  auto* view = *PlaylistManagerView::instance;
  auto* progress = *Zentri::WorkoutDefinition::MusicAnalysisProgress::instance;
  ASSERT_TRUE(view && progress);
  std::vector<float> shownWhileWaiting;
  // Added before the file is clicked, so that the first value, 0, isn't missed. A value counts
  // only while the blocker covers Play, which ties the progress shown to the time the player has
  // to wait.
  progress->_changedEvent.Add([&](Zentri::WorkoutDefinition::MusicAnalysisProgress& p) {
    auto* blocker = view->playButtonBlocker.Get();
    if (blocker && blocker->ActiveInHierarchy()) shownWhileWaiting.push_back(p.value());
  });
  Click(name);
  ASSERT_TRUE(Until([&] { return Offered("TrainingMusicPickedButton"); }, 300))
      << "the song is analysed";
  ASSERT_EQ(Store().workoutPlaylists.front()->songs->size(), 1u);
  ASSERT_FALSE(shownWhileWaiting.empty());
  EXPECT_EQ(shownWhileWaiting.front(), 0);
  EXPECT_EQ(shownWhileWaiting.back(), 1);
  // The bar moves while the beat tracker runs, before the energies and the segments.
  EXPECT_TRUE(std::ranges::any_of(shownWhileWaiting, [](float v) { return v > 0 && v < 0.7f; }));
  // Equal neighbours pass, but a step back fails: 0, 0.3, 0.3, 1 is sorted and 0, 0.5, 0.3, 1 is
  // not.
  EXPECT_TRUE(std::ranges::is_sorted(shownWhileWaiting));
  Look("training-song-added");
  Click("TrainingMusicPickedButton");
  Look("training-summary");
  Click("TrainingStartButton");
  ASSERT_TRUE(player->ChooseRoomAndStart("GameStateTraining")) << player->Failure();
  player->Box(BoxerStyle::Clean);
  ASSERT_TRUE(player->Wait(10));
  Look("training-boxing");
  ASSERT_TRUE(player->UntilState("GameStateTrainingResults", 120)) << player->Failure();
  Look("training-results");

  const auto status = player->CurrentStatus();
  // A lower bound on the moves keeps the next check from passing on an empty class, where 0 hits
  // would equal 0 spawned.
  EXPECT_GT(status.spawned, 20);
  EXPECT_EQ(status.hit, status.spawned);
  const auto& results =
      (*Zentri::Profiles::AccountManager::instance)->CurrentProfile()->workoutResults;
  ASSERT_FALSE(results.empty());
  EXPECT_TRUE(results.back().completed);
  EXPECT_EQ(results.back().workoutId, "Training Mode");
  EXPECT_GT(results.back().kordo.score, 0);
}

// Offers four unusable files in turn. Each must be refused in a popup that names it and leave
// playlist and queue empty, and a good song after them must still be added.
TEST_F(TrainingJourney, FilesThatAreNoSongSayWhyAndTheNextOneIsAdded) {
  const auto music = home / "Music";
  std::filesystem::create_directories(music);
  ASSERT_EQ(platform::WriteWav(home / "song.wav", Song(30, 128)), "");
  EncodeMp3(home / "song.wav", home / "whole.mp3");
  if (HasFatalFailure()) return;
  // The temporary stream creates the file and closes it at the end of the statement, leaving it at
  // zero bytes.
  std::ofstream(music / "empty.mp3");
  {
    // The block closes both streams, so the shortened file is fully written before the game reads
    // it.
    std::ifstream whole(home / "whole.mp3", std::ios::binary);
    // At 192 kbit/s, 2000 bytes are about 0.08 s of sound: a real MP3 beginning with next to
    // nothing after it.
    std::string head(2000, '\0');
    whole.read(head.data(), static_cast<std::streamsize>(head.size()));
    std::ofstream(music / "truncated.mp3", std::ios::binary) << head;
  }
  // The samples are shared by two channels, so 44100 * 60 of them make 30 seconds of silence: a
  // valid sound file with no beat to find.
  ASSERT_EQ(platform::WriteWav(music / "silent.wav", {2, 44100, std::vector<float>(44100 * 60, 0)}),
            "");
  std::ofstream(music / "notes.mp3") << "Shopping: gloves, tape, water.\n";
  std::filesystem::copy_file(home / "song.wav", music / "z good song.wav");
  setenv("HOME", music.c_str(), 1);

  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 30));
  Click("NewPlaylistButton");
  auto* popups = *Zentri::Kordo::DialoguePopupManager::instance;
  ASSERT_TRUE(popups);
  // The loop variable is a std::string built from each literal, which lets it be joined to the
  // picture's name below.
  for (const std::string file : {"empty.mp3", "truncated.mp3", "silent.wav", "notes.mp3"}) {
    Click("AddFileButton");
    Click(file);
    // Both conditions are needed: the popup must be open and its button ready to be clicked.
    ASSERT_TRUE(Until([&] { return !popups->finished && Offered("OK"); }, 300)) << file;
    EXPECT_NE(popups->headingStore.find(file), std::string::npos) << popups->headingStore;
    Look("training-refused-" + file);
    Click("OK");
    EXPECT_TRUE(Store().workoutPlaylists.front()->songs->empty()) << file;
    // A refused file must also leave the queue, or the files after it would be waiting behind it.
    EXPECT_EQ(Store().ParsingQueueSize(), 0) << file;
  }
  Click("AddFileButton");
  Click("z good song.wav");
  ASSERT_TRUE(Until([&] { return Offered("TrainingMusicPickedButton"); }, 300));
  ASSERT_EQ(Store().workoutPlaylists.front()->songs->size(), 1u);
  // The song's row is named after its file, which has no title of its own.
  EXPECT_TRUE(Until([&] { return Offered("RemoveSong 1"); }, 5));
  auto* view = *PlaylistManagerView::instance;
  ASSERT_TRUE(view && view->currentTracks.size() == 1 && view->currentTracks[0]);
  EXPECT_EQ(view->currentTracks[0]->tagLibTitle, "z good song");
}

// Leaves the panel and takes the headset off while a song is in the queue, then checks that the
// finished song is in the playlist and playable on return.
TEST_F(TrainingJourney, ASongAddedWhileThePlayerIsElsewhereIsThereOnTheirReturn) {
  const auto music = home / "Music";
  std::filesystem::create_directories(music);
  // At 90 seconds this is the longest song these tests make, which gives the analysis enough to do
  // to be still running when the player leaves.
  ASSERT_EQ(platform::WriteWav(music / "away song.wav", Song(90, 120)), "");
  setenv("HOME", music.c_str(), 1);
  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 30));
  Click("NewPlaylistButton");
  Click("AddFileButton");
  // Clicked without the usual half second of waiting, so the queue can be checked before the
  // analysis has time to finish.
  ASSERT_TRUE(player->Click("away song.wav")) << player->Failure();
  // Off to another panel, and the headset taken off, while the song is analysed.
  ASSERT_GT(Store().ParsingQueueSize(), 0) << "the song was analysed before the player left";
  ASSERT_TRUE(player->PressBack());
  player->Host().Scripted()->Raise(platform::VrEvent::HeadsetRemoved);
  // Waits on the queue, not on a control, because the playlist panel isn't the one shown now.
  ASSERT_TRUE(Until([&] { return Store().ParsingQueueSize() == 0; }, 300));
  player->Host().Scripted()->Raise(platform::VrEvent::HeadsetMounted);
  ASSERT_TRUE(player->Wait(1));
  EXPECT_TRUE(Shown("Panel_HOME"));
  ASSERT_EQ(Store().workoutPlaylists.front()->songs->size(), 1u);
  Click("TrainingButton");
  EXPECT_TRUE(Until([&] { return Offered("TrainingMusicPickedButton"); }, 10));
  EXPECT_TRUE(Offered("RemoveSong 1"));
}

// The summary decodes the first song to draw its waveform. A player who goes back, even before
// the song has loaded, leaves the library holding none; one who goes on to choose a room keeps
// it for the class.
TEST_F(TrainingJourney, TheSummaryLetsGoOfItsSongWhenThePlayerGoesBack) {
  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 30));
  Click("NewPlaylistButton");
  Click("AddTrackButton");
  ASSERT_TRUE(Until([&] { return Offered("PickTrack 1"); }, 30));
  Click("PickTrack 1");
  ASSERT_TRUE(Until([&] { return Offered("TrainingMusicPickedButton"); }, 30));
  // The starting point: having a track in a playlist doesn't by itself keep its song decoded, so a
  // count above 0 later comes from the summary.
  ASSERT_EQ(SongsHeld(), 0);
  // Play being offered again shows that the playlist panel is back. The assertions leave only the
  // lambda, so each call is followed by a check of HasFatalFailure() or ends the test's use of it.
  const auto back = [&] {
    ASSERT_TRUE(player->PressBack());
    ASSERT_TRUE(Until([&] { return Offered("TrainingMusicPickedButton"); }, 10));
  };

  // The counts are gathered and compared together, so a failure shows all three rounds, such as 1,
  // 1, 1 for a song that is never let go.
  std::vector<int> after;
  for (int round = 0; round < 3; ++round) {
    Click("TrainingMusicPickedButton");
    ASSERT_TRUE(Until([] { return SongsHeld() == 1; }, 60)) << "the summary draws the song";
    back();
    if (HasFatalFailure()) return;
    after.push_back(SongsHeld());
  }
  EXPECT_EQ(after, std::vector<int>(3, 0));

  const auto first = Store().workoutPlaylists.front()->songs->front().trackDefinition;
  ASSERT_TRUE(first);
  // The direct click and a single frame catch the song while it is still loading; the helper's
  // half second could let it finish.
  ASSERT_TRUE(player->Click("TrainingMusicPickedButton")) << player->Failure();
  ASSERT_TRUE(Frames(1));
  ASSERT_EQ(first->Status(), Zentri::WorkoutDefinition::AudioClipStatus::Loading);
  back();
  if (HasFatalFailure()) return;
  // Waits for the load to end, whatever its outcome. The two frames after it give the late song
  // time to be released before the count.
  ASSERT_TRUE(Until(
      [&] { return first->Status() != Zentri::WorkoutDefinition::AudioClipStatus::Loading; }, 60));
  ASSERT_TRUE(Frames(2));
  EXPECT_EQ(SongsHeld(), 0) << "a song that loaded after the player left is let go";

  Click("TrainingMusicPickedButton");
  ASSERT_TRUE(Until([] { return SongsHeld() == 1; }, 60));
  Click("TrainingStartButton");
  EXPECT_EQ(SongsHeld(), 1) << "the class about to start keeps its first song";
  ASSERT_TRUE(player->PressBack());  // from the rooms to the summary, which draws it again
  ASSERT_TRUE(Until([&] { return Offered("TrainingStartButton"); }, 10));
  // Still 1 and not 2: drawing the summary again must not hold the song a second time.
  EXPECT_EQ(SongsHeld(), 1);
  back();
  if (HasFatalFailure()) return;
  EXPECT_EQ(SongsHeld(), 0);
}

/// A player whose beat tracker setting names no program.
class TrainingWithoutTracker : public TrainingJourney {
 protected:
  // The path leads into a folder the test doesn't create, so starting the tracker has to fail
  // while the song itself is good.
  std::vector<SetOption> Sets() const override {
    return {{"beatTrackerPath", (home.Path() / "nowhere" / "tracker").string()}};
  }
};

// The same steps as for a usable file, but the popup must blame the setup: it names the setting
// and leaves out the wording that the song could not be added.
TEST_F(TrainingWithoutTracker, AMissingToolSaysWhichSettingToFixNotThatTheSongIsBad) {
  const auto music = home / "Music";
  std::filesystem::create_directories(music);
  ASSERT_EQ(platform::WriteWav(music / "fine song.wav", Song(20, 120)), "");
  setenv("HOME", music.c_str(), 1);
  Click("TrainingButton");
  ASSERT_TRUE(Until([&] { return Offered("NewPlaylistButton"); }, 30));
  Click("NewPlaylistButton");
  Click("AddFileButton");
  Click("fine song.wav");
  auto* popups = *Zentri::Kordo::DialoguePopupManager::instance;
  ASSERT_TRUE(popups);
  ASSERT_TRUE(Until([&] { return !popups->finished && Offered("OK"); }, 60));
  EXPECT_NE(popups->headingStore.find("A music tool is missing"), std::string::npos)
      << popups->headingStore;
  EXPECT_NE(popups->headingStore.find("beatTrackerPath"), std::string::npos);
  EXPECT_EQ(popups->headingStore.find("could not be added"), std::string::npos);
  Look("training-tool-missing");
  Click("OK");
  // The song isn't kept half added, and nothing stays queued for a tool that can't run.
  EXPECT_TRUE(Store().workoutPlaylists.front()->songs->empty());
  EXPECT_EQ(Store().ParsingQueueSize(), 0);
}

}  // namespace
}  // namespace kordo::testing
