#include "scenes/hud/session_objects.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "rhythm/clock/audio_source_manager.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "scenes/cues/cue_templates.h"
#include "scenes/hud/hud.h"
#include "scenes/hud/results_panel.h"
#include "session/counters/calorie_counter_installer.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hit_streak.h"
#include "session/counters/hud_texts.h"
#include "session/counters/lives.h"
#include "session/counters/score.h"
#include "session/counters/session_cue_link.h"
#include "session/stats/current_workout.h"

namespace Zentri::Hud {
namespace {

template <class T>
void Counter(engine::GameObject& global, const char* name) {
  engine::CreateObject(name, &global.transform).AddComponent<T>();
}

/// Sources enough for a song, the next one starting while the last still rings.
constexpr int kSongSources = 4;

}  // namespace

void BuildSessionCounters(engine::GameObject& global) {
  Counter<Score>(global, "Score");
  Counter<ScoreMultiplier>(global, "ScoreMultiplier");
  Counter<HitStreak>(global, "HitStreak");
  Counter<Lives>(global, "Lives");
  Counter<CountdownTimer>(global, "CountdownTimer");
  Counter<StanceValue>(global, "StanceValue");
  Counter<BigText>(global, "BigText");
  Counter<LittleText>(global, "LittleText");
  Counter<HelpText>(global, "HelpText");
  Counter<Calories>(global, "Calories");
}

SessionObjects BuildSessionObjects() {
  auto& session = engine::CreateObject("Session");
  session.AddComponent<CurrentWorkout>();
  session.AddComponent<SessionCueLink>();
  session.AddComponent<CalorieCounterInstaller>();

  auto& timeline = engine::CreateObject("MusicActionSequencer", &session.transform);
  timeline.AddComponent<MusicActions::MusicActionSequencer>();
  auto& sources = engine::CreateObject("AudioSources", &timeline.transform);
  sources.AddComponent<MusicActions::AudioSourceManager>();
  for (int i = 0; i < kSongSources; ++i) {
    sources.AddComponent<engine::AudioSource>().playOnAwake = false;
  }

  auto& playArea = engine::CreateObject("PlayArea", &session.transform);
  Kordo::CueScene::BuildCueFactory(&playArea.transform);
  BuildHud(&playArea.transform);
  auto& results = BuildResultsPanel(&session.transform);
  return {&playArea, &results};
}

}  // namespace Zentri::Hud
