/*
 * Builds the music action kinds, runs them and copies them, judging the results by public fields
 * and by a log of calls. The performer double turns its calls into short strings, so one
 * comparison of the log covers which requests were made, their arguments and their order. Actions
 * are held by owning pointers in a list, which is why copying is tested through a changed element
 * and its dynamic type.
 */
#include "music/actions/music_action.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Zentri::MusicActions {
namespace {

/// Writes down what the actions ask of it.
class RecordingPerformer : public MusicActionPerformer {
 public:
  std::vector<std::string> calls;
  void Spawn(const MoveAction& moveAction) override {
    calls.push_back("spawn " + moveAction.ToString());
  }
  void DisplayMessage(const std::string& message, MessagePosition position) override {
    // The position is logged as its enumerator number, so the expected text depends on the
    // numbering: LEFT shows up as 1.
    calls.push_back("message " + message + " " + std::to_string(static_cast<int>(position)));
  }
  // The cast drops the fraction, so 140.0 is logged as "140" and two tempos within the same whole
  // number would look alike.
  void SetBPM(float bpm) override { calls.push_back("bpm " + std::to_string(int(bpm))); }
};

TEST(MusicAction, EachKindCarriesItsTypeAndConstructorFields) {
  const MusicActionMoveCue cue(MoveAction(MoveType::Boxing_Hook, MoveChannel::Kordo_Back), 12, 6.5);
  EXPECT_EQ(cue.musicActiontype, MusicActionType::MoveCue);
  EXPECT_EQ(cue.beatNumber, 12);
  EXPECT_EQ(cue.startTime, 6.5);

  const MusicActionMessage message("GET READY", MessagePosition::BOTH, 2);
  EXPECT_EQ(message.musicActiontype, MusicActionType::Message);
  EXPECT_EQ(message.startTime, 2);

  const MusicActionBPM bpm(128, 3);
  EXPECT_EQ(bpm.musicActiontype, MusicActionType::BPM);
  EXPECT_EQ(bpm.segmentBPM, 128);
  EXPECT_EQ(bpm.startTime, 3);

  const MusicActionAudio audio("music/a.wav", "a1", 0.5);
  EXPECT_EQ(audio.musicActiontype, MusicActionType::Audio);
  EXPECT_EQ(audio.trackId, "a1");
  EXPECT_EQ(audio.startTime, 0.5);

  // A default-constructed action must already know its kind, since the type is not passed in.
  EXPECT_EQ(MusicActionMoveCue().musicActiontype, MusicActionType::MoveCue);
  EXPECT_EQ(MusicActionMessage().musicActiontype, MusicActionType::Message);
  EXPECT_EQ(MusicActionBPM().musicActiontype, MusicActionType::BPM);
  EXPECT_EQ(MusicActionAudio().musicActiontype, MusicActionType::Audio);
}

TEST(MusicAction, PerformAsksThePerformerAndANoneCueSpawnsNothing) {
  MusicActionList actions;
  actions.push_back(std::make_unique<MusicActionMoveCue>(
      MoveAction(MoveType::Boxing_Jab, MoveChannel::Kordo_Front), 0, 0));
  actions.push_back(std::make_unique<MusicActionMoveCue>(
      MoveAction(MoveType::None, MoveChannel::Kordo_Back), 1, 0));
  actions.push_back(std::make_unique<MusicActionMessage>("GO", MessagePosition::LEFT, 0));
  actions.push_back(std::make_unique<MusicActionBPM>(140, 0));
  actions.push_back(std::make_unique<MusicActionAudio>("a.wav", "a", 0));

  RecordingPerformer performer;
  for (auto& action : actions) action->Perform(performer);
  // Five actions leave three entries: the cue whose move type is None and the audio action make no
  // request of the performer.
  EXPECT_EQ(performer.calls,
            (std::vector<std::string>{"spawn Kordo_Front_Boxing_Jab", "message GO 1", "bpm 140"}));
}

TEST(MusicAction, CopiedListsAreDeep) {
  MusicActionList actions;
  actions.push_back(std::make_unique<MusicActionMessage>("one", MessagePosition::LEFT, 1));
  auto copy = CopyList(actions);
  // Changing the copy and then reading the source shows that the elements are not shared. The cast
  // is unchecked, so it relies on the copy having kept the derived type, which the last line
  // confirms.
  static_cast<MusicActionMessage&>(*copy[0]).message = "two";
  EXPECT_EQ(static_cast<MusicActionMessage&>(*actions[0]).message, "one");
  EXPECT_NE(dynamic_cast<MusicActionMessage*>(copy[0].get()), nullptr);
}

}  // namespace
}  // namespace Zentri::MusicActions
