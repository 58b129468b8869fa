/*
 * Drives the sequencer frame by frame against the mixer's clock and checks on which frame cues
 * fire and on which sample music is first heard. Unless a test raises travelTimeCue, an action at
 * time t falls due at start + t - latency. A song sounds 2 s plus latency after its due time, so
 * latency cancels and it is heard at start + t + 2. The seek tests use the same sums on a ramp
 * clip, whose sample values tell which part of the song is playing.
 */
#include "rhythm/timeline/music_action_sequencer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_test_clips.h"
#include "rhythm/rhythm_fixture.h"

namespace kordo::testing {
namespace {

class SequencerTest : public RhythmTest {
 protected:
  double latency = 0.0371;  // off the frame and sample grid on purpose
  double start = 0;         // mixer clock when the timeline started

  SequencerTest() {
    SessionLinks::audioLatency = [this] { return static_cast<float>(latency); };
    // The callback hands out latency as a float, and 0.0371 has no exact float. Rounding the
    // member the same way keeps the expected times, worked out in double, equal to what the
    // callback returns.
    latency = static_cast<float>(latency);
  }

  /// Starts a list whose music is already loaded, so the timeline runs at once.
  void Play(MusicActionList actions) {
    // The clock and the frame count are read before PlaySequence, so both mark the moment the
    // timeline begins.
    start = mixer.DspTime();
    timelineFrame = frameClock.size();
    sequencer.PlaySequence(std::move(actions));
    // A fatal assertion needs a void function, and a failure here returns from Play alone; the
    // test that called it carries on.
    ASSERT_TRUE(sequencer.isRunning());
  }
  /// The frame each cue fired on.
  std::vector<std::size_t> FiredFrames() const {
    std::vector<std::size_t> frames;
    for (const auto& fired : performer.spawned) frames.push_back(fired.frame);
    return frames;
  }
};

TEST_F(SequencerTest, TheSongStartsOnItsSampleTravelTimeAndLatencyAfterItsActionFires) {
  MusicActionList list;
  list.push_back(Cue(0));
  list.push_back(Song(1.0, ConstantClip(world, 0.5)));
  // The capture opens before the list starts. Its base is the mixer sample at which the capture
  // begins, so subtracting it turns a time on the mixer's clock into a position in the captured
  // audio.
  const std::int64_t base = Capture();
  Play(std::move(list));
  Run(4.0);

  const double fire = start + 1.0 - latency;  // when the audio action falls due
  // With the numbers put in, start + 1.0 - 0.0371 + 2.0 + 0.0371 gives start + 3.0.
  const double music = fire + 2.0 + latency;
  const auto out = mixer.TakeCapture();
  EXPECT_EQ(FirstSounding(out), std::llround(music * kRate) - base);
  ASSERT_EQ(performer.spawned.size(), 1u);
  // The cue at 0 falls due 37 ms before the timeline starts, so it is overdue from the outset.
  EXPECT_EQ(performer.spawned[0].frame, CrossingFrame(start - latency));
}

TEST_F(SequencerTest, CuesFireTravelTimeAheadOfTheirBeatFromFirstToLastMinuteOfALongList) {
  MusicActionList list;
  list.push_back(Song(0, ConstantClip(world, 0.1)));
  const double length = 20 * 60;
  // A quarter is exact in binary, so t gathers no rounding error on the way. The loop adds 4799
  // cues, from 0.25 to 1199.75 s.
  for (double t = 0.25; t < length; t += 0.25) list.push_back(Cue(t));
  const std::size_t cues = list.size() - 1;
  Play(std::move(list));
  RunUntil(start + length + 1);

  ASSERT_EQ(performer.spawned.size(), cues);
  for (std::size_t i = 0; i < cues; ++i) {
    const double beat = 0.25 * static_cast<double>(i + 1);
    // An assertion that stops at the first wrong cue keeps one early slip from printing thousands
    // of failures.
    ASSERT_EQ(performer.spawned[i].frame, CrossingFrame(start + beat - latency)) << "cue " << beat;
  }
}

TEST_F(SequencerTest, APauseShiftsCuesAndMusicStillAheadByThePausedSpan) {
  MusicActionList list;
  list.push_back(Cue(0));
  list.push_back(Song(1.0, ConstantClip(world, 0.5)));
  list.push_back(Cue(2.0));
  list.push_back(Cue(6.0));
  const std::int64_t base = Capture();
  Play(std::move(list));
  // The song's action fell due at 0.963 s and its music is set for 3.0 s, while the second cue is
  // due at 1.963 s. The pause therefore has to move both music already scheduled and cues still
  // waiting in the list.
  RunUntil(start + 1.5);  // the song is scheduled, the second cue not yet due
  sequencer.Pause(true);
  const double pausedAt = mixer.DspTime();
  Run(10.0);
  EXPECT_EQ(performer.spawned.size(), 1u) << "nothing fires while paused";
  sequencer.Pause(false);
  // The span is measured on the mixer's clock and not taken to be 10 s, since the music is
  // compared to the exact sample.
  const double span = mixer.DspTime() - pausedAt;
  RunUntil(start + span + 8);

  const auto out = mixer.TakeCapture();
  EXPECT_EQ(FirstSounding(out), std::llround((start + 3.0 + span) * kRate) - base);
  EXPECT_EQ(FiredFrames(), (std::vector<std::size_t>{CrossingFrame(start - latency),
                                                     CrossingFrame(start + span + 2.0 - latency),
                                                     CrossingFrame(start + span + 6.0 - latency)}));
}

TEST_F(SequencerTest, AStallIsCaughtUpWithoutMovingLaterCuesOrTheMusic) {
  MusicActionList list;
  list.push_back(Cue(0));
  list.push_back(Song(1.0, ConstantClip(world, 0.5)));
  list.push_back(Cue(1.5));
  const std::int64_t base = Capture();
  Play(std::move(list));
  // Stops about 0.1 s before the audio action is due. The 0.25 s frame that follows steps over
  // that moment, so the action fires some 0.15 s late, yet the cue at 1.5 s is still ahead.
  RunUntil(start + 0.9 - latency);
  Frame(0.25);  // the audio action falls due inside this frame
  const std::size_t longFrame = frameClock.size() - 1;
  Run(4.0);

  const auto out = mixer.TakeCapture();
  EXPECT_EQ(FirstSounding(out), std::llround((start + 3.0) * kRate) - base)
      << "a late-firing audio action still schedules its own moment";
  // Confirms the set-up: had the action fallen due in another frame, the sample check above would
  // say nothing about lateness.
  EXPECT_EQ(CrossingFrame(start + 1.0 - latency), longFrame);
  ASSERT_EQ(performer.spawned.size(), 2u);
  EXPECT_EQ(performer.spawned[1].frame, CrossingFrame(start + 1.5 - latency));
}

TEST_F(SequencerTest, DueActionsFireOnePerFrameInListOrder) {
  MusicActionList list;
  list.push_back(Song(0, ConstantClip(world, 0.1)));
  list.push_back(Cue(1.0, MoveType::Boxing_Jab));
  list.push_back(Cue(1.0, MoveType::Boxing_Hook));
  list.push_back(nullptr);  // an empty slot takes a frame and fires nothing
  list.push_back(Cue(1.0, MoveType::Boxing_Block));
  Play(std::move(list));
  RunUntil(start + 2);

  ASSERT_EQ(performer.spawned.size(), 3u);
  const std::size_t first = CrossingFrame(start + 1.0 - latency);
  EXPECT_EQ(performer.spawned[0].move.moveType, MoveType::Boxing_Jab);
  EXPECT_EQ(performer.spawned[1].move.moveType, MoveType::Boxing_Hook);
  EXPECT_EQ(performer.spawned[2].move.moveType, MoveType::Boxing_Block);
  // All three cues share one due time. The jab takes the first frame, the hook the next, the empty
  // slot uses up first + 2, and the block comes on first + 3.
  EXPECT_EQ(FiredFrames(), (std::vector<std::size_t>{first, first + 1, first + 3}));
}

TEST_F(SequencerTest, TimesCountFromTheFirstActionAndARaisedCueTimeFiresEarlier) {
  MusicActionList list;
  list.push_back(Cue(12.0));
  list.push_back(Song(12.0, ConstantClip(world, 0.5)));
  list.push_back(Cue(15.0));
  const std::int64_t base = Capture();
  Play(std::move(list));
  // Set once the list is already running, so the sequencer has to read the value as it goes and
  // not only when the list starts.
  MusicActionSequencer::travelTimeCue = 0.5;
  Run(5.0);

  const auto out = mixer.TakeCapture();
  // Due at 0 - 0.5 - latency: fired on the first frame, music 2 s + latency later.
  const double fire = start - 0.5 - latency;
  // The sum comes to start + 1.5: the music is placed from the moment the action was due, not from
  // the later frame that fired it.
  EXPECT_EQ(FirstSounding(out), std::llround((fire + 2.0 + latency) * kRate) - base);
  ASSERT_EQ(performer.spawned.size(), 2u);
  EXPECT_EQ(performer.spawned[1].frame, CrossingFrame(start + 3.0 - 0.5 - latency));
}

TEST_F(SequencerTest, TheEndEventsComeOnceEachActionsFirstThenSequenceWhenTheMusicStops) {
  int actionsEnd = 0;
  int sequenceEnd = 0;
  int timerStops = 0;
  std::size_t actionsEndFrame = 0;
  sequencer.onActionsEnd.Add([&] {
    ++actionsEnd;
    actionsEndFrame = frameClock.size();
  });
  sequencer.onSequenceEnd.Add([&] {
    ++sequenceEnd;
    // The song at 0 is heard from start + 2 and its clip lasts 1 s.
    EXPECT_GE(mixer.DspTime(), start + 2.0 + 1.0) << "only once the music has stopped";
  });
  SessionLinks::stopTimer->Add([&] { ++timerStops; });
  MusicActionList list;
  list.push_back(Song(0, ConstantClip(world, 1.0)));
  list.push_back(Cue(0.5));
  Play(std::move(list));
  Run(6.0);

  EXPECT_EQ(actionsEnd, 1);
  EXPECT_EQ(sequenceEnd, 1);
  EXPECT_EQ(timerStops, 1);
  ASSERT_EQ(performer.spawned.size(), 1u);
  EXPECT_EQ(actionsEndFrame, performer.spawned[0].frame + 1);
}

TEST_F(SequencerTest, AShorterUpdatedListEndsTheActionsAtTheNextFrame) {
  MusicActionList list;
  list.push_back(Song(0, ConstantClip(world, 5.0)));
  for (int i = 1; i <= 8; ++i) list.push_back(Cue(i * 0.1));
  Play(std::move(list));
  // By now the song and the cues up to 0.4 have fired, while the cue at 0.5 is due at 0.463. Five
  // actions are done, so the one-entry list that follows is already behind the sequencer.
  RunUntil(start + 0.45);
  int ended = 0;
  sequencer.onActionsEnd.Add([&] { ++ended; });
  MusicActionList shorter;
  shorter.push_back(Cue(0.1));
  sequencer.UpdateSequence(std::move(shorter));
  Step();

  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(sequencer.isRunning()) << "the music still plays";
}

TEST_F(SequencerTest, AListWithoutMusicIsAPlaybackErrorAndNeverStarts) {
  LogCapture log;
  MusicActionList list;
  list.push_back(Cue(0));
  // Calls the sequencer directly, because Play asserts that the timeline is running.
  sequencer.PlaySequence(std::move(list));
  Run(1.0);

  EXPECT_TRUE(log.Contains("Playback error"));
  EXPECT_FALSE(sequencer.isRunning());
  EXPECT_TRUE(performer.spawned.empty());
}

// A seek names a time on the timeline's own clock, lead-in included: the music goes to the
// moment whose cues are arriving now, not 2 s past it, and the next cue fires on its frame.
class SeekTest : public SequencerTest {
 protected:
  static constexpr int kSongFrames = 20 * kRate;
  engine::Ref<engine::AudioClip> ramp = RampClip(world, kSongFrames, kRate);

