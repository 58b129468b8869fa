// The editors as a choreographer works them, with the mouse and the keys through the window's
// input: a new workout gets its name, a song from the library and cues written by keys, clicks,
// a marked range copied and pasted; it is saved, and after the game starts again the editor
// reads the same cues back from the editor folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "authoring/song_editor.h"
#include "authoring/workout_editor.h"
#include "content/paths/paths.h"
#include "content/tracks/track_data_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "journeys/journey_fixture.h"
#include "music/actions/music_action.h"
#include "services/localisation/localisation_manager.h"
#include "session/tutorial/avatar_controller.h"

namespace kordo::testing {
namespace {

using platform::Key;
using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;
using Zentri::MusicActions::MusicActionMoveCue;
using Zentri::WorkoutEditor::SongEditor;
using Zentri::WorkoutEditor::WorkoutEditor;

using Cue = std::tuple<MoveChannel, float, MoveType>;

class EditorJourney : public Journey {
 protected:
  std::vector<SetOption> Sets() const override { return {{"workoutEditor", std::nullopt}}; }

  /// Runs until the editor's window stands, the gym view behind it.
  void ToEditor() {
    ASSERT_TRUE(Until(
        [this] {
          auto* camera = World().Find("RecordingCameraBack");
          return *WorkoutEditor::instance && camera && camera->ActiveInHierarchy();
        },
        60))
        << player->Failure();
  }

  void Click(const std::string& name) { ASSERT_TRUE(player->Click(name)) << player->Failure(); }

  /// A new workout with the library's first song, once the library has its songs.
  void NewWorkoutWithASong() {
    ASSERT_TRUE(Until(
        [] {
          auto* library = *Zentri::WorkoutDefinition::TrackDataManager::instance;
          return library && !library->GetTrackDefinitionList().empty();
        },
        20));
    Click("NewWorkoutButton");
    Click("AddFromLibrary");
    Click("Pick 1");
  }

  /// The words on a control (its first label), also while its panel is hidden.
  std::string Said(const std::string& control) {
    for (auto* label : World().FindObjectsOfType<engine::Text>(true)) {
      const auto* parent = label->transform.Parent();
      if (parent && parent->gameObject.name == control) return label->GetText();
    }
    return "<" + control + " missing>";
  }

  /// The window point over beat `beat` of the strip or the grid, in grid row `row` (-1: the
  /// strip), as the editor is scrolled now.
  glm::vec2 PointAt(float beat, int row) {
    auto* object = World().Find(row < 0 ? "Strip" : "BeatGrid");
    EXPECT_NE(object, nullptr);
    const auto corners = object->GetComponent<engine::RectTransform>()->GetWorldCorners();
    const float left = corners[0].x, bottom = corners[0].y, top = corners[1].y;
    const double scroll = (*SongEditor::instance)->scrollPixels;
    const float x = left + static_cast<float>(14 + beat * 42 + 8 - scroll);
    const float y = row < 0 ? (bottom + top) / 2 : top - (top - bottom) / 6 * (row + 0.5f);
    return {x, engine::Canvas::ScreenSize().y - y};
  }

  void Tap(Key key) { ASSERT_TRUE(player->Tap(key)) << player->Failure(); }

