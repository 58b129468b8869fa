/*
 * Takes workout texts through their whole life: parsed into a definition and a song list, edited,
 * re-timed, written back as JSON and saved under a folder. One compact JSON constant feeds several
 * tests, and since it has the writer's exact key order and spacing it doubles as the expected
 * output. The song tests use a small hand-built action list that each edit sorts and times again.
 * The last test runs inside an engine world, because audio clips are objects that the world owns.
 */
#include "content/workouts/workout_playlist.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "support/temp_folder.h"
#include "support/world_fixture.h"

namespace Zentri::WorkoutDefinition {
namespace {

using namespace MusicActions;

// As another program following the format writes a workout file: compact, every key present.
constexpr const char* kWorkoutText =
    R"({"definition":{"workoutName":"Box_It Out","game":0,"workoutStyle":2,"authorName":"Mara",)"
    R"("trackGenre":5,"leaderboardId":"lb_box","sonyLeaderboardId":17,"workoutId":"legacy-7",)"
    R"("hasSquats":true,"hasJumps":true,"workoutType":0,"duration":380.5},)"
    R"("songs":[{"trackDataName":"a1","serialisedActionList":{"actionList":[)"
    R"({"musicActionType":3,"musicActionJSON":"{\"startTime\":0.0,\"beatNumber\":0.0,)"
    R"(\"musicActiontype\":3,\"wavFilePath\":\"\",\"trackId\":\"a1\"}"},)"
    R"({"musicActionType":0,"musicActionJSON":"{\"startTime\":4.25,\"beatNumber\":8.0,)"
    R"(\"musicActiontype\":0,\"moveAction\":{\"moveType\":104,\"moveChannel\":2,)"
    R"(\"sequenceBeat\":0,\"actionOffset\":0.0}}"}]}},)"
    R"({"trackDataName":"b2","serialisedActionList":{"actionList":[]}}]})";

TEST(WorkoutId, IsTheNameWithoutUnderscoresAndBlanks) {
  const struct {
    const char* name;
    const char* id;
  } cases[] = {{"Box_It Out", "BoxItOut"},
               {"Power Hour_2", "PowerHour2"},
               {"BoxItOut", "BoxItOut"},
               {"a-b.C", "a-b.C"},
               {"_ _", ""}};
  for (const auto& c : cases) EXPECT_EQ(WorkoutId::FromName(c.name).Text(), c.id) << c.name;

  EXPECT_EQ(WorkoutId::FromName("Box_It Out"), WorkoutId::FromName("BoxItOut"));
  // Letter case counts, so only underscores and blanks are folded away when an id is made from a
  // name.
  EXPECT_NE(WorkoutId("boxitout"), WorkoutId("BoxItOut"));
  EXPECT_EQ(WorkoutId(), WorkoutId());
  // An id that was never set differs from an id with empty text. A name such as "_ _" yields the
  // second kind, so the two must not be treated as one.
  EXPECT_NE(WorkoutId(), WorkoutId(""));
  // "A_" is reduced to "A". The set ends up with one entry only if equal ids also have equal
  // hashes.
  const std::unordered_set<WorkoutId> ids = {WorkoutId("A"), WorkoutId::FromName("A_")};
  EXPECT_EQ(ids.size(), 1u);
}

