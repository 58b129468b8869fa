/*
 * Fills the registry of older workouts and answers lookups in it. LoadExtraContent takes the
 * scene's definitions, imports the player's files one after another through a single reused
 * definition component, then builds the scene's definitions and sorts the whole list. Building
 * goes through the two static builder functions, which must be set before a load; with none set,
 * no workout is added. A file or definition that fails is logged and skipped, so the rest still
 * load.
 */
#include "content/legacy/content_registry.h"

#include <fmt/format.h>
#include <algorithm>

#include "content/paths/packed_resources.h"
#include "content/workouts/workout_playlist.h"
#include "core/tools/data_folders.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/records/json.h"
#include "platform/audio_files/sound_file.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"

namespace Zentri::Kordo {

namespace {

double SinceStart() {
  return engine::Time().unscaledTime;
}

// A folder that cannot be listed counts as empty, so callers simply loop over nothing.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder,
                                           std::string_view extension) {
  auto listed = platform::ListFolder(folder, {.extensions = {std::string(extension)}});
  return listed ? std::move(*listed) : std::vector<std::filesystem::path>{};
}

}  // namespace

// The refusal is logged here with its reason, so a caller only has to give up on its workout.
std::optional<std::filesystem::path> WorkoutFileEntry(const std::string& folder,
                                                      const std::string& name) {
  auto path = platform::PathInFolder(folder, name);
  if (!path) {
    platform::Log::Error("A workout file names \"{}\", which is not a file of its folder: {}", name,
                         path.ErrorMessage());
    return std::nullopt;
  }
  return std::move(*path);
}

void Content::Awake() {
  instance = this;
}

// Start resets evaluateComplexity, so a value set before it is lost. Set the flag after Start and
// before LoadExtraContent reaches its end.
void Content::Start() {
  contentLoaded = true;
  evaluateComplexity = false;
}

void Content::OnDestroy() {
  // Another Content may have taken over `instance` in its own Awake; destroying the older one must
  // not clear the newer one's registration.
  if (*instance == this) instance = nullptr;
}

void Content::LoadCoreContent() {
  const auto& build = *createWorkoutFromText;
  if (!build) return;
  for (const auto& text : Library::PackedResources::TextsIn(kReleaseFolder)) {
    if (auto workout = build(text)) _workouts.push_back(std::move(workout));
  }
}

engine::Routine Content::LoadExtraContent() {
  platform::Log::Info("loading content at {}", SinceStart());
  co_await engine::NextFrame();
  const double started = SinceStart();

  // There is no time limit here: until an object of this name exists, no player file is imported
  // and no definition is built.
  co_await engine::Until([] { return engine::World::Current().Find("WorkoutsHolder"); });
  platform::Log::Info("Loading workout scene");
  if (auto* holder =
          engine::World::Current().Find("WorkoutsHolder")->GetComponent<DefinitionHolder>()) {
    // Both lists are replaced, not extended, so entries put in before this point are dropped.
    _survivals = holder->survivals;
    workoutsDefs = holder->workouts;
  }

  const auto folder = Tools::DataFolders::Writable() / "workouts";
  if (platform::IsFolder(folder)) {
    // One component serves every file. Each import overwrites it, so a workout that went on
    // reading from it after being built would see the next file's values.
    auto* definition = gameObject.GetComponent<WorkoutDefinition>();
    if (!definition) definition = &gameObject.AddComponent<WorkoutDefinition>();
    engine::Ref<WorkoutDefinition> kept(*definition);
    for (const auto& file : FilesIn(folder, ".workout")) {
      // The import waits across frames, in which the component may be destroyed. The Ref is then
      // empty, and the loop ends before `*kept` is used.
      if (!kept) break;
      co_await ImportWorkoutFile(folder.string() + "/", file.filename().string(), *kept);
    }
  }

  // Definitions destroyed since the holder was read give null and are passed over.
  for (auto& ref : workoutsDefs) {
    if (auto* definition = ref.Get()) AppendBuilt(*definition, definition->gameObject.name);
  }
  // Not stable: workouts of one length may come in any order.
  std::sort(_workouts.begin(), _workouts.end(),
            [](const auto& a, const auto& b) { return a->GetTotalTime() < b->GetTotalTime(); });
  // Set only after the sort, so code that waits for this routine to set it finds the list in its
  // final order.
  contentLoaded = true;
  platform::Log::Info("content load time={}", SinceStart() - started);
  if (evaluateComplexity) LogComplexity();
}

