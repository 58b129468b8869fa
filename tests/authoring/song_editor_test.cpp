/*
 * Checks the song editor from its plain rules up to its components: beat timing, pixel and text
 * conversion, editing cues by key and click, copying ranges, seeking, drawing the strip, and the
 * form for a track's data. The rule tests call free functions; the others run a component in a
 * world that is stepped before use. Two clocks meet here: playbackTime includes a lead-in of 2 s,
 * while marks and cue start times count from the start of the music. At 120 BPM beat 4 is thus 2.0
 * s of music and playbackTime 4.0.
 */
#include "authoring/song_editor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "authoring/song_editor_rules.h"
#include "authoring/track_data_editor.h"
#include "content/paths/paths.h"
#include "content/tracks/track_definition.h"
#include "core/data_folders_fixture.h"
#include "engine/core/game_object.h"
#include "engine/ui/input_field.h"
#include "platform/files/file_system.h"
#include "support/world_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::MusicActions::MoveChannel;
using Zentri::MusicActions::MoveType;
using Zentri::MusicActions::MusicActionMoveCue;
using Zentri::WorkoutDefinition::LocationMode;
using Zentri::WorkoutDefinition::SongDefinition;
using Zentri::WorkoutDefinition::TrackData;
using Zentri::WorkoutDefinition::TrackDataState;
using Zentri::WorkoutDefinition::TrackDefinition;
using namespace Zentri::WorkoutEditor;

