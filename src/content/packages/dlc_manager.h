// The content packages: single-file page databases packed with the application under
// "GameData/" (the main package, then "DLCPack_1.vtl", "DLCPack_2.vtl", ...). At start each
// missing package is installed into the writable data folder's "Data" folder, every package is
// opened and indexed, and their workouts, track definitions, track data and music are then
// served by entry identifier or entry name. Lookups walk the packages in load order (the main
// package first, then by number) and each package's entries in listing order.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/packages/dlc_package.h"
#include "content/pagestore/entry_info.h"
#include "content/pagestore/tovrel.h"
#include "content/workouts/workout_playlist.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "engine/core/statics.h"

namespace Zentri::WorkoutDefinition {
class TrackDefinition;
}

namespace Zentri::DLC {

using TrackDefinitionList = std::vector<std::shared_ptr<WorkoutDefinition::TrackDefinition>>;

/// One opened package. Its store stays open, holding the file's write lock, for the whole run.
struct DLCFileReference {
  DLCPackage dlcPackage;
  std::string packageName;
  std::filesystem::path file;
  std::shared_ptr<Tabrix::IO::Tovrel> tovrel;
  /// The listing taken when the package was opened.
  std::vector<Tabrix::IO::EntryInfo> entries;
};

/// The current profile's new-workout marks, as the profiles floor keeps them.
struct NewWorkoutMarks {
  /// The list once the account is ready; nothing before.
  std::function<std::optional<std::vector<std::string>>()> read;
  /// Stores the list in the profile, which marks the account for saving.
  std::function<void(const std::vector<std::string>&)> write;
};

class DLCManager : public engine::Component {
 public:
  using OnListUpdated = std::function<void()>;

  static inline engine::Static<DLCManager*> instance{nullptr};
  static inline engine::Static<NewWorkoutMarks> newWorkoutMarks;

  static inline const std::string mainPackageName = "KordoMainPackage.vtl";
  static inline const std::string DLCPackageName = "DLCPack_";
  static inline const std::string indexName = "PackageIndex.json";

  /// The writable data folder's "Data".
  std::filesystem::path dataPath;
  /// Every package has been opened and indexed, or there was none.
  bool initialised = false;
  int dlcCount = 0;
  /// Items without blanks; none until the account is ready.
  std::optional<std::vector<std::string>> newWorkoutsList;
  /// Raised by the menus' own changes; nothing here raises it.
  engine::Event<> onDLCUpdatedEvent;
  std::vector<DLCFileReference> dlcReferences;
  /// The workout catalogue takes this list object itself.
  std::shared_ptr<WorkoutDefinition::WorkoutList> workoutList =
      std::make_shared<WorkoutDefinition::WorkoutList>();
  bool workoutListLoaded = false;
  /// Shared with the track library, which takes this list object itself.
  std::shared_ptr<TrackDefinitionList> trackDefinitionsList =
      std::make_shared<TrackDefinitionList>();
  bool trackDefinitionsLoaded = false;

  void Start() override;
  void OnDestroy() override;

  engine::Routine Init();
  engine::Routine LoadDLC();
  engine::Routine LoadDLCIndex(std::string packName);
  /// One workout per frame, then workoutListLoaded. A workout entry that cannot be read is
  /// logged and left out.
  engine::Routine GetWorkoutList();
  /// A frame's pause after each definition at an entry position that is a multiple of 5.
  engine::Routine LoadTrackDefinitions();
  engine::Routine GetNewWorkoutsList();

  /// The text of the track's first definition entry; empty when there is none.
  std::string LoadTrackDefinition(const std::string& trackId);
  /// The text of the track's first track-data entry; empty when there is none.
  std::string LoadTrackData(const std::string& trackId);
  bool DoesTrackDataExist(const std::string& trackId);
  /// The bytes of the last music entry of the track; false, `audioData` empty, when none.
  bool LoadOggFile(const std::string& trackName, std::vector<std::uint8_t>& audioData);
  /// Where an entry lies: its package's file and its id.
  struct EntryPlace {
    std::filesystem::path file;
    Tabrix::IO::Guid id;
  };
  /// The place of the last music entry of the track; nothing when no package holds one.
  std::optional<EntryPlace> FindOggEntry(std::string_view trackName) const;
  /// The entry's bytes, a byte-order mark dropped, read through a store of their own opened for
  /// reading, so that it may run on a thread beside the game (packages are not written while
  /// they are open). Empty, with `error` told, when it cannot be read.
  static std::vector<std::uint8_t> ReadEntryApart(const EntryPlace& place, std::string& error);
  /// The bytes of the last voice-over entry of the workout; its name spells "'" as "_".
  bool GetIntroVoiceOver(const std::string& workoutName, std::vector<std::uint8_t>& audioData);
  std::vector<DLCFileReference>& GetDLCList() { return dlcReferences; }

  bool IsWorkoutNew(std::string_view workoutID) const;
  /// The workout ids, without blanks, of every package but the main one: the classes that a
  /// player finds new until they have played them. Empty until the packages are open.
  std::vector<std::string> AddedPackageWorkouts() const;
  void RemoveNewWorkout(std::string_view workoutID);

  /// Consecutive big-endian 32-bit floats; a tail shorter than 4 bytes is ignored.
  static std::vector<float> ConvertByteToFloat(std::span<const std::uint8_t> bytes);

 private:
  /// Copies the packed file into the data folder whole or not at all.
  bool Install(const std::string& packName);
  /// The entry's text with a byte-order mark dropped; nothing, logged, when it cannot be read.
  std::optional<std::string> ReadEntry(DLCFileReference& package,
                                       const Tabrix::IO::EntryInfo& entry);
  /// The first entry of any package that `matches`, or the last one with `last`.
  std::optional<std::string> FindEntry(const std::function<bool(std::string_view)>& matches,
                                       bool last);

  // Opened packages without an index: left out of every lookup, still holding their locks.
  std::vector<std::shared_ptr<Tabrix::IO::Tovrel>> unindexed_;
};

/// The rules by which track entries are found by their listed names ("name.extension").
bool IsTrackDefinitionEntry(std::string_view fileName);
bool IsTrackDefinitionEntryOf(std::string_view fileName, std::string_view trackId);
bool IsTrackDataEntryOf(std::string_view fileName, std::string_view trackId);
bool IsOggEntryOf(std::string_view fileName, std::string_view trackName);
bool IsVoiceOverEntryOf(std::string_view fileName, std::string_view workoutName);

}  // namespace Zentri::DLC
