// The stored form of a music-action list: because the list holds four kinds of action, each entry
// is a kind tag plus that action's own JSON as text. Workouts hold the wrapper inside each song;
// ".actions" files hold one wrapper as the whole file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/record.h"
#include "music/actions/music_action.h"

namespace Zentri::MusicActions {

struct MusicActionSerializable {
  /// The kind tag, a MusicActionType number.
  std::int32_t musicActionType = 0;
  std::string musicActionJSON;

  KORDO_FIELDS(musicActionType, musicActionJSON)
};

struct MusicActionListSerializable {
  std::vector<MusicActionSerializable> actionList;

  KORDO_FIELDS(actionList)
};

class MusicActionListSerializer {
 public:
  /// One entry per action, in order; the tag comes from the action's kind.
  static std::vector<MusicActionSerializable> BuildSerializableMusicActionList(
      const MusicActionList& musicActions);
  /// The action's own JSON with all the fields of its kind; empty for a tag outside 0 to 3.
  static std::string SerializeMusicAction(const MusicAction& musicAction,
                                          std::int32_t musicActionType);
  /// The actions of the stored entries, in order. An entry of an unknown tag is skipped; an
  /// entry whose text is not a JSON object is logged as an error and skipped. The tag decides
  /// the kind and `musicActiontype`, whatever the inner text says.
  static MusicActionList ReadSerializedActionList(const MusicActionListSerializable& listWrapper);

  /// Writes the list as "<workoutName>_<difficulty>.actions" in "<dataFolder>/Playlists/Workouts",
  /// or, with an empty difficulty, "<workoutName>.actions" in "<dataFolder>/Workouts", creating
  /// the folder. Fails (logged, nothing written) when the names do not make one plain file name.
  static bool SaveWorkoutActionSequence(const MusicActionList& musicActions,
                                        std::string_view workoutName, std::string_view difficulty,
                                        const std::filesystem::path& dataFolder);
  /// The list saved under the same rule; none when the file is missing or empty. A name that
  /// would leave its folder, or text that is not a wrapper, is logged as an error and gives none.
  static std::optional<MusicActionList> LoadWorkoutActionSequence(
      std::string_view workoutName, std::string_view difficulty,
      const std::filesystem::path& dataFolder);
};

}  // namespace Zentri::MusicActions
