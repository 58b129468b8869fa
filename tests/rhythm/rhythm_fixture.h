// A song timeline in a world on the virtual clock: the sequencer with its pool of sources, the
// mixer rendering offline, and a performer that notes on which frame each action fired.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "music/actions/music_action.h"
#include "rhythm/clock/audio_source_manager.h"
#include "rhythm/clock/local_dsp_time.h"
#include "rhythm/clock/session_links.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "support/world_fixture.h"

namespace kordo::testing {

using Zentri::LocalDspTime;
using Zentri::SessionLinks;
using namespace Zentri::MusicActions;

/// Records what was performed and on which frame.
class RecordingPerformer : public MusicActionPerformer {
 public:
  struct Fired {
    MoveAction move;
    std::size_t frame;
  };
  std::vector<Fired> spawned;
  std::vector<std::string> messages;
  const std::vector<double>* frameClock = nullptr;

  void Spawn(const MoveAction& moveAction) override {
    spawned.push_back({moveAction, frameClock ? frameClock->size() : 0});
  }
  void DisplayMessage(const std::string& message, Zentri::MessagePosition) override {
    messages.push_back(message);
  }
  void SetBPM(float) override {}
};

class RhythmTest : public WorldTest {
 protected:
  static constexpr int kRate = engine::Mixer::kOfflineRate;

  engine::Mixer& mixer = world.GetService<engine::Mixer>();
  engine::GameObject& root = world.CreateObject("MusicActionSequencer");
  MusicActionSequencer& sequencer = root.AddComponent<MusicActionSequencer>();
  engine::GameObject& pool = world.CreateObject("AudioSources", &root.transform);
  AudioSourceManager& manager = pool.AddComponent<AudioSourceManager>();
  RecordingPerformer performer;
  /// The mixer clock (not the local one) as each frame saw it, frame 0 first.
  std::vector<double> frameClock;
  /// Frames before this one belong to an earlier timeline.
  std::size_t timelineFrame = 0;

  RhythmTest() {
    for (int i = 0; i < 2; ++i) pool.AddComponent<engine::AudioSource>().playOnAwake = false;
    world.AddSystem(engine::Phase::Update, 0, [this] { frameClock.push_back(mixer.DspTime()); });
    performer.frameClock = &frameClock;
    sequencer.performer = &performer;
    Step();
  }

  /// One frame of `seconds`.
  void Frame(double seconds) {
    clock.Advance(seconds);
    world.Frame();
  }
  /// Frames until the mixer clock has passed `dspTime`.
  void RunUntil(double dspTime) {
    while (mixer.DspTime() <= dspTime) Step();
  }
  /// The frame whose clock first lies strictly past `dspTime`, as the fire rule asks.
  std::size_t CrossingFrame(double dspTime) const {
    for (std::size_t i = timelineFrame; i < frameClock.size(); ++i) {
      if (frameClock[i] > dspTime) return i;
    }
    return frameClock.size();
  }
  std::int64_t Capture() {
    mixer.StartCapture();
    return mixer.DspSamples();
  }

  static std::unique_ptr<MusicActionMoveCue> Cue(double time,
                                                 MoveType type = MoveType::Boxing_Jab) {
    return std::make_unique<MusicActionMoveCue>(MoveAction(type, MoveChannel::Kordo_Front), 0.0f,
                                                time);
  }
  static std::unique_ptr<MusicActionAudio> Song(double time, engine::Ref<engine::AudioClip> clip) {
    auto audio = std::make_unique<MusicActionAudio>("song.ogg", "song", time);
    audio->audioClip = std::move(clip);
    return audio;
  }
};

}  // namespace kordo::testing