TEST(WorkoutPlaylist, ReadsAWorkoutTextWithItsActions) {
  WorkoutPlaylist workout;
  ASSERT_TRUE(workout.LoadFromJSON(kWorkoutText));
  const auto& info = *workout.definition;
  EXPECT_EQ(info.workoutName, "Box_It Out");
  EXPECT_EQ(info.workoutStyle, WorkoutStyle::Power);
  // The genre number is a set of flags: the 5 in the text reads as two genres joined with OR.
  EXPECT_EQ(info.trackGenre, TrackGenre::Pop | TrackGenre::Electronic);
  EXPECT_EQ(info.sonyLeaderboardId, 17);
  // The stored id is kept as it was read, while workoutId() derives its own from the name. Here
  // they differ: "legacy-7" against "BoxItOut".
  EXPECT_EQ(info.workoutId, "legacy-7");
  EXPECT_EQ(info.duration, 380.5f);
  EXPECT_EQ(workout.workoutId().Text(), "BoxItOut");

  ASSERT_EQ(workout.songs->size(), 2u);
  const auto& first = (*workout.songs)[0];
  ASSERT_EQ(first.musicActionList->size(), 2u);
  // Each action is a JSON text stored as a string inside the outer JSON, so trackId is reachable
  // only after a second parse has built the live action.
  EXPECT_EQ(first.GetFirstAudioAction()->trackId, "a1");
  // The cast to a reference throws if the entry of type 0 was not built as a move cue, which fails
  // the test here and not at a later read.
  const auto& cue = dynamic_cast<const MusicActionMoveCue&>(*(*first.musicActionList)[1]);
  EXPECT_EQ(cue.moveAction.moveType, MoveType::Boxing_Dodge);
  EXPECT_EQ(cue.startTime, 4.25);
  EXPECT_TRUE((*workout.songs)[1].musicActionList->empty());
  // A song with an empty action list has no audio action, so callers must be ready for null.
  EXPECT_EQ((*workout.songs)[1].GetFirstAudioAction(), nullptr);
}

TEST(WorkoutPlaylist, AbsentKeysKeepDefaultsAndUnknownOnesAreIgnored) {
  WorkoutPlaylist workout;
  ASSERT_TRUE(workout.LoadFromJSON(
      R"({"definition": {"workoutName": "Old", "hasSquats": true, "mood": "sunny"}, "extra": [1]})"));
  EXPECT_FALSE(workout.definition->hasJumps);
  EXPECT_EQ(workout.definition->sonyLeaderboardId, -1);
  EXPECT_EQ(workout.definition->leaderboardId, "undefined");
  EXPECT_EQ(workout.definition->authorName, "author");
  EXPECT_TRUE(workout.definition->hasSquats);
  // The text has no "songs" key, yet loading must still create the list. An empty list means a
  // workout without songs, an unset one that nothing was loaded.
  ASSERT_TRUE(workout.songs);
  EXPECT_TRUE(workout.songs->empty());

  WorkoutPlaylist empty;
  // An object without any keys still counts as a workout and loads with defaults, unlike the empty
  // text in the next test.
  ASSERT_TRUE(empty.LoadFromJSON("{}"));
  EXPECT_EQ(empty.definition->workoutName, "Undefined");
  EXPECT_EQ(empty.definition->workoutType, WorkoutType::Kordo_Workout);
  EXPECT_TRUE(empty.songs->empty());
}

TEST(WorkoutPlaylist, TextThatIsNoWorkoutChangesNothing) {
  kordo::testing::LogCapture log;
  WorkoutPlaylist fresh;
  EXPECT_FALSE(fresh.LoadFromJSON(""));
  // Both members stay unset after a failed load, so code that dereferences them has to check the
  // result first.
  EXPECT_FALSE(fresh.definition);
  EXPECT_FALSE(fresh.songs);

  WorkoutPlaylist loaded;
  ASSERT_TRUE(loaded.LoadFromJSON(kWorkoutText));
  // The same playlist is used for each text, so damage done by one rejected text would also show
  // in the passes after it.
  for (const char* text : {"", "not json", "[1,2]", R"({"definition":)"}) {
    loaded.LoadFromJSON(text);
    EXPECT_EQ(loaded.definition->workoutName, "Box_It Out") << text;
    EXPECT_EQ(loaded.songs->size(), 2u) << text;
  }
  // Five rejected texts were given, two of them empty, but three errors are counted. That number
  // matches the texts with content, so a rejected text does not necessarily log an error.
  EXPECT_EQ(log.Count(platform::LogType::Error), 3);
}