  void PlayRampSong() {
    MusicActionList list;
    list.push_back(Song(0, ramp));
    for (int beat = 1; beat < 20; ++beat) list.push_back(Cue(beat));
    Play(std::move(list));
  }
  /// The clip frame heard at the capture's stereo frame `at`.
  static long ClipFrameAt(const std::vector<float>& out, std::int64_t at) {
    // Captured audio is interleaved stereo, so frame `at` begins at index 2 * at. The factor
    // undoes the ramp's scale and gives back the clip's frame number.
    return std::lround(out[2 * static_cast<std::size_t>(at)] * 1048576.0);
  }
};

TEST_F(SeekTest, AfterASeekTheMusicThePlayheadAndTheCuesAgree) {
  PlayRampSong();
  Run(5.0);
  Capture();
  const double seekedAt = mixer.DspTime();
  sequencer.SeekToTime(10.0);
  // Cues fired before the seek stay in the list, so this count is also the index of the first cue
  // fired after it. Cue 10, due at 9.963, is already past and must not fire late.
  const std::size_t cuesBefore = performer.spawned.size();
  Run(2.0);

  const auto out = mixer.TakeCapture();
  EXPECT_EQ(ClipFrameAt(out, 0), 8 * kRate) << "the music is 2 s behind the timeline's clock";
  EXPECT_EQ(ClipFrameAt(out, kRate), 9 * kRate);
  EXPECT_NEAR(sequencer.currentTime(), 10.0 + (mixer.DspTime() - seekedAt), 1e-9);
  ASSERT_GT(performer.spawned.size(), cuesBefore);
  // Cue 11 is the first not yet due at 10 s; it fires as its beat's cues always do.
  EXPECT_EQ(performer.spawned[cuesBefore].frame, CrossingFrame(seekedAt + 11.0 - 10.0 - latency));
}

TEST_F(SeekTest, ASeekIntoTheLeadInStartsTheMusicWhenItsMomentComes) {
  PlayRampSong();
  // By 6 s the music has been playing for 4 s, so the seek must silence it; anything still
  // sounding would show up as a first sample that is too early.
  Run(6.0);
  const std::int64_t base = Capture();
  const double seekedAt = mixer.DspTime();
  sequencer.SeekToTime(0.5);
  Run(3.0);

  const auto out = mixer.TakeCapture();
  // The ramp's first sample is silent.
  EXPECT_EQ(FirstSounding(out), std::llround((seekedAt + 1.5) * kRate) - base + 1);
}

TEST_F(SeekTest, ASeekWhilePausedWaitsForTheResume) {
  PlayRampSong();
  Run(3.0);
  sequencer.Pause(true);
  sequencer.SeekToTime(12.0);
  const std::size_t cuesBefore = performer.spawned.size();
  Run(2.0);
  // Two seconds of running from 12 s would have fired cues 13 and 14, due at 12.963 and 13.963.
  EXPECT_EQ(performer.spawned.size(), cuesBefore);
  Capture();
  sequencer.Pause(false);
  Step();

  const auto out = mixer.TakeCapture();
  // The capture opened just before the resume, so its first frame is the first audio after it: 12
  // s less the 2 s lead-in is second 10 of the clip.
  EXPECT_EQ(ClipFrameAt(out, 0), 10 * kRate);
}

}  // namespace
}  // namespace kordo::testing