TEST(SongEditorRules, ASongsLengthIsWholeBeatsRoundedToTheEvenOne) {
  struct Case {
    float bpm, duration;
    double beats, songDuration;
  };
  // 120 BPM is two beats a second, so 61.25 s gives 122.5 beats, which go to 122 and 61 s, while
  // 61.75 s gives 123.5, which go to 124 and 62 s. The length follows from the rounded beats and
  // can end up longer than the track.
  for (const auto& c : {Case{120, 61.25f, 122, 61}, Case{120, 61.75f, 124, 62},
                        Case{120, 60, 120, 60}, Case{90, 10, 15, 10}}) {
    const auto timing = TimingOf(c.bpm, c.duration);
    ASSERT_TRUE(timing) << c.duration;
    EXPECT_EQ(timing->beatsInSong, c.beats) << c.duration;
    EXPECT_DOUBLE_EQ(timing->songDuration, c.songDuration) << c.duration;
  }
  // A tempo that is zero, negative or not finite yields no timing at all.
  for (float bpm : {0.0f, -120.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
    EXPECT_FALSE(TimingOf(bpm, 60)) << bpm;
  }
}

TEST(SongEditorRules, AClickStandsForTheStartOfItsBeatAndOnlyAFarReleaseDrags) {
  const auto timing = *TimingOf(120, 60);
  // A beat is 42 pixels wide and the position is cut down to a whole beat: 4 x 42 + 20 = 188
  // pixels is about 4.5 beats, hence beat 4 at 2.0 s.
  EXPECT_EQ(ClickToTime(kPixelAlignmentOffset + 0, timing), 0.0);
  EXPECT_EQ(ClickToTime(kPixelAlignmentOffset + 41, timing), 0.0);
  EXPECT_EQ(ClickToTime(kPixelAlignmentOffset + 42, timing), 0.5);
  EXPECT_EQ(ClickToTime(kPixelAlignmentOffset + 4 * 42 + 20, timing), 2.0);
  // Ten pixels either way still count as a click; the eleventh makes it a drag.
  EXPECT_FALSE(IsDrag(100, 110));
  EXPECT_FALSE(IsDrag(100, 90));
  EXPECT_TRUE(IsDrag(100, 111));
  EXPECT_TRUE(IsDrag(100, 89));
}

TEST(SongEditorRules, TheTrackFormTakesOnlyUsableNumbers) {
  struct Case {
    const char* text;
    std::optional<float> tempo, delay;
  };
  // Zero and negative numbers will do as a delay but not as a tempo. Spaces around a number are
  // skipped, letters after it are not, and 1e40 is beyond the range of a float.
  for (const auto& c :
       {Case{"120", 120, 120}, Case{" 90.5 ", 90.5f, 90.5f}, Case{"+100", 100, 100},
        Case{"0", std::nullopt, 0}, Case{"-5", std::nullopt, -5},
        Case{"abc", std::nullopt, std::nullopt}, Case{"12abc", std::nullopt, std::nullopt},
        Case{"", std::nullopt, std::nullopt}, Case{"inf", std::nullopt, std::nullopt},
        Case{"nan", std::nullopt, std::nullopt}, Case{"1e40", std::nullopt, std::nullopt}}) {
    EXPECT_EQ(ParseTempo(c.text), c.tempo) << c.text;
    EXPECT_EQ(ParseDelay(c.text), c.delay) << c.text;
  }
}

/// A song editor in a world of its own, open on a 60 s song at 120 BPM.
class SongEditorTest : public WorldTest {
 protected:
  void SetUp() override {
    auto track = std::make_shared<TrackDefinition>();
    track->trackId.trackId = "beat120";
    track->tagLibTitle = "Beat 120";
    track->bpm = 120;
    track->duration = 60;
    track->locationMode = LocationMode::Editor;
    // Its analysis is there already, without a beat structure, and a waveform of the right size.
    track->trackData = std::make_unique<TrackData>();
    track->trackData->trackDataState = TrackDataState::Ready;
    // 60 s at 120 BPM is 120 beats, with kPixelsPerBeat values for each.
    track->waveTextureData.assign(120 * kPixelsPerBeat, 128);
    song.trackDataName = "beat120";
    song.trackDefinition = track;
    // An empty list, not an absent one: Beats dereferences it without asking.
    song.musicActionList.emplace();
    auto& object = world.CreateObject("SongPanel");
    editor = &object.AddComponent<SongEditor>();
    Step();
    editor->EditSong(song);
    Step(3);
    ASSERT_TRUE(editor->initComplete);
  }

  // Collects in list order without sorting, so comparing with a literal list checks the order as
  // well.
  std::vector<float> Beats(MoveChannel channel) const {
    std::vector<float> beats;
    for (const auto& action : *song.musicActionList) {
      const auto* cue = dynamic_cast<const MusicActionMoveCue*>(action.get());
      if (cue && cue->moveAction.moveChannel == channel) beats.push_back(cue->beatNumber);
    }
    return beats;
  }

  DataFolders folders;
  LogCapture log;
  SongDefinition song;
  SongEditor* editor = nullptr;
};

TEST_F(SongEditorTest, KeysFillConsecutiveBeatsAndSpaceClearsABeatInEveryRow) {
  // Music time 0, the first beat. A key writes at the playhead and moves it on by one beat, so
  // three keys lead to 2.0 + 3 x 0.5 = 3.5.
  editor->playbackTime = 2.0;
  for (int i = 0; i < 3; ++i)
    editor->EditMoveAction2(MoveChannel::Kordo_Front, MoveType::Boxing_Jab);
  EXPECT_EQ(Beats(MoveChannel::Kordo_Front), (std::vector<float>{0, 1, 2}));
  EXPECT_DOUBLE_EQ(editor->playbackTime, 3.5);

  // EditMoveAction is given the beat and fills every row here; the None key is then pressed for
  // one row and has to clear them all.
  for (const auto& row : kChannelRows)
    editor->EditMoveAction(row.channel, 5, MoveType::Boxing_Block);
  editor->playbackTime = 2.0 + 5 * 0.5;
  editor->EditMoveAction2(MoveChannel::Kordo_Back, MoveType::None);
  for (const auto& row : kChannelRows) {
    EXPECT_EQ(editor->GetCueAtBeat(row.channel, 5), MoveType::None) << row.title;
  }
  // Before the lead-in ends the keys write at the first beat.
  editor->playbackTime = 0.3;
  editor->EditMoveAction2(MoveChannel::Kordo_Center, MoveType::Boxing_Squat);
  EXPECT_EQ(editor->GetCueAtBeat(MoveChannel::Kordo_Center, 0), MoveType::Boxing_Squat);
}

TEST_F(SongEditorTest, ClickingACellOfTheCurrentTypeClearsItAndAgainPutsItBack) {
  editor->currentMoveType = MoveType::Boxing_Hook;
  editor->ClickCell(MoveChannel::Kordo_Back, 3.5f);
  EXPECT_EQ(editor->GetCueAtBeat(MoveChannel::Kordo_Back, 3.5f), MoveType::Boxing_Hook);
  editor->ClickCell(MoveChannel::Kordo_Back, 3.5f);
  EXPECT_EQ(editor->GetCueAtBeat(MoveChannel::Kordo_Back, 3.5f), MoveType::None);
  editor->ClickCell(MoveChannel::Kordo_Back, 3.5f);
  EXPECT_EQ(editor->GetCueAtBeat(MoveChannel::Kordo_Back, 3.5f), MoveType::Boxing_Hook);
  // A cell of another type takes the current one.
  editor->currentMoveType = MoveType::Boxing_Jab;
  editor->ClickCell(MoveChannel::Kordo_Back, 3.5f);
  EXPECT_EQ(editor->GetCueAtBeat(MoveChannel::Kordo_Back, 3.5f), MoveType::Boxing_Jab);
}

TEST_F(SongEditorTest, AMarkedRangeCopiesWholeAndHalfBeatsAndPastesOnTheNearestBeat) {
  for (float beat : {1.5f, 2.0f, 2.5f, 4.0f, 4.5f, 5.0f}) {
    editor->EditMoveAction(MoveChannel::Kordo_Front, beat, MoveType::Boxing_Jab);
  }
  editor->Copy();
  EXPECT_TRUE(editor->copyBuffer.empty()) << "nothing is copied without a mark";
  // Marks are seconds of music, so 1.0 is beat 2 and 2.0 is beat 4. Both ends belong to the range,
  // which leaves 1.5 and 4.5 out.
  editor->markInPoint = 1.0;
  editor->markOutPoint = 2.0;
  editor->Copy();
  ASSERT_EQ(editor->copyBuffer.size(), 3u);  // beats 2, 2.5 and 4: the range is 2 to 4
  // Buffered beats count from the start of the mark, 2 becoming 0 and 4 becoming 2, so that they
  // can be placed anywhere.
  EXPECT_EQ(editor->copyBuffer.front().beatNumber, 0);
  EXPECT_EQ(editor->copyBuffer.back().beatNumber, 2);

  // 10.4 goes down to beat 10 and the tie 20.5 goes up to 21, unlike the song length, where ties
  // go to the even number.
  editor->playbackTime = 2.0 + 10.4 * 0.5;
  editor->Paste();
  editor->playbackTime = 2.0 + 20.5 * 0.5;
  editor->Paste();
  EXPECT_EQ(Beats(MoveChannel::Kordo_Front),
            (std::vector<float>{1.5f, 2, 2.5f, 4, 4.5f, 5, 10, 10.5f, 12, 21, 21.5f, 23}));

  // The mark is still set after pasting, so three of the twelve cues go.
  editor->Delete();
  EXPECT_EQ(Beats(MoveChannel::Kordo_Front).size(), 9u) << "beats 2 to 4 went";
  editor->markInPoint = -1;
  editor->Delete();
  EXPECT_EQ(Beats(MoveChannel::Kordo_Front).size(), 9u) << "nothing goes without a mark";
}

TEST_F(SongEditorTest, ASeekMovesThePlayheadToItsBeatAndShiftMarksFromTheOldOne) {
  // Points are pixels from the strip's left edge; beat 4 starts 4 x 42 pixels after the offset.
  editor->SeekTo(kPixelAlignmentOffset + 4 * 42 + 5);
  EXPECT_DOUBLE_EQ(editor->playbackTime, 2.0 + 4 * 0.5);
  EXPECT_EQ(editor->markInPoint, -1);
  // With shift, the playhead's old place at beat 4 and its new one at beat 10 become the ends of
  // the mark.
  editor->SeekTo(kPixelAlignmentOffset + 10 * 42 + 5, true);
  EXPECT_DOUBLE_EQ(editor->markInPoint, 2.0);
  EXPECT_DOUBLE_EQ(editor->markOutPoint, 5.0);
  editor->SeekTo(kPixelAlignmentOffset + 1 * 42);
  EXPECT_EQ(editor->markInPoint, -1) << "a plain seek drops the mark";

  editor->scrollPixels = 42 * 20;
  // The scroll of 20 beats is added to both points, giving beats 23 and 21; they come right end
  // first and are put in order.
  editor->MarkInOut(kPixelAlignmentOffset + 3 * 42, kPixelAlignmentOffset + 1 * 42);
  EXPECT_DOUBLE_EQ(editor->markInPoint, 21 * 0.5) << "scrolled, the points stand for later beats";
  EXPECT_DOUBLE_EQ(editor->markOutPoint, 23 * 0.5);
}

TEST_F(SongEditorTest, WithALateFirstBeatASeekAndTheKeysAgreeWithTheCuesMusic) {
  song.trackDefinition->firstBeatStartDelay = 0.25f;
  editor->SeekTo(kPixelAlignmentOffset + 4 * 42 + 5);
  // The music stands where beat 4 sounds: a quarter second after 4 beats of 0.5 s.
  EXPECT_DOUBLE_EQ(editor->playbackTime - 2.0, 2.25);
  // The key has to take the delay off again to find the beat: 2.25 s less 0.25 s is beat 4, while
  // 2.25 s alone would fall on 4.5.
  editor->EditMoveAction2(MoveChannel::Kordo_Front, MoveType::Boxing_Jab);
  ASSERT_EQ(Beats(MoveChannel::Kordo_Front), std::vector<float>{4});
  EXPECT_DOUBLE_EQ(song.musicActionList->back()->startTime, 2.25);
}

TEST_F(SongEditorTest, TheStripShowsThePlayheadTheBarLinesAndTheMarkedRange) {
  editor->stripWidth = 400;
  editor->stripHeight = 40;
  editor->playbackTime = 2.0 + 2 * 0.5;
  editor->markInPoint = 4 * 0.5;
  editor->markOutPoint = 5 * 0.5;
  editor->DrawWaveDisplay();
  auto* strip = editor->waveTexture.Get();
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->Width(), 400);
  const auto& c = editor->stripColours;
  // Row 1 lies clear of the wave and shows the lines and fills. Sampling 30 pixels into a beat
  // keeps off the line where the beat starts.
  EXPECT_EQ(strip->GetPixel(kPixelAlignmentOffset + 2 * 42, 1), c.playhead);
  EXPECT_EQ(strip->GetPixel(kPixelAlignmentOffset + 8 * 42, 1), c.barLine);
  EXPECT_EQ(strip->GetPixel(kPixelAlignmentOffset + 4 * 42 + 30, 1), c.marked);
  EXPECT_EQ(strip->GetPixel(kPixelAlignmentOffset + 7 * 42 + 30, 1), c.background);
  EXPECT_EQ(strip->GetPixel(kPixelAlignmentOffset + 7 * 42 + 30, 20), c.wave) << "the middle row";
  EXPECT_EQ(strip->GetPixel(3, 1), c.pastEnd) << "before the first beat";
}