TEST(WorkoutPlaylist, WritesEveryStoredFieldInOrderAndReadsItBack) {
  WorkoutPlaylist workout;
  ASSERT_TRUE(workout.LoadFromJSON(kWorkoutText));
  // The comparison is by character: key order, missing blanks and number forms such as 0.0 and
  // 380.5 all have to survive the round trip.
  EXPECT_EQ(workout.ToJSON(), kWorkoutText);

  // The live list is what gets written, not the stored one it was read from.
  auto& song = (*workout.songs)[1];
  song.musicActionList->push_back(
      std::make_unique<MusicActionMessage>("GO", MessagePosition::LEFT, 1));
  WorkoutPlaylist again;
  ASSERT_TRUE(again.LoadFromJSON(workout.ToJSON()));
  ASSERT_EQ((*again.songs)[1].musicActionList->size(), 1u);
  // The second song's stored list was empty when it was read, so this entry of type 1, the
  // message, can only have come from the live list at writing time.
  EXPECT_EQ((*again.songs)[1].serialisedActionList.actionList[0].musicActionType, 1);
  EXPECT_EQ(again.definition->workoutId, "legacy-7");

  // A song without live actions keeps its stored list.
  WorkoutPlaylist built;
  built.definition.emplace();
  // No text was loaded here, so the song list does not exist yet and AddSong has to create it
  // before it can return the new song.
  auto& bare = built.AddSong("c3");
  bare.serialisedActionList.actionList.push_back({2, R"({"segmentBPM":90.0})"});
  // The stored action text becomes a string value in the outer JSON, hence the escaped quotes in
  // the text searched for.
  EXPECT_NE(built.ToJSON().find(R"("musicActionJSON":"{\"segmentBPM\":90.0}")"), std::string::npos);
}

TEST(WorkoutPlaylist, SavesIntoAnExistingFolderUnderItsName) {
  kordo::testing::LogCapture log;
  kordo::testing::TempFolder folder;
  WorkoutPlaylist workout;
  ASSERT_TRUE(workout.LoadFromJSON(kWorkoutText));
  ASSERT_TRUE(workout.SaveToPath(folder.Path()));
  // The file is named after workoutName as it stands, underscore and blank included, and not after
  // the stripped id.
  const auto path = folder / "Box_It Out.workoutplaylist.txt";
  EXPECT_EQ(*platform::ReadFile(path), kWorkoutText);

  WorkoutPlaylist read;
  ASSERT_TRUE(read.LoadFromPath(path));
  EXPECT_EQ(read.workoutId().Text(), "BoxItOut");
  // A missing file and an empty one both come out as empty text, which LoadFromPath then refuses.
  EXPECT_EQ(WorkoutPlaylist::WorkoutJsonFromPath(folder / "missing.workoutplaylist.txt"), "");
  ASSERT_TRUE(platform::WriteFileAtomic(folder / "empty.workoutplaylist.txt", ""));
  EXPECT_FALSE(read.LoadFromPath(folder / "empty.workoutplaylist.txt"));

  // Saving does not create the target folder; a missing one is a failure that is logged.
  EXPECT_FALSE(workout.SaveToPath(folder / "nowhere"));
  EXPECT_TRUE(log.Contains("Path failure"));
  EXPECT_FALSE(platform::Exists(folder / "nowhere"));

  // In the first pass the folder "inner" does not exist yet, so the first save has two reasons to
  // fail. After CreateFolders the name alone decides: separators and an empty name are refused.
  for (const char* name : {"../escape", "a/b", ""}) {
    workout.definition->workoutName = name;
    EXPECT_FALSE(workout.SaveToPath(folder / "inner")) << name;
    ASSERT_TRUE(platform::CreateFolders(folder / "inner"));
    EXPECT_FALSE(workout.SaveToPath(folder / "inner")) << name;
  }
  // From "inner", the name "../escape" would have landed exactly here, one folder up.
  EXPECT_FALSE(platform::Exists(folder / "escape.workoutplaylist.txt"));
  EXPECT_EQ(platform::ListFolder(folder / "inner")->size(), 0u);
}

TEST(WorkoutPlaylist, PreSaveDerivesGenreDurationAndSquats) {
  WorkoutPlaylist workout;
  workout.definition.emplace();
  workout.definition->hasJumps = true;
  const auto addSong = [&](std::initializer_list<MoveType> moves) {
    auto& song = workout.AddSong("t");
    song.musicActionList.emplace();
    song.musicActionList->push_back(std::make_unique<MusicActionBPM>(120, 0));
    for (const auto move : moves) {
      song.musicActionList->push_back(
          std::make_unique<MusicActionMoveCue>(MoveAction(move, MoveChannel::Kordo_Center), 0, 0));
    }
  };
  addSong({MoveType::Boxing_Jab, MoveType::Boxing_Hook});
  addSong({MoveType::Boxing_UpperCut, MoveType::Boxing_Block});
  addSong({});
  // Genres are joined and durations added: Pop with Electronic twice gives 5, and 180.5 + 200 + 0
  // gives 380.5.
  const WorkoutPlaylist::SongTrackFacts tracks[] = {
      {TrackGenre::Pop, 180.5f}, {TrackGenre::Electronic, 200}, {TrackGenre::Electronic, 0}};
  workout.PreSave(tracks);
  EXPECT_EQ(workout.definition->trackGenre, static_cast<TrackGenre>(5));
  EXPECT_FLOAT_EQ(workout.definition->duration, 380.5f);
  // None of the jabs, hooks, uppercuts or blocks counts as a squat. hasJumps was set by hand and
  // must come through PreSave unchanged.
  EXPECT_FALSE(workout.definition->hasSquats);
  EXPECT_TRUE(workout.definition->hasJumps);

  // The fourth song has no entry among the three track facts. Its dodge still sets hasSquats, but
  // the duration stays at 380.5, which also shows that a second PreSave starts its sum afresh.
  addSong({MoveType::Boxing_Dodge});
  workout.PreSave(tracks);
  EXPECT_TRUE(workout.definition->hasSquats);
  EXPECT_FLOAT_EQ(workout.definition->duration, 380.5f);
}

/// A song whose actions are listed as (kind, beat, channel, type) and timed at 120 bpm.
struct Edits {
  SongDefinition song;
  // The actions are deliberately out of beat order, with the cue at beat 8 first and the message
  // at beat 2 last, so that sorting has a visible effect.
  Edits() {
    song.musicActionList.emplace();
    auto& actions = *song.musicActionList;
    actions.push_back(std::make_unique<MusicActionMoveCue>(
        MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Front), 8, 0));
    actions.push_back(std::make_unique<MusicActionAudio>("", "t", 3));
    actions.push_back(std::make_unique<MusicActionBPM>(120, 5));
    auto message = std::make_unique<MusicActionMessage>("GO", MessagePosition::LEFT, 1.5);
    message->beatNumber = 2;
    actions.push_back(std::move(message));
  }
  // Lists only the move cues, in list order, as beat, action and time. The beat is cut to a whole
  // number and the time has six decimals, as in "8 Kordo_Front_Boxing_Jab 4.250000".
  std::vector<std::string> Cues() const {
    std::vector<std::string> cues;
    for (const auto& action : *song.musicActionList) {
      if (const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get())) {
        cues.push_back(std::to_string(int(cue->beatNumber)) + " " + cue->moveAction.ToString() +
                       " " + std::to_string(cue->startTime));
      }
    }
    return cues;
  }
};

