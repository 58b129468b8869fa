/*
 * Drives the workout editor from a new playlist through header, songs and cues to saving, listing
 * and loading, then checks its repairs: halved cue beats, recomputed durations and centre-row cues
 * taken from list files. The editor works on currentPlaylist; saved workouts are files, which the
 * catalogue on the same object can read back. Listing, validating and cue fixing are started by a
 * call and given some steps of the world before their results are looked at. Tests of stored
 * results reload from disk first.
 */
#include "authoring/workout_editor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "content/paths/paths.h"
#include "content/tracks/track_data_manager.h"
#include "content/tracks/track_definition.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/data_folders_fixture.h"
#include "engine/core/game_object.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;
using Zentri::MusicActions::MusicActionMoveCue;
using Zentri::WorkoutDefinition::LocationMode;
using Zentri::WorkoutDefinition::Paths;
using Zentri::WorkoutDefinition::TrackDefinition;
using Zentri::WorkoutDefinition::WorkoutDefinitionManager;
using Zentri::WorkoutEditor::WorkoutEditor;

class WorkoutEditorTest : public WorldTest {
 protected:
  void SetUp() override {
    auto& object = world.CreateObject("WorkoutEditor");
    catalogue = &object.AddComponent<WorkoutDefinitionManager>();
    editor = &object.AddComponent<WorkoutEditor>();
    Step();
  }

  // Makes a definition in memory; it reaches the disk when a test calls SaveTrackDefinition on it.
  // The title differs from the id, so a test can tell which of the two is shown.
  static std::shared_ptr<TrackDefinition> Track(const std::string& id, float bpm, float seconds) {
    auto track = std::make_shared<TrackDefinition>();
    track->trackId.trackId = id;
    track->tagLibTitle = "Song " + id;
    track->bpm = bpm;
    track->duration = seconds;
    track->locationMode = LocationMode::Editor;
    return track;
  }

  std::filesystem::path WorkoutFile(const std::string& name) const {
    return Paths::WorkoutDefinitionFolder(LocationMode::Editor,
                                          Zentri::WorkoutDefinition::Game::Kordo) +
           "/" + name + ".workoutplaylist.txt";
  }

  /// The beats of the song's move cues of one channel, in list order.
  static std::vector<float> CueBeats(WorkoutEditor::SongDefinition& song, MoveChannel channel) {
    std::vector<float> beats;
    for (const auto& action : *song.musicActionList) {
      if (const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
          cue && cue->moveAction.moveChannel == channel) {
        beats.push_back(cue->beatNumber);
      }
    }
    return beats;
  }

  DataFolders folders;
  LogCapture log;
  WorkoutDefinitionManager* catalogue = nullptr;
  WorkoutEditor* editor = nullptr;
};

TEST_F(WorkoutEditorTest, AWorkoutMadeSavedAndListedReadsBackWithItsHeaderAndCues) {
  EXPECT_TRUE(
      std::filesystem::is_directory(Paths::RootDataFolder(LocationMode::Editor) + "/AudioFiles"));
  editor->OnNewPlaylist();
  ASSERT_TRUE(editor->currentPlaylist);
  // HeaderTexts lists the fields in the order in which OnEditWorkoutField takes them, the name
  // first.
  EXPECT_EQ(editor->HeaderTexts()[0], "EditorTest");
  editor->OnEditWorkoutField("Morning Jabs", "Ines", "board-7", "77");
  editor->AddTrackData(Track("t1", 120, 60));
  auto& song = editor->currentPlaylist->songs->at(0);
  song.EditMoveAction(MoveChannel::Kordo_Front, 4, MoveType::Boxing_Jab, 120, 0);
  song.EditMoveAction(MoveChannel::Kordo_Back, 5, MoveType::Boxing_Hook, 120, 0);

  // The first save of a new installation finds no workout folder yet.
  ASSERT_TRUE(editor->OnSave());
  EXPECT_TRUE(std::filesystem::exists(WorkoutFile("Morning Jabs")));

  // Dropping the open playlist makes sure that what is checked below came from the file.
  editor->currentPlaylist.reset();
  editor->OnLoadPlaylist();
  Step(2);
  EXPECT_EQ(editor->workoutNames, std::vector<std::string>{"Morning Jabs"});
  editor->Load("Morning Jabs");
  ASSERT_TRUE(editor->currentPlaylist);
  EXPECT_EQ(editor->HeaderTexts(),
            (std::vector<std::string>{"Morning Jabs", "Ines", "board-7", "77"}));
  auto& loaded = editor->currentPlaylist->songs->at(0);
  EXPECT_EQ(loaded.trackDataName, "t1");
  EXPECT_EQ(CueBeats(loaded, MoveChannel::Kordo_Front), std::vector<float>{4});
  EXPECT_EQ(CueBeats(loaded, MoveChannel::Kordo_Back), std::vector<float>{5});
  // The reloaded song's track is not in the library: it is listed by its id all the same.
  EXPECT_EQ(WorkoutEditor::SongTitle(loaded), "t1");

  // A load that finds nothing leaves the open workout in place.
  editor->Load("No such workout");
  EXPECT_EQ(editor->HeaderTexts()[0], "Morning Jabs");
}