class TrackFormTest : public WorldTest {
 protected:
  void SetUp() override {
    track.trackId.trackId = "form";
    track.tagLibTitle = "Old title";
    track.bpm = 100;
    track.locationMode = LocationMode::Editor;
    auto& object = world.CreateObject("TrackForm");
    form = &object.AddComponent<TrackDataEditor>();
    // The fields have to be wired before Set, which fills them from the track.
    for (auto* field : {&form->trackName, &form->trackBPM, &form->trackStartDelay}) {
      *field = world.CreateObject("Field", &object.transform).AddComponent<engine::InputField>();
    }
    Step();
    form->Set(track, [this] { ++saved; });
  }

  DataFolders folders;
  LogCapture log;
  TrackDefinition track;
  TrackDataEditor* form = nullptr;
  int saved = 0;
};

TEST_F(TrackFormTest, ARefusedTempoOrDelayChangesNothingAndKeepsTheFormOpen) {
  EXPECT_EQ(form->trackBPM->GetText(), "100");
  // The name is usable in every round, so an unchanged title shows that nothing is taken over
  // unless both numbers are good. The last pair has a good tempo and a bad delay, which would
  // expose a tempo stored too early.
  for (const auto& [bpm, delay] : std::vector<std::pair<const char*, const char*>>{
           {"abc", "0"}, {"0", "0"}, {"-90", "0"}, {"inf", "0"}, {"120", "soon"}}) {
    form->trackName->SetText("New title");
    form->trackBPM->SetText(bpm);
    form->trackStartDelay->SetText(delay);
    EXPECT_FALSE(form->OnSave()) << bpm << " " << delay;
    EXPECT_EQ(track.tagLibTitle, "Old title");
    EXPECT_EQ(track.bpm, 100);
    EXPECT_TRUE(form->gameObject.ActiveSelf());
  }
  EXPECT_EQ(saved, 0);

  form->trackBPM->SetText("128.5");
  form->trackStartDelay->SetText("0.25");
  EXPECT_TRUE(form->OnSave());
  EXPECT_EQ(track.tagLibTitle, "New title");
  EXPECT_EQ(track.bpm, 128.5f);
  EXPECT_EQ(track.firstBeatStartDelay, 0.25f);
  EXPECT_EQ(saved, 1);
  EXPECT_FALSE(form->gameObject.ActiveSelf());
  // Read into a fresh object, so the values come from the stored definition and not from the
  // edited one.
  TrackDefinition stored;
  ASSERT_TRUE(stored.LoadTrackDefinition("form", LocationMode::Editor));
  EXPECT_EQ(stored.bpm, 128.5f);
  EXPECT_EQ(stored.tagLibTitle, "New title");
}

}  // namespace
}  // namespace kordo::testing