TEST(SongDefinition, RetimingSortsByBeatAndTimesCuesByTheTempo) {
  Edits e;
  e.song.RecalculateCueTiming(120, 0.25f);
  const auto& actions = *e.song.musicActionList;
  EXPECT_EQ(actions.back()->beatNumber, 8);
  // At 120 bpm a beat lasts 0.5 s, so beat 8 falls at 4 s, and the offset of 0.25 makes 4.25.
  EXPECT_EQ(actions.back()->startTime, 4.25);
  for (const auto& action : actions) {
    if (action->musicActiontype == MusicActionType::Audio ||
        action->musicActiontype == MusicActionType::BPM) {
      EXPECT_EQ(action->startTime, 0);
    }
    // The message keeps its own time. Timed like a cue, its beat 2 would give 2 * 0.5 + 0.25 =
    // 1.25.
    if (action->musicActiontype == MusicActionType::Message) EXPECT_EQ(action->startTime, 1.5);
  }
}

TEST(SongDefinition, EditingSetsAddsOrDeletesOneCue) {
  kordo::testing::LogCapture log;
  const struct {
    MoveChannel channel;
    float beat;
    MoveType type;
    std::vector<std::string> cues;
  } cases[] = {
      // Changes the type of the cue that is there.
      {MoveChannel::Kordo_Front, 8, MoveType::Boxing_Hook, {"8 Kordo_Front_Boxing_Hook 4.250000"}},
      // Another channel on the same beat gets a second cue.
      {MoveChannel::Kordo_Back,
       8,
       MoveType::Boxing_Jab,
       {"8 Kordo_Front_Boxing_Jab 4.250000", "8 Kordo_Back_Boxing_Jab 4.250000"}},
      {MoveChannel::Kordo_Front, 8, MoveType::None, {}},
      // Nothing to delete; the song is still re-timed.
      {MoveChannel::Kordo_Front, 4, MoveType::None, {"8 Kordo_Front_Boxing_Jab 4.250000"}},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh song, so no edit builds on an earlier one.
    Edits e;
    e.song.EditMoveAction(c.channel, c.beat, c.type, 120, 0.25f);
    EXPECT_EQ(e.Cues(), c.cues) << ToString(c.channel) << " " << c.beat << " " << ToString(c.type);
  }
  EXPECT_TRUE(log.Contains("Editing Kordo_Back/8 = Boxing_Jab"));
  // The cue is at index 0 only in the unsorted list; sorted by beat it would be last. The deletion
  // therefore happens before the sort.
  EXPECT_TRUE(log.Contains("Deleting entry at 0"));
}

