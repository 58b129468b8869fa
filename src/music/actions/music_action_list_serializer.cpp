/*
 * Saves and loads a workout's action list as a JSON file. Each action is stored as a kind number
 * beside its own JSON text, because the reader must know which class to create before it can read
 * the fields. Saving builds that wrapper list and writes it; loading parses the wrapper first and
 * then each entry. Failures come back as false or nullopt.
 */
#include "music/actions/music_action_list_serializer.h"

#include <memory>

#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "platform/files/path_in_folder.h"
#include "platform/log/log.h"

namespace Zentri::MusicActions {
namespace {

// Creates the concrete kind and fills it from `text`; gives null, with the reason in `error`, when
// the text does not parse.
template <class Kind>
std::unique_ptr<MusicAction> ReadKind(const std::string& text, std::string* error) {
  auto action = std::make_unique<Kind>();
  if (!engine::FromJson(text, *action, error)) return nullptr;
  return action;
}

// Saving and loading both take their path from here, so they agree. "Cardio" without a difficulty
// gives Workouts/Cardio.actions; with "Hard" it gives Playlists/Workouts/Cardio_Hard.actions. The
// result can be an error, which callers check before touching the disk.
platform::Result<std::filesystem::path> ActionsPath(std::string_view workoutName,
                                                    std::string_view difficulty,
                                                    const std::filesystem::path& dataFolder) {
  std::string name(workoutName);
  if (difficulty.empty()) {
    return platform::PathInFolder(dataFolder / "Workouts", name + ".actions");
  }
  name += "_";
  name += difficulty;
  return platform::PathInFolder(dataFolder / "Playlists" / "Workouts", name + ".actions");
}

}  // namespace

// The number comes from the object's class, not from its `musicActiontype` field, so it always
// matches the fields written beside it for the four kinds tested. Entries must not be null.
std::vector<MusicActionSerializable> MusicActionListSerializer::BuildSerializableMusicActionList(
    const MusicActionList& musicActions) {
  std::vector<MusicActionSerializable> list;
  list.reserve(musicActions.size());
  for (const auto& action : musicActions) {
    auto tag = MusicActionType::MoveCue;
    if (dynamic_cast<const MusicActionMoveCue*>(action.get())) {
      tag = MusicActionType::MoveCue;
    } else if (dynamic_cast<const MusicActionMessage*>(action.get())) {
      tag = MusicActionType::Message;
    } else if (dynamic_cast<const MusicActionBPM*>(action.get())) {
      tag = MusicActionType::BPM;
    } else if (dynamic_cast<const MusicActionAudio*>(action.get())) {
      tag = MusicActionType::Audio;
    }
    const auto number = static_cast<std::int32_t>(tag);
    list.push_back({number, SerializeMusicAction(*action, number)});
  }
  return list;
}

std::string MusicActionListSerializer::SerializeMusicAction(const MusicAction& musicAction,
                                                            std::int32_t musicActionType) {
  // The number only decides whether anything is written; which fields are written follows from the
  // object's class, through the virtual VisitStoredFields.
  if (musicActionType < 0 || musicActionType > 3) return {};
  // Writing walks the fields without changing them.
  auto& fields = const_cast<MusicAction&>(musicAction);
  return engine::WriteJson([&fields](engine::FieldVisitor& v) { fields.VisitStoredFields(v); },
                           engine::JsonStyle::Compact);
}

// One bad entry does not lose the rest: an unknown kind is passed over silently, an unreadable one
// is logged and dropped. The result can thus be shorter than the stored list, with later actions
// moved up.
MusicActionList MusicActionListSerializer::ReadSerializedActionList(
    const MusicActionListSerializable& listWrapper) {
  MusicActionList actions;
  for (const auto& entry : listWrapper.actionList) {
    std::unique_ptr<MusicAction> action;
    std::string error;
    const auto& text = entry.musicActionJSON;
    switch (entry.musicActionType) {
      case 0:
        action = ReadKind<MusicActionMoveCue>(text, &error);
        break;
      case 1:
        action = ReadKind<MusicActionMessage>(text, &error);
        break;
      case 2:
        action = ReadKind<MusicActionBPM>(text, &error);
        break;
      case 3:
        action = ReadKind<MusicActionAudio>(text, &error);
        break;
      default:
        continue;
    }
    if (!action) {
      platform::Log::Error("Music action {} of kind {} is not readable: {}", actions.size(),
                           entry.musicActionType, error);
      continue;
    }
    // The entry's number wins over whatever tag the action's own JSON held, so the field agrees
    // with the class just created.
    action->musicActiontype = static_cast<MusicActionType>(entry.musicActionType);
    actions.push_back(std::move(action));
  }
  return actions;
}

bool MusicActionListSerializer::SaveWorkoutActionSequence(const MusicActionList& musicActions,
                                                          std::string_view workoutName,
                                                          std::string_view difficulty,
                                                          const std::filesystem::path& dataFolder) {
  const auto path = ActionsPath(workoutName, difficulty, dataFolder);
  if (!path) {
    platform::Log::Error("Cannot save the actions of workout \"{}\": {}", workoutName,
                         path.ErrorMessage());
    return false;
  }
  // The folders must exist before the file is written; a first save may find none.
  if (auto made = platform::CreateFolders(path->parent_path()); !made) {
    platform::Log::Error("{}", made.ErrorMessage());
    return false;
  }
  MusicActionListSerializable wrapper{BuildSerializableMusicActionList(musicActions)};
  if (auto written = platform::WriteFileAtomic(*path, engine::ToJson(wrapper)); !written) {
    platform::Log::Error("{}", written.ErrorMessage());
    return false;
  }
  return true;
}

// Gives nullopt when there is nothing usable: a bad path, a missing or empty file, or text that
// does not parse. A valid file with no entries gives an empty list instead, so callers can tell
// the two apart.
std::optional<MusicActionList> MusicActionListSerializer::LoadWorkoutActionSequence(
    std::string_view workoutName, std::string_view difficulty,
    const std::filesystem::path& dataFolder) {
  const auto path = ActionsPath(workoutName, difficulty, dataFolder);
  if (!path) {
    platform::Log::Error("Cannot load the actions of workout \"{}\": {}", workoutName,
                         path.ErrorMessage());
    return std::nullopt;
  }
  // A workout without saved actions is an ordinary case, so nothing is logged.
  if (!platform::IsFile(*path)) return std::nullopt;
  const auto text = platform::ReadFile(*path);
  if (!text) {
    platform::Log::Error("{}", text.ErrorMessage());
    return std::nullopt;
  }
  if (text->empty()) return std::nullopt;
  MusicActionListSerializable wrapper;
  std::string error;
  if (!engine::FromJson(*text, wrapper, &error)) {
    platform::Log::Error("{} is not an action list: {}", path->string(), error);
    return std::nullopt;
  }
  return ReadSerializedActionList(wrapper);
}

}  // namespace Zentri::MusicActions
