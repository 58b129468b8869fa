#include "content/legacy/content_registry.h"
#include "content/packages/dlc_manager.h"
#include "content/paths/packed_resources.h"
#include "content/tracks/music_analysis_progress.h"
#include "content/tracks/song_parser.h"
#include "content/tracks/track_data_manager.h"
#include "content/workouts/playlist_manager.h"
#include "content/workouts/workout_definition_manager.h"
#include "core/events/event_hub.h"
#include "core/registry/global.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "music/tools/ffmpeg_queue.h"
#include "music/tools/ffprobe_queue.h"
#include "music/tools/madmom_process.h"
#include "music/tools/vamp_process.h"
#include "platform/log/log.h"
#include "rhythm/cues/move_cue_factory_kordo.h"
#include "rhythm/legacy/move_cue_factory.h"
#include "rhythm/legacy/move_pattern_importer.h"
#include "scenes/cues/cue_showcase.h"
#include "scenes/debug/robot_scene.h"
#include "scenes/gym/environment_list.h"
#include "scenes/hud/session_objects.h"
#include "scenes/menus/pause_menu_panel.h"
#include "scenes/menus/results_panel.h"
#include "scenes/menus/survival_results_panel.h"
#include "scenes/startup/profile_links.h"
#include "scenes/startup/startup_scene.h"
#include "scenes/tutorial/scripted_tutorial.h"
#include "scenes/tutorial/tree_tutorials.h"
#include "services/localisation/localisation_manager.h"
#include "services/logs/player_log.h"
#include "session/counters/hud_texts.h"
#include "session/exercise/game_state_exercise.h"
#include "session/exercise/game_state_exercise_prepare.h"
#include "session/exercise/game_state_exercise_results.h"
#include "session/states/game_state_manager.h"
#include "session/states/game_state_menu.h"
#include "session/survival/game_state_survival.h"
#include "session/survival/game_state_survival_prepare.h"
#include "session/survival/game_state_survival_results.h"
#include "session/training/game_state_training.h"
#include "session/training/game_state_training_prepare.h"
#include "ui/results/post_survival_stats_view.h"
#include "ui/results/post_workout_stats_view.h"
#include "ui/training/training_preprocess_view.h"
#include "vr/cameras/hd_camera_switch.h"
#include "vr/cameras/hmd_clamp.h"
#include "vr/cameras/smooth_camera_tracker.h"
#include "vr/events/global_events.h"
#include "vr/input/input_controller.h"
#include "vr/input/input_oculus.h"
#include "vr/pause/global_pause_controller.h"
#include "vr/pause/menu_state.h"
#include "vr/pointer/cp_ui_input_module.h"