  static std::vector<Cue> Cues(WorkoutEditor::SongDefinition& song) {
    std::vector<Cue> cues;
    for (const auto& action : *song.musicActionList) {
      if (const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get())) {
        cues.emplace_back(cue->moveAction.moveChannel, cue->beatNumber, cue->moveAction.moveType);
      }
    }
    std::sort(cues.begin(), cues.end());
    return cues;
  }
};

TEST_F(EditorJourney, AWorkoutMadeWithMouseAndKeysReadsBackAfterARestart) {
  ToEditor();
  Click("NewWorkoutButton");
  // The name field starts with the new workout's name; the choreographer types over it.
  Click("WorkoutNameInputField");
  for (int i = 0; i < 12; ++i) Tap(Key::Backspace);
  ASSERT_TRUE(player->Type("Morning Jabs"));
  Tap(Key::Enter);
  Click("AuthorInputField");
  for (int i = 0; i < 8; ++i) Tap(Key::Backspace);
  ASSERT_TRUE(player->Type("Ines"));
  Tap(Key::Enter);

  Click("AddFromLibrary");
  Click("Pick 1");
  auto* editor = *WorkoutEditor::instance;
  ASSERT_EQ(editor->currentPlaylist->songs->size(), 1u);
  Click("EditSong");
  auto* songs = *SongEditor::instance;
  ASSERT_TRUE(Until([songs] { return songs->initComplete; }, 30));
  Look("editor-song-open");

  // A click on the strip seeks to beat 4; the keys write there and step on a beat each.
  ASSERT_TRUE(player->MouseClick(PointAt(4, -1)));
  Tap(Key::Num1);
  Tap(Key::Num1);
  Tap(Key::Num3);
  // A cell clicked with the block chosen puts a block in the centre row.
  Click("Move Block");
  ASSERT_TRUE(player->MouseClick(PointAt(8, 4)));
  // Beats 4 to 6 marked by a drag, copied, and pasted at beat 12.
  ASSERT_TRUE(player->MouseDrag(PointAt(4, -1), PointAt(6, -1)));
  EXPECT_EQ(songs->markInPoint, 4 * songs->Timing().secondsPerBeat) << "the release kept the mark";
  Tap(Key::C);
  ASSERT_TRUE(player->MouseClick(PointAt(12, -1)));
  Tap(Key::V);

  const std::vector<Cue> written = {
      {MoveChannel::Kordo_Front, 4, MoveType::Boxing_Jab},
      {MoveChannel::Kordo_Front, 5, MoveType::Boxing_Jab},
      {MoveChannel::Kordo_Front, 6, MoveType::Boxing_Hook},
      {MoveChannel::Kordo_Front, 12, MoveType::Boxing_Jab},
      {MoveChannel::Kordo_Front, 13, MoveType::Boxing_Jab},
      {MoveChannel::Kordo_Front, 14, MoveType::Boxing_Hook},
      {MoveChannel::Kordo_Center, 8, MoveType::Boxing_Block},
  };
  auto& song = editor->currentPlaylist->songs->at(0);
  ASSERT_EQ(Cues(song), written);
  Look("editor-song-cues");

  Click("BackToWorkout");
  Click("SaveButton");
  const auto file =
      Zentri::WorkoutDefinition::Paths::WorkoutDefinitionFolder(
          Zentri::WorkoutDefinition::LocationMode::Editor, Zentri::WorkoutDefinition::Game::Kordo) +
      "/Morning Jabs.workoutplaylist.txt";
  ASSERT_TRUE(std::filesystem::is_regular_file(file)) << file;

  Restart();
  ToEditor();
  Click("WorkoutsButton");
  ASSERT_TRUE(Until([] { return !(*WorkoutEditor::instance)->workoutNames.empty(); }, 10));
  Look("editor-workout-list");
  Click("Workout Morning Jabs");
  auto* again = *WorkoutEditor::instance;
  ASSERT_TRUE(again->currentPlaylist);
  EXPECT_EQ(again->HeaderTexts()[1], "Ines");
  ASSERT_EQ(again->currentPlaylist->songs->size(), 1u);
  EXPECT_EQ(Cues(again->currentPlaylist->songs->at(0)), written);
}

TEST_F(EditorJourney, TheWindowSpeaksTheNewLanguageAtOnce) {
  ToEditor();
  NewWorkoutWithASong();
  // The song panel has been shown once and is hidden when the language changes.
  Click("EditSong");
  Click("BackToWorkout");
  ASSERT_EQ(Said("SaveButton"), "Save");
  auto* strings = *Zentri::Localisation::LocalisationManager::instance;
  ASSERT_TRUE(strings->ChangeLocale("fr-FR"));
  ASSERT_TRUE(Until([this] { return Said("SaveButton") == "Enregistrer"; }, 2));
  // Built once, built again on every refresh, and on a hidden panel: all of them follow, the
  // hidden one as it shows again.
  EXPECT_EQ(Said("EditSong"), "Modifier");
  EXPECT_EQ(Said("AddFromLibrary"), "Ajouter de la bibliothèque");
  Look("editor-workout-fr");
  ASSERT_TRUE(player->Wait(0.5));
  Click("EditSong");
  EXPECT_TRUE(Until([this] { return Said("PlayButton") == "Lecture"; }, 2)) << Said("PlayButton");
  ASSERT_TRUE(Until([this] { return player->Click("BackToWorkout"); }, 5)) << player->Failure();
  // The picker opens again in the new language.
  Click("AddFromLibrary");
  EXPECT_EQ(Said("ClosePicker"), "Fermer");
  ASSERT_TRUE(strings->ChangeLocale("en-EN"));
  ASSERT_TRUE(Until([this] { return Said("SaveButton") == "Save"; }, 2));
  EXPECT_EQ(Said("EditSong"), "Edit");
}

TEST_F(EditorJourney, TheBoxerBoxesTheCuesOfTheSongPlayed) {
  ToEditor();
  NewWorkoutWithASong();
  Click("EditSong");
  auto* songs = *SongEditor::instance;
  ASSERT_TRUE(Until([songs] { return songs->initComplete; }, 30));
  Click("AutoMedium");
  auto* boxer = World().Find("EditorBoxer");
  ASSERT_NE(boxer, nullptr);
  Zentri::TutorialSystem::AvatarController* body = nullptr;
  ASSERT_TRUE(Until(
      [&] {
        return (body = boxer->GetComponentInChildren<Zentri::TutorialSystem::AvatarController>());
      },
      2));
  Click("PlayButton");
  // The song's first cues reach it within the first bars, and it goes for each in turn.
  std::set<const engine::GameObject*> caught;
  ASSERT_TRUE(Until(
      [&] {
        if (auto* cue = body->currentTarget.Get()) caught.insert(cue);
        return caught.size() >= 3 && !body->animationTrigger.empty();
      },
      40))
      << caught.size() << " cues caught";
  Look("editor-boxer-boxing");
}

}  // namespace
}  // namespace kordo::testing
