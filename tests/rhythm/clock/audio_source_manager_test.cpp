#include "rhythm/clock/audio_source_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "core/constants/constants.h"
#include "engine/audio/audio_test_clips.h"
#include "rhythm/rhythm_fixture.h"

namespace kordo::testing {
namespace {

using Zentri::PackedClipResources;
using Zentri::TrackAudio;
using Zentri::TrackAudioLibrary;
using Zentri::TrackAudioStatus;

/// A track definition that reads its music over a few frames, optionally through decoding.
class FakeTrack : public TrackAudio {
 public:
  engine::Ref<engine::AudioClip> music;  // what the load ends with; none fails it
  bool packaged = false;
  int loadLoads = 0;
  engine::Ref<engine::AudioClip> clip;
  TrackAudioStatus status = TrackAudioStatus::Loaded;  // stale until the clip is asked for

  engine::Ref<engine::AudioClip> AudioClip() const override { return clip; }
  TrackAudioStatus AudioClipStatus() const override { return status; }
  void SetAudioClipStatus(TrackAudioStatus s) override { status = s; }
  engine::Routine LoadAudioClip() override {
    ++loadLoads;
    status = TrackAudioStatus::Loading;
    for (int i = 0; i < 3; ++i) co_await engine::NextFrame();
    // A packaged track stops here with its clip still empty. The load is complete once the caller
    // sees WaitForOgg and runs WaitAndConvertOgg, which takes one more frame.
    if (packaged) {
      status = TrackAudioStatus::WaitForOgg;
    } else {
      Finish();
    }
  }
  engine::Routine WaitAndConvertOgg() override {
    co_await engine::NextFrame();
    Finish();
  }

 private:
  // Clip and status change together with no wait in between, so a poller can't see Loaded while
  // the clip is still the old one.
  void Finish() {
    clip = music;
    status = music ? TrackAudioStatus::Loaded : TrackAudioStatus::Failed;
  }
};

class FakeLibrary : public TrackAudioLibrary {
 public:
  std::map<std::string, FakeTrack> tracks;
  // The returned pointer stays good while further tracks are added, because std::map doesn't move
  // its elements. An unknown id gives null.
  TrackAudio* GetTrackDefinition(const std::string& trackId) override {
    auto it = tracks.find(trackId);
    return it == tracks.end() ? nullptr : &it->second;
  }
};

class FakeResources : public PackedClipResources {
 public:
  std::map<std::string, engine::Ref<engine::AudioClip>> files;
  // The path is taken by value so that the suspended coroutine owns it, whereas the clip is a
  // reference that must outlive the wait. A path not in the map leaves the clip untouched, so an
  // empty clip is the sign of failure.
  engine::Routine LoadAsync(std::string path, engine::Ref<engine::AudioClip>& clip) override {
    co_await engine::NextFrame();
    auto it = files.find(path);
    if (it != files.end()) clip = it->second;
  }
};

class AudioSourceManagerTest : public RhythmTest {
 protected:
  LogCapture log;
  FakeLibrary library;
  FakeResources resources;