TEST_F(WorkoutEditorTest, ANameThatCannotBeAFileNameIsRefusedWithAMessage) {
  // No text at all, the parent folder, a path separator and a control character.
  for (const std::string name : {"", "..", "left/right", "tab\there"}) {
    editor->OnNewPlaylist();
    editor->OnEditWorkoutField(name, "Ines", "board", "1");
    EXPECT_FALSE(editor->OnSave()) << name;
    EXPECT_NE(editor->dialogText.find("cannot be a file name"), std::string::npos) << name;
  }
  const std::filesystem::path written =
      Paths::WorkoutDefinitionFolder(LocationMode::Editor, Zentri::WorkoutDefinition::Game::Kordo);
  // The folder may not exist yet, and is_empty throws on a missing path, so existence is asked
  // first.
  EXPECT_TRUE(!std::filesystem::exists(written) || std::filesystem::is_empty(written));
  // The playlist of the last refused round is still open and needs nothing but a usable name.
  editor->OnEditWorkoutField("Fine", "Ines", "board", "1");
  EXPECT_TRUE(editor->OnSave());
  EXPECT_EQ(editor->dialogText, "Saved: \"Fine\"");
}

TEST_F(WorkoutEditorTest, ASonyIdThatIsNoWholeNumberLeavesTheIdAndTakesTheOtherFields) {
  editor->OnNewPlaylist();
  editor->OnEditWorkoutField("A", "B", "C", "12");
  // Refused are an empty text, a fraction, letters before or after the digits, and a number beyond
  // 32 bits. The name changes on each round, which shows that the other fields are taken even so.
  for (const std::string sony : {"", "12.5", "x3", "3x", "99999999999"}) {
    editor->OnEditWorkoutField("Name " + sony, "B", "C", sony);
    EXPECT_EQ(editor->HeaderTexts(), (std::vector<std::string>{"Name " + sony, "B", "C", "12"}));
  }
  editor->OnEditWorkoutField("A", "B", "C", "-4");
  EXPECT_EQ(editor->HeaderTexts()[3], "-4");
}

TEST_F(WorkoutEditorTest, CuesWrittenOnHalfBeatsAreHalvedAndCorrectOnesKept) {
  editor->OnNewPlaylist();
  // 30 s at 120 BPM is 60 beats: a cue at beat 100 runs past 90 and is taken as a half beat.
  editor->AddTrackData(Track("slow", 120, 30));
  editor->AddTrackData(Track("fine", 120, 30));
  auto& songs = *editor->currentPlaylist->songs;
  // Beat 20 would fit the song on its own, but the decision is made for the whole song: the cue at
  // 100 is past 60 x 1.5 = 90, so both are halved, to 10 and 50.
  songs[0].EditMoveAction(MoveChannel::Kordo_Center, 20, MoveType::Boxing_Block, 120, 0);
  songs[0].EditMoveAction(MoveChannel::Kordo_Center, 100, MoveType::Boxing_Dodge, 120, 0);
  // Exactly on the limit is not past it, so this song keeps its beats.
  songs[1].EditMoveAction(MoveChannel::Kordo_Center, 90, MoveType::Boxing_Dodge, 120, 0);
  editor->RefreshWorkoutPanel();
  EXPECT_EQ(CueBeats(songs[0], MoveChannel::Kordo_Center), (std::vector<float>{10, 50}));
  EXPECT_EQ(CueBeats(songs[1], MoveChannel::Kordo_Center), std::vector<float>{90});
  // Actions other than move cues have to stand on beat 0 after the halving.
  for (const auto& action : *songs[0].musicActionList) {
    if (!dynamic_cast<const MusicActionMoveCue*>(action.get())) {
      EXPECT_EQ(action->beatNumber, 0);
    }
  }

  editor->DeleteSong(0);
  ASSERT_EQ(songs.size(), 1u);
  EXPECT_EQ(songs[0].trackDataName, "fine");
  // An index past the end is ignored.
  editor->DeleteSong(5);
  EXPECT_EQ(songs.size(), 1u);
}

