/*
 * Creates the objects a class runs on and connects them. BuildSessionCounters comes first, because
 * BuildSessionObjects ends in BuildFeedback, which searches the world for two of those counters.
 * The camera rig and the survival definition are looked up in the same way and are optional, but
 * they too must exist beforehand to be linked. The objects fall into two groups: the timeline,
 * audio and choreography sit directly under the session, while what the player sees sits under the
 * play area.
 */
#include "scenes/hud/session_objects.h"

#include "content/legacy/definitions.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "rhythm/choreography/music_action_factory.h"
#include "rhythm/choreography/sequence_collection_manager.h"
#include "rhythm/clock/audio_source_manager.h"
#include "rhythm/clock/packed_clip_loader.h"
#include "rhythm/scoring/history_recorder.h"
#include "rhythm/timeline/music_action_sequencer.h"
#include "scenes/cues/cue_templates.h"
#include "scenes/cues/in_game_feedback.h"
#include "scenes/hud/hud.h"
#include "session/counters/calorie_counter_installer.h"
#include "session/counters/calories.h"
#include "session/counters/countdown_timer.h"
#include "session/counters/hit_streak.h"
#include "session/counters/hud_texts.h"
#include "session/counters/lives.h"
#include "session/counters/score.h"
#include "session/counters/session_cue_link.h"
#include "session/stats/current_workout.h"
#include "vr/startup/camera_rig_link.h"

namespace Zentri::Hud {
namespace {

// Makes one child of `global` with one component of type T; the name is the object's, and need not
// match the type, as StanceValue's neighbours show only by habit.
template <class T>
void Counter(engine::GameObject& global, const char* name) {
  engine::CreateObject(name, &global.transform).AddComponent<T>();
}

/// Sources enough for a song, the next one starting while the last still rings.
constexpr int kSongSources = 4;

/// The score popup, messages, stance, stand and power meter, and the miss vignette on the eyes.
void BuildFeedback(engine::GameObject& playArea) {
  auto& world = engine::World::Current();
  Kordo::CueScene::FeedbackLinks links;
  // The search includes inactive objects. If the counters have not been built yet, nothing is
  // found and the feedback is built without these links.
  links.scoreMultiplier = world.FindObjectOfType<ScoreMultiplier>(true);
  links.stance = world.FindObjectOfType<StanceValue>(true);
  // Without a rig, the feedback is still built, but with no power history and no effect on the
  // eyes.
  if (auto* rig = Vorta::CameraRigLink::Rig()) {
    for (auto* path : rig->gameObject.GetComponentsInChildren<HistoryRecorder>(true)) {
      auto* glove = path->_moveTracker.Get();
      if (glove && glove->_hand == Vorta::ControllerMotionTracker::Hand::Right) {
        // This points into the recorder itself, so the recorder has to live as long as the
        // feedback does. Recorders without a glove, or with the left one, are passed over; if
        // several were to match, the last would win.
        links.powerHistory = &path->_positionHistory;
      }
    }
    if (auto* eyes = rig->gameObject.GetComponentInChildren<engine::Camera>(true)) {
      Kordo::CueScene::AttachHeadHitEffects(eyes->gameObject);
    }
  }
  Kordo::CueScene::BuildInGameFeedback(&playArea.transform, links);
}

}  // namespace

// Call this before BuildSessionObjects, which looks up the multiplier and the stance by type.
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
  // The manager, the clip loader and the audio sources share this one object, and the manager gets
  // the loader's address, so they live and die together.
  auto& audio = sources.AddComponent<MusicActions::AudioSourceManager>();
  audio.packedClips = &sources.AddComponent<MusicActions::PackedClipLoader>();
  for (int i = 0; i < kSongSources; ++i) {
    // The sources stay silent until they are told to play; otherwise they could start along with
    // the scene.
    sources.AddComponent<engine::AudioSource>().playOnAwake = false;
  }

  // Procedural choreography: the sequence collections and the survival script's generator.
  auto& choreography = engine::CreateObject("Choreography", &session.transform);
  choreography.AddComponent<Procedural::V1::SequenceCollectionManager>();
  auto& generator = choreography.AddComponent<Procedural::V1::MusicActionFactory>();
  // The definition is taken from the world if it is there; if not, the generator's field is left
  // as it was.
  if (auto* survival = engine::World::Current().FindObjectOfType<Kordo::SurvivalDefinition>(true)) {
    generator.survivalDef = *survival;
  }

  // The cue factory, HUD and feedback share this parent, so hiding it hides all three at once,
  // while the timeline and choreography beside it stay active.
  auto& playArea = engine::CreateObject("PlayArea", &session.transform);
  Kordo::CueScene::BuildCueFactory(&playArea.transform);
  BuildHud(&playArea.transform);
  BuildFeedback(playArea);
  return {&playArea};
}

}  // namespace Zentri::Hud