  // The manager gets plain pointers to members of this fixture, so tests can fill both fakes after
  // construction and the manager sees the changes.
  AudioSourceManagerTest() {
    manager.trackLibrary = &library;
    manager.packedClips = &resources;
  }
  const engine::AudioSource& SourceAt(int i) { return *manager.audioSources[i].audioSource; }
};

TEST_F(AudioSourceManagerTest, SchedulesOnFreeSourcesFromNowOnAndDropsTheRest) {
  ASSERT_EQ(manager.noofAudioSources, 2);
  const double now = LocalDspTime::Value();
  // One millisecond in the past is already too late: the clip is skipped and source 0 stays free
  // for the next call.
  manager.PlayScheduledClip(now - 0.001, ConstantClip(world, 1.0));
  EXPECT_TRUE(log.Contains("Audio clip scheduled for the past skip it"));
  EXPECT_TRUE(manager.IsAudioSourceReady(0));

  // A start exactly at the current time is still accepted, which sets the boundary between this
  // call and the skipped one above.
  manager.PlayScheduledClip(now, ConstantClip(world, 1.0));
  manager.PlayScheduledClip(now + 1, ConstantClip(world, 1.0));
  EXPECT_FALSE(manager.IsAudioSourceReady(0));
  EXPECT_FALSE(manager.IsAudioSourceReady(1));
  // Both sources are taken by now, so the third clip is dropped with a log line rather than
  // displacing one that is waiting.
  manager.PlayScheduledClip(now + 2, ConstantClip(world, 1.0));
  EXPECT_TRUE(log.Contains("No free audio sources"));
  EXPECT_TRUE(log.Contains("on  source 1"));
  EXPECT_FALSE(manager.IsAudioOver());
}

TEST_F(AudioSourceManagerTest, TheCountdownStartsWhenTheClipIsDue) {
  std::vector<double> starts;
  SessionLinks::startTimer->Add([&] { starts.push_back(mixer.DspTime()); });
  const double due = LocalDspTime::Value() + 1.5;
  manager.PlayScheduledClip(due, ConstantClip(world, 1.0));
  // The clip is due at 1.5 s. The timer must be silent at 1.4 s and have fired once by 1.6 s.
  Run(1.4);
  EXPECT_TRUE(starts.empty());
  Run(0.2);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_GE(starts[0], due);
}

TEST_F(AudioSourceManagerTest, AFinishedClipIsFreedASecondAfterItsStartOnlyWhileTheTimelineRuns) {
  MusicActionList list;
  list.push_back(Song(0, ConstantClip(world, 0.2)));
  sequencer.PlaySequence(std::move(list));
  Step();
  const double musicStart = manager.audioSources[0].scheduledStartTime;
  // The clip is 0.2 s long, so at 0.9 s it has ended, but the second counted from its start hasn't
  // passed yet.
  RunUntil(musicStart + 0.9);
  EXPECT_FALSE(SourceAt(0).IsPlaying()) << "the clip has ended";
  sequencer.Pause(true);
  Run(2.0);  // the local clock runs on underneath
  EXPECT_FALSE(manager.IsAudioSourceReady(0)) << "kept while the timeline is paused";
  sequencer.Pause(false);
  Step();
  // About 2.9 s have passed on the clock since the start, of which some 0.9 s count because the
  // timeline stood still for the rest.
  EXPECT_FALSE(manager.IsAudioSourceReady(0)) << "the paused span does not count";
  // This handle doesn't keep the clip alive. It turns false once the clip is destroyed, which is
  // what the last check reads.
  const engine::Ref<engine::AudioClip> clip = SourceAt(0).clip;
  // 0.9 s plus 0.2 s passes the one-second mark, so the source is given back.
  Run(0.2);
  EXPECT_TRUE(manager.IsAudioSourceReady(0));
  EXPECT_TRUE(log.Contains("Clearing clip constant"));
  // The destruction shows a frame after the source is cleared, hence the extra step.
  Step();
  EXPECT_FALSE(clip) << "the clip is destroyed";
}

TEST_F(AudioSourceManagerTest, TheFirstSongLoadsThroughItsTrackBeforeTheTimelineStarts) {
  struct Case {
    const char* name;
    bool packaged;
    bool hasMusic;
  };
  for (const Case& c :
       {Case{"read", false, true}, Case{"decoded", true, true}, Case{"unreadable", false, false}}) {
    SCOPED_TRACE(c.name);
    // Indexing the map creates the definition under the case's name, the same id the action below
    // asks for.
    FakeTrack& track = library.tracks[c.name];
    track.packaged = c.packaged;
    if (c.hasMusic) track.music = ConstantClip(world, 0.5);
    MusicActionList list;
    list.push_back(std::make_unique<MusicActionAudio>("", c.name, 0.0));
    list.push_back(Cue(0.5));
    sequencer.PlaySequence(std::move(list));
    // The fake load waits three frames, so a single step is sure to find it unfinished.
    Step();
    EXPECT_FALSE(sequencer.isRunning()) << "still loading";
    Run(0.2);
    EXPECT_TRUE(sequencer.isRunning()) << "silence does not hold the timeline";
    // A clipless definition loads even when marked loaded; a failed song is tried once more
    // when it falls due.
    EXPECT_EQ(track.loadLoads, c.hasMusic ? 1 : 2);
    // The song was put first in the list, and the sequencer's own list is read because the local
    // one was moved away.
    const auto* song =
        dynamic_cast<const MusicActionAudio*>(sequencer.actionsList()->front().get());
    EXPECT_EQ(static_cast<bool>(song->audioClip), c.hasMusic);
    Run(1.0);
    EXPECT_EQ(manager.IsAudioOver(), !c.hasMusic);
    sequencer.Stop();
    Step();
  }
  EXPECT_TRUE(log.Contains("No audio data found for track unreadable"));
}

TEST_F(AudioSourceManagerTest, LoadFailuresAreLoggedAndLeaveTheActionWithoutMusic) {
  sequencer.SetEnabled(false);  // a sequencer without a list empties the pool every frame
  MusicActionAudio unknown("", "nowhere", 0);
  // No step follows before the log is checked, so the failed lookup has to be reported before the
  // routine's first wait.
  manager.StartRoutine(manager.LoadMusicActionAudio(unknown));
  EXPECT_TRUE(log.Contains("No trackdefinition found for audio track"));

  Zentri::GlobalStateTracking::excerciseMode = Zentri::GlobalStateTracking::ExcerciseMode::Survival;
  // In Survival mode the bare file name is looked up below this folder: "beat.ogg" becomes
  // "Kordo/Survival/beat.ogg".
  resources.files["Kordo/Survival/beat.ogg"] = ConstantClip(world, 0.5);
  MusicActionAudio survival("beat.ogg", "", 0);
  MusicActionAudio missing("gone.ogg", "", 0);
  const double due = LocalDspTime::Value() + 1;
  manager.LoadAndPlayScheduledClip(due, survival);
  manager.LoadAndPlayScheduledClip(due, missing);
  // The fake load resumes after one frame; the second step leaves room for the scheduling that
  // follows it.
  Step(2);
  EXPECT_FALSE(manager.IsAudioSourceReady(0));
  // The time spent loading doesn't shift the start, and the failed load below takes no source at
  // all.
  EXPECT_DOUBLE_EQ(manager.audioSources[0].scheduledStartTime, due);
  EXPECT_TRUE(manager.IsAudioSourceReady(1));
  EXPECT_TRUE(log.Contains("Resource load failed: Kordo/Survival/gone.ogg"));
}

}  // namespace
}  // namespace kordo::testing