TEST_F(WorkoutEditorTest, ValidationStoresTheSumOfTheKnownTracksLengths) {
  // ASSERT_TRUE leaves by a plain return, so this lambda must not return a value.
  const auto save = [this](const std::string& name, const std::vector<std::string>& tracks) {
    editor->OnNewPlaylist();
    editor->OnEditWorkoutField(name, "Ines", "board", "1");
    for (const auto& id : tracks) editor->AddTrackData(Track(id, 120, 1));
    ASSERT_TRUE(editor->OnSave());
  };
  // Saved with one-second stand-ins for tracks whose stored definitions say otherwise.
  save("Two songs", {"a", "b"});
  save("Gone song", {"a", "missing"});
  // Stored before the track manager is created, so that the definitions are there when it reads
  // the library. The track called "missing" is never stored.
  ASSERT_TRUE(Track("a", 120, 61.5f)->SaveTrackDefinition());
  ASSERT_TRUE(Track("b", 100, 30)->SaveTrackDefinition());
  world.CreateObject("Tracks").AddComponent<Zentri::WorkoutDefinition::TrackDataManager>();
  Step(3);

  editor->ValidateAllWorkouts();
  Step(6);
  ASSERT_TRUE(log.Contains("Validation done"));
  // Reloading makes the durations compared below those that validation wrote to the files.
  catalogue->LoadWorkoutPlaylists(LocationMode::Editor, Zentri::WorkoutDefinition::Game::Kordo,
                                  false);
  Step();
  // 61.5 + 30 = 91.5. The track that cannot be found adds nothing, not even the one second it was
  // added with, which leaves 61.5.
  EXPECT_EQ(catalogue->GetWorkoutByIDOrName("Two songs")->definition->duration, 91.5f);
  EXPECT_EQ(catalogue->GetWorkoutByIDOrName("Gone song")->definition->duration, 61.5f);
}

TEST_F(WorkoutEditorTest, FixCuesWritesEachCueListIntoItsWorkoutsCentreRowAndSavesIt) {
  // A workout whose centre row was never written: its cue list, kept beside it, mends that.
  editor->OnNewPlaylist();
  editor->OnEditWorkoutField("Shadow Round", "Ines", "board", "1");
  for (const auto& id : {"a", "b"}) {
    ASSERT_TRUE(Track(id, 120, 60)->SaveTrackDefinition());
    editor->AddTrackData(Track(id, 120, 60));
  }
  ASSERT_TRUE(editor->OnSave());
  world.CreateObject("Tracks").AddComponent<Zentri::WorkoutDefinition::TrackDataManager>();
  Step(3);
  // A list file is named after its workout. Its records are parted by bars and give song index,
  // beat and move; they name no row, since all go to the centre one. The empty record between two
  // bars is passed over.
  const auto lists = folders.temp / "cue lists";
  // Three records on beat 4 stand on 4, 5 and 6; records that do not read, songs the workout
  // lacks and a list whose workout does not exist change nothing.
  DataFolders::Write(lists / "Shadow Round.txt",
                     "0,4,Boxing_Block|0,4,Boxing_Dodge|0,4,Boxing_Squat||0,x,Boxing_Jab|"
                     "1,2,Boxing_Rest|1,8,StanceChange|7,1,Boxing_Jab|");
  // The record itself is good, so it is the lack of a workout that leaves it without effect; the
  // count at the end shows that none was created for it.
  DataFolders::Write(lists / "Nobody.txt", "0,1,Boxing_Jab");
  DataFolders::Write(lists / "notes.md", "0,1,Boxing_Jab");
  *WorkoutEditor::cueFixFolder = lists.string();

  editor->FixCues();
  // The folder name is static and outlives this fixture, so it is emptied again for later tests,
  // but not before the fixing has had its steps.
  Step(8);
  *WorkoutEditor::cueFixFolder = "";
  ASSERT_TRUE(log.Contains("Done!"));
  EXPECT_TRUE(log.Contains("does not read: 0,x,Boxing_Jab"));
  catalogue->LoadWorkoutPlaylists(LocationMode::Editor, Zentri::WorkoutDefinition::Game::Kordo,
                                  false);
  Step();
  auto* fixed = catalogue->GetWorkoutByIDOrName("Shadow Round");
  // Checked first, because the song accesses below would otherwise reach through a null or past
  // the end.
  ASSERT_TRUE(fixed && fixed->songs && fixed->songs->size() == 2u);
  const auto centre = [](WorkoutEditor::SongDefinition& song) {
    std::vector<std::pair<float, MoveType>> cues;
    for (const auto& action : *song.musicActionList) {
      if (const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
          cue && cue->moveAction.moveChannel == MoveChannel::Kordo_Center) {
        cues.emplace_back(cue->beatNumber, cue->moveAction.moveType);
      }
    }
    // Sorted by beat, so the comparison does not depend on where in the list a cue was put.
    std::sort(cues.begin(), cues.end());
    return cues;
  };
  using Cues = std::vector<std::pair<float, MoveType>>;
  EXPECT_EQ(centre((*fixed->songs)[0]), (Cues{{4.0f, MoveType::Boxing_Block},
                                              {5.0f, MoveType::Boxing_Dodge},
                                              {6.0f, MoveType::Boxing_Squat}}));
  // Boxing_Rest in the file is read as MoveType::Rest. The record for song 7 leaves no trace, as
  // the workout has two songs.
  EXPECT_EQ(centre((*fixed->songs)[1]),
            (Cues{{2.0f, MoveType::Rest}, {8.0f, MoveType::StanceChange}}));
  EXPECT_EQ(catalogue->workoutList->size(), 1u);
}

}  // namespace
}  // namespace kordo::testing