// The strings are taken by value because the routine suspends: its own copies stay valid across
// the waits. `definition` is a reference, so `kept` tracks whether it still exists.
engine::Routine Content::ImportWorkoutFile(std::string folder, std::string file,
                                           WorkoutDefinition& definition) {
  engine::Ref<WorkoutDefinition> kept(definition);
  const auto text = platform::ReadFile(folder + file);
  WorkoutDefinition::Importer importer;
  std::string error;
  // The text is parsed only if the file was read, so the log below picks the parse error or the
  // read error accordingly.
  if (!text || !engine::FromJson(*text, importer, &error)) {
    platform::Log::Error("The workout file {} does not read: {}", file,
                         text ? error : text.ErrorMessage());
    co_return;
  }
  definition.workoutName = importer.workoutName;
  definition.workoutStyle = static_cast<Library::WorkoutStyle>(importer.workoutStyle);
  definition.authorName = importer.authorName;
  definition.musicStyle = importer.musicStyle;
  definition.leaderboardId = importer.leaderboardId;
  definition.isNew = importer.isNew;
  definition.unlockXP = importer.unlockXP;
  definition.hasSquats = importer.hasSquats;
  definition.hasJumps = importer.hasJumps;
  // The definition still holds the previous file's lists. Without clearing them, the appends below
  // would add this workout's songs after the old ones.
  definition.choreoCSV.clear();
  definition.choreoAudoPath.clear();
  definition.choreoCSVRaw.clear();
  definition.choreoAudio.clear();
  for (const auto& name : importer.choreoCSV) {
    const auto path = WorkoutFileEntry(folder, name);
    // One bad name abandons the whole workout, since the build step is at the very end; no workout
    // with missing songs is added.
    if (!path) co_return;
    auto choreography = platform::ReadFile(*path);
    if (!choreography) {
      platform::Log::Error("The choreography {} of {} cannot be read: {}", name, file,
                           choreography.ErrorMessage());
      co_return;
    }
    definition.choreoCSVRaw.push_back(std::move(*choreography));
  }
  for (const auto& name : importer.choreoAudio) {
    const auto path = WorkoutFileEntry(folder, name);
    if (!path) co_return;
    // Each music file is decoded in a frame of its own, which spreads the work. The definition may
    // vanish during the wait, so it is checked again before anything is stored in it.
    co_await engine::NextFrame();
    if (!kept) co_return;
    auto decoded = platform::ReadAudioFile(*path);
    if (!decoded) {
      platform::Log::Error("The music {} of {} does not load: {}", name, file, decoded.error);
      co_return;
    }
    auto& audio = decoded.audio;
    definition.choreoAudio.push_back(
        engine::World::Current().Own(std::make_unique<engine::AudioClip>(
            name, audio.channels, audio.sampleRate, std::move(audio.samples))));
  }
  if (const auto& build = *createWorkoutFromDefinition) {
    if (auto workout = build(definition)) _workouts.push_back(std::move(workout));
  }
}

void Content::AppendBuilt(WorkoutDefinition& definition, const std::string& name) {
  const auto& build = *createWorkoutFromDefinition;
  // A builder may throw on a bad definition. Catching it here keeps one failure from ending the
  // caller's loop over the remaining definitions.
  try {
    auto workout = build ? build(definition) : nullptr;
    if (!workout) {
      platform::Log::Error("Cannot load workout:{}", name);
      return;
    }
    _workouts.push_back(std::move(workout));
  } catch (const std::exception& e) {
    platform::Log::Error("Cannot load workout:{}: {}", name, e.what());
  }
}

void Content::LogComplexity() const {
  std::string table;
  for (const auto& workout : _workouts) {
    int moves = 0;
    for (const auto& choreography : workout->_choreos) {
      // A sequence without a fixed length reports -1, which counts as 0 here instead of lowering
      // the sum.
      if (choreography) moves += std::max(choreography->MoveCount(), 0);
    }
    const double seconds = workout->GetTotalTime();
    if (!table.empty()) table += "\n";
    // The rate is moves per minute: 240 moves in 180 seconds give 240 / 180 * 60 = 80. A workout
    // of zero length shows 0 rather than dividing by zero.
    table += fmt::format("{} ,{} , {}/{}", workout->name, seconds > 0 ? moves / seconds * 60 : 0.0,
                         moves, seconds);
  }
  platform::Log::Info("{}", table);
}

void Content::LoadNewFormatWorkoutsTest() {
  for (const auto& text : Library::PackedResources::TextsIn("NewWorkoutPlaylists")) {
    // The playlist lives for one turn of the loop; `_workouts` is not touched.
    Library::WorkoutPlaylist workout;
    workout.LoadFromJSON(text);
    if (workout.definition) {
      platform::Log::Info("New Workout Loaded = {}", workout.definition->workoutName);
    }
  }
}

void Content::LoadNewFormatWorkoutsFromData() {
  for (const auto& file : FilesIn(Tools::DataFolders::Writable() / "NewWorkoutPlaylists", ".txt")) {
    Library::WorkoutPlaylist workout;
    workout.LoadFromPath(file);
    if (workout.definition) {
      platform::Log::Info("New Workout Loaded = {}", workout.definition->workoutName);
    }
  }
}

// Empty references are skipped, and the first match wins when two definitions share an id. The
// caller gets a plain pointer and does not own the definition.
SurvivalDefinition* Content::FindSurvival(const Library::WorkoutId& workoutId) const {
  for (const auto& ref : _survivals) {
    if (auto* survival = ref.Get(); survival && survival->workoutId == workoutId) return survival;
  }
  return nullptr;
}

engine::Ref<engine::AudioClip> Content::FindMusicTrack(const std::string& name) const {
  for (const auto& clip : musicTracks) {
    if (clip && clip->name == name) return clip;
  }
  return {};
}

}  // namespace Zentri::Kordo