TEST(WorkoutPlaylist, SongEditsAndCopies) {
  WorkoutPlaylist workout;
  workout.AddSong("a");
  SongDefinition b;
  b.trackDataName = "b";
  b.musicActionList.emplace();
  b.musicActionList->push_back(std::make_unique<MusicActionBPM>(100, 0));
  workout.AddSong(b);
  workout.AddSong("c");
  workout.RemoveSong(0);
  // An index past the end is ignored, so of three songs only "a" is gone.
  workout.RemoveSong(7);
  ASSERT_EQ(workout.songs->size(), 2u);
  EXPECT_EQ((*workout.songs)[0].trackDataName, "b");

  // A copied song owns copies of the actions.
  SongDefinition copy = (*workout.songs)[0];
  static_cast<MusicActionBPM&>(*(*copy.musicActionList)[0]).segmentBPM = 50;
  // The playlist took a copy of b as well, so b, the song in the playlist and this copy hold three
  // separate BPM actions.
  EXPECT_EQ(static_cast<MusicActionBPM&>(*(*b.musicActionList)[0]).segmentBPM, 100);
  EXPECT_EQ(static_cast<MusicActionBPM&>(*(*(*workout.songs)[0].musicActionList)[0]).segmentBPM,
            100);
}

class WorkoutClips : public kordo::testing::WorldTest {};

TEST_F(WorkoutClips, ClearingReleasesOnlyTheFirstAudioClipOfEachSong) {
  WorkoutPlaylist workout;
  // This song has no audio action, so clearing must pass over it and still reach the next one.
  workout.AddSong("b");
  auto& song = workout.AddSong("a");
  song.musicActionList.emplace();
  auto first = std::make_unique<MusicActionAudio>("", "a", 0);
  auto second = std::make_unique<MusicActionAudio>("", "a", 0);
  first->audioClip =
      world.Own(std::make_unique<engine::AudioClip>("song", 1, 44100, std::vector<float>(4)));
  second->audioClip =
      world.Own(std::make_unique<engine::AudioClip>("song", 1, 44100, std::vector<float>(4)));
  song.musicActionList->push_back(std::move(first));
  song.musicActionList->push_back(std::move(second));

  workout.ClearAllAudioClips();
  Step();
  EXPECT_FALSE(song.GetFirstAudioAction()->audioClip);
  // Clearing goes by the first audio action of a song, so a clip held by a later one stays loaded.
  EXPECT_TRUE(static_cast<MusicActionAudio&>(*(*song.musicActionList)[1]).audioClip);
  // A playlist whose song list was never created can be cleared too; the call then does nothing.
  WorkoutPlaylist().ClearAllAudioClips();
}

}  // namespace
}  // namespace Zentri::WorkoutDefinition