namespace Zentri {
namespace {

constexpr const char* kSurvivalDefinition = "Kordo/Survival/Survival";
constexpr const char* kSurvivalWorkoutId = "SurvivalWorkout";

void BuildGlobal() {
  auto& global = engine::CreateObject("Global");
  engine::CreateObject("MenuState", &global.transform).AddComponent<Vorta::MenuState>();
  engine::CreateObject("GlobalEvents", &global.transform).AddComponent<GlobalEvents>();
  *GlobalEvents::isTutorial = [] {
    const auto* factory = *Kordo::MoveCueFactoryKordo::instance;
    return factory && factory->_isTutorial;
  };
  Hud::BuildSessionCounters(global);
  engine::CreateObject("FFmpegQueue", &global.transform).AddComponent<FFmpegQueue>();
}

void BuildInputAndPause() {
  auto& input = engine::CreateObject("InputController");
  input.AddComponent<Vorta::InputController>();
  input.AddComponent<Vorta::InputOculus>();
  engine::CreateObject("GlobalPauseController").AddComponent<Vorta::GlobalPauseController>();
  // The laser pointers' input module: world-space menus are worked through it.
  engine::CreateObject("EventSystem").AddComponent<Vorta::CPUIInputModule>();
  engine::CreateObject("PlayerLog").AddComponent<PlayerLog>();
  // Waits for its switch; without it, it does nothing.
  engine::CreateObject("CueShowcaseStarter").AddComponent<Kordo::CueScene::CueShowcaseStarter>();
  // Waits for a robot task to be asked for; without one, it does nothing.
  engine::CreateObject("DebugStarter").AddComponent<Robot::DebugStarter>();
  engine::CreateObject("LocalisationManager").AddComponent<Localisation::LocalisationManager>();
}

/// The older registry on "Content", and the survival definition the content build packs.
void BuildLegacyContent(engine::GameObject& content) {
  auto& registry = content.AddComponent<Kordo::Content>();
  auto& holderObject = engine::CreateObject("WorkoutsHolder", &content.transform);
  auto& holder = holderObject.AddComponent<Kordo::DefinitionHolder>();
  auto& survival = engine::CreateObject(kSurvivalWorkoutId, &holderObject.transform)
                       .AddComponent<Kordo::SurvivalDefinition>();
  if (const auto text = WorkoutDefinition::PackedResources::ReadText(kSurvivalDefinition)) {
    survival.LoadFromJson(*text);
  } else {
    platform::Log::Error("The survival definition {} is missing", kSurvivalDefinition);
  }
  holder.survivals.emplace_back(survival);
  registry._survivals = holder.survivals;
}

/// The content library: the packages, the tracks and the workout catalogue read from them, and
/// the player's own playlists.
void BuildContent() {
  auto& content = engine::CreateObject("Content");
  engine::CreateObject("DLCManager", &content.transform).AddComponent<DLC::DLCManager>();
  engine::CreateObject("TrackDataManager", &content.transform)
      .AddComponent<WorkoutDefinition::TrackDataManager>();
  engine::CreateObject("WorkoutDefinitionManager", &content.transform)
      .AddComponent<WorkoutDefinition::WorkoutDefinitionManager>();
  engine::CreateObject("PlaylistManager", &content.transform)
      .AddComponent<WorkoutDefinition::PlaylistManager>();
  BuildLegacyContent(content);

  // The outside tools that analyse the player's own songs: the tracker first, whose runner
  // makes the analysis folder, then one Vamp runner for the energies and one for the segments.
  auto& tools = engine::CreateObject("AudioTools", &content.transform);
  engine::CreateObject("FFprobeQueue", &tools.transform).AddComponent<FFprobeQueue>();
  auto& tracker =
      engine::CreateObject("MadmomProcess", &tools.transform).AddComponent<MadmomProcess>();
  auto& energies =
      engine::CreateObject("VampProcessEnergies", &tools.transform).AddComponent<VampProcess>();
  auto& segments =
      engine::CreateObject("VampProcessSegments", &tools.transform).AddComponent<VampProcess>();

  // The analysis of a song the player adds, and how far it has come for the menus to show.
  auto& analysis = engine::CreateObject("SongParser", &tools.transform);
  auto& progress = analysis.AddComponent<WorkoutDefinition::MusicAnalysisProgress>();
  auto& parser = analysis.AddComponent<WorkoutDefinition::SongParser>();
  parser._madmomProcess = &tracker;
  parser._vampProcessEnergies = &energies;
  parser._vampProcessSegments = &segments;
  parser.progress = progress;
  const engine::Ref<WorkoutDefinition::MusicAnalysisProgress> shown(progress);
  // The tracker's share moves while it runs; the parser has said what it is doing.
  tracker.onProgress = [shown](float value) {
    if (auto* p = shown.Get()) p->Subprogress(0, 1).Set(value);
  };
  const std::pair<VampProcess*, const char*> steps[] = {
      {&energies, "PROCESSOR_PROCESSINGENERGIES"}, {&segments, "PROCESSOR_PROCESSINGSEGMENTS"}};
  for (const auto& [runner, key] : steps) {
    runner->onProgress = [shown, key](float value) {
      auto* p = shown.Get();
      if (!p) return;
      if (const auto* strings = *Localisation::LocalisationManager::instance) {
        p->info(strings->GetLocalisedString(key, key));
      }
      p->Subprogress(0, 1).Set(value);
    };
  }
}

/// The states below their machine, each linked on the event hub under its own name.
EventHub& BuildStates() {
  auto& machineObject = engine::CreateObject("GameStateManager");
  auto& machine = machineObject.AddComponent<GameStateManager>();
  machine._startGameState = "GameStateMenu";

  auto& menu =
      engine::CreateObject("GameStateMenu", &machineObject.transform).AddComponent<GameStateMenu>();
  menu._usesLobby = true;
  machine.lobbyStates.push_back(engine::Ref<GameState>(menu));

  // A class: prepared, played and its results shown in the workout environment.
  const auto session = Hud::BuildSessionObjects();
  auto inGame = [&](GameState& state) {
    state._usesLobby = false;
    machine.inGameStates.push_back(engine::Ref<GameState>(state));
  };
  inGame(engine::CreateObject("GameStateExercisePrepare", &machineObject.transform)
             .AddComponent<GameStateExercisePrepare>());
  auto& exercise = engine::CreateObject("GameStateExercise", &machineObject.transform)
                       .AddComponent<GameStateExercise>();
  inGame(exercise);
  auto& results = engine::CreateObject("GameStateExerciseResults", &machineObject.transform)
                      .AddComponent<GameStateExerciseResults>();
  results._gameArea = *session.playArea;
  auto& resultsView = Kit::BuildResultsPanel(&results.transform, Kit::ResultsPlace::AfterClass);
  exercise.resultsClassName = resultsView._ClassNameLabel;
  auto& resultsPanel = resultsView.gameObject;
  resultsPanel.SetActive(false);
  results._resultsView = resultsPanel;
  inGame(results);
  // The scripted tutorial, boxed in its own room.
  inGame(Tutorial::BuildScriptedTutorial(machineObject));
  // The tutorials the instructor leads, and the name-based cues they throw.
  inGame(Tutorial::BuildTutorialSystem(machineObject));
  Tutorial::BuildLegacyCueFactory(nullptr);
  MovePatternImporter::ServeContentRegistry();
  *MoveCueFactory::currentStance = [] {
    const auto* stance = Global::Get<StanceValue>();
    return stance ? stance->value() : Stance::Left;
  };

  // Training on the player's own music, with the results after a class in its own words.
  inGame(engine::CreateObject("GameStateTrainingPrepare", &machineObject.transform)
             .AddComponent<GameStateTrainingPrepare>());
  inGame(engine::CreateObject("GameStateTraining", &machineObject.transform)
             .AddComponent<GameStateTraining>());
  auto& trainingResults = engine::CreateObject("GameStateTrainingResults", &machineObject.transform)
                              .AddComponent<GameStateExerciseResults>();
  trainingResults._gameArea = *session.playArea;
  auto& trainingPanel =
      Kit::BuildResultsPanel(&trainingResults.transform, Kit::ResultsPlace::AfterTraining)
          .gameObject;
  trainingPanel.SetActive(false);
  trainingResults._resultsView = trainingPanel;
  inGame(trainingResults);

  // Survival, in the same workout room and play area.
  inGame(engine::CreateObject("GameStateSurvivalPrepare", &machineObject.transform)
             .AddComponent<GameStateSurvivalPrepare>());
  inGame(engine::CreateObject("GameStateSurvival", &machineObject.transform)
             .AddComponent<GameStateSurvival>());
  auto& survivalResults = engine::CreateObject("GameStateSurvivalResults", &machineObject.transform)
                              .AddComponent<GameStateSurvivalResults>();
  survivalResults._gameArea = *session.playArea;
  auto& survivalPanel = Kit::BuildSurvivalResultsPanel(&survivalResults.transform).gameObject;
  survivalPanel.SetActive(false);
  survivalResults._resultsView = survivalPanel;
  inGame(survivalResults);

  // The world-space exit button sends whatever state is active back to the main menu.
  if (auto* events = engine::World::Current().FindObjectOfType<GlobalEvents>(true)) {
    engine::Ref<GameStateManager> ref(machine);
    events->exitToMainMenu = [ref] {
      if (auto* m = ref.Get(); m && m->activeState()) m->activeState()->OnExitToMainMenu();
    };
  }

  auto& hub = engine::CreateObject("EventHub").AddComponent<EventHub>();
  // What went wrong with the player's music, on the training summary.
  hub.Link(Kordo::UI::TrainingPreprocessView::kErrorEvent)
      ._stringEvent.Add(hub, [](const std::string& message) {
        if (auto* view = *Kordo::UI::TrainingPreprocessView::instance) view->DisplayError(message);
      });
  for (auto* state : machineObject.GetComponentsInChildren<GameState>(true)) {
    engine::Ref<GameState> target(state);
    hub.Link(state->gameObject.name)._stringEvent.Add(*state, [target](const std::string&) {
      if (auto* s = target.Get()) s->SwitchOn();
    });
  }
  return hub;
}

/// The spectator's view for videos and onlookers: off unless a filming switch asks for it, then
/// it follows the player from behind, or rides on the head while clamped.
void BuildSpectatorCamera() {
  auto& world = engine::World::Current();
  auto& spectator = engine::CreateObject(Vorta::HMDClamp::kRecordingCameraName);
  auto& camera = spectator.AddComponent<engine::Camera>();
  camera.depth = 1;  // over the head's view in the window
  spectator.AddComponent<Vorta::HDCameraSwitch>();
  auto& tracker = spectator.AddComponent<Vorta::SmoothCameraTracker>();
  if (auto* head = world.Find("CenterEyeAnchor")) {
    tracker.target = engine::Ref<engine::Transform>(&head->transform);
  }
}

}  // namespace

void BuildMainScene(engine::Scene&) {
  BuildGlobal();
  BuildInputAndPause();
  BuildProfiles();
  BuildContent();
  auto& hub = BuildStates();
  BuildEnvironmentManager();
  Kit::BuildInGamePauseMenu(hub);
  BuildSpectatorCamera();
}

}  // namespace Zentri
