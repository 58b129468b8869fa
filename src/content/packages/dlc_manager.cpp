/*
 * Installs the packed packages, opens them and answers lookups from their entry listings. Start
 * runs Init, which handles the main package and then starts LoadDLC for the numbered ones; both
 * pass each package to LoadDLCIndex, which adds it to dlcReferences only when its index parses.
 * Lookups walk that list, so one made while packages are still loading may find less. The list can
 * also grow while a loading routine is suspended between frames. A package that fails to open or
 * parse is left out and the rest go on.
 */
#include "content/packages/dlc_manager.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <exception>

#include "content/tracks/track_data.h"
#include "content/tracks/track_definition.h"
#include "core/tools/data_folders.h"
#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri::DLC {

namespace {

// The parts are views into `name` and must not outlive it. There is always at least one:
// "a.wdef.json" gives three, "a." gives "a" and an empty part, and an empty name gives one empty
// part.
std::vector<std::string_view> SplitAtDots(std::string_view name) {
  std::vector<std::string_view> parts;
  std::size_t from = 0;
  while (true) {
    const auto dot = name.find('.', from);
    parts.push_back(name.substr(from, dot == std::string_view::npos ? dot : dot - from));
    if (dot == std::string_view::npos) return parts;
    from = dot + 1;
  }
}

/// The name before an ".ogg" extension; nothing for any other entry.
std::optional<std::string_view> OggStem(std::string_view fileName) {
  // The last dot counts, so "My.Song.ogg" has the stem "My.Song". The comparison is
  // case-sensitive: ".OGG" is not accepted.
  const auto dot = fileName.rfind('.');
  if (dot == std::string_view::npos || fileName.substr(dot) != ".ogg") return std::nullopt;
  return fileName.substr(0, dot);
}

// The id is the first part and the kind the second from the end, so "T1.x.wdef.json" matches "T1"
// and "wdef". Three parts are needed to keep the two apart. A track id must hold no dot, as only
// the text before the first one is compared.
bool IsEntryOfKind(std::string_view fileName, std::string_view kind, std::string_view trackId) {
  const auto parts = SplitAtDots(fileName);
  return parts.size() >= 3 && parts[parts.size() - 2] == kind && parts.front() == trackId;
}

// Workout ids are compared in this form, so "AB 12" and "AB12" count as the same. Only the space
// character goes; tabs stay.
std::string WithoutBlanks(std::string_view text) {
  std::string out(text);
  std::erase(out, ' ');
  return out;
}

// Rethrowing is how the held exception gets its type back. The pointer must not be null, which
// holds for std::current_exception() called inside a catch block.
std::string WhyFailed(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "an unknown failure";
  }
}

}  // namespace

bool IsTrackDefinitionEntry(std::string_view fileName) {
  const auto parts = SplitAtDots(fileName);
  return parts.size() >= 3 && parts[parts.size() - 2] == "wdef";
}

bool IsTrackDefinitionEntryOf(std::string_view fileName, std::string_view trackId) {
  return IsEntryOfKind(fileName, "wdef", trackId);
}

bool IsTrackDataEntryOf(std::string_view fileName, std::string_view trackId) {
  return IsEntryOfKind(fileName, "trackdat", trackId);
}

bool IsOggEntryOf(std::string_view fileName, std::string_view trackName) {
  const auto stem = OggStem(fileName);
  return stem && *stem == trackName;
}

bool IsVoiceOverEntryOf(std::string_view fileName, std::string_view workoutName) {
  const auto stem = OggStem(fileName);
  if (!stem) return false;
  // The entry "Don_t Stop.ogg" thus answers to the workout "Don't Stop".
  std::string spoken(*stem);
  std::ranges::replace(spoken, '_', '\'');
  return spoken == workoutName;
}

void DLCManager::Start() {
  newWorkoutsList.reset();
  dataPath = Tools::DataFolders::Writable() / "Data";
  // Other code can reach the manager from here on, while packages are still loading; `initialised`
  // tells when that is over.
  instance = this;
  dlcReferences.clear();
  if (auto made = platform::CreateFolders(dataPath); !made) {
    platform::Log::Error("The package folder {} cannot be made: {}", dataPath.string(),
                         made.ErrorMessage());
  }
  StartRoutine(Init());
}

void DLCManager::OnDestroy() {
  // Only its own registration is cleared, so a manager that has since taken the place stays
  // reachable.
  if (*instance == this) instance = nullptr;
}

bool DLCManager::Install(const std::string& packName) {
  const auto packed = Tools::DataFolders::PackedReader().Read("GameData/" + packName);
  if (!packed) {
    platform::Log::Error("The packed package {} cannot be read: {}", packName,
                         packed.ErrorMessage());
    return false;
  }
  // Replaced whole or not at all, so an interrupted first start leaves no half package that a
  // later start would take for installed.
  if (auto written = platform::WriteFileAtomic(dataPath / packName, *packed); !written) {
    platform::Log::Error("The package {} cannot be installed: {}", packName,
                         written.ErrorMessage());
    return false;
  }
  return true;
}

engine::Routine DLCManager::Init() {
  const auto packed = Tools::DataFolders::PackedReader();
  // An installed file is used on the strength of its name alone; it is not compared with the
  // packed one.
  if (platform::IsFile(dataPath / mainPackageName)) {
    platform::Log::Info("Main Package Exists");
    co_await LoadDLCIndex(mainPackageName);
  } else if (!packed.Exists("GameData/" + mainPackageName)) {
    platform::Log::Info("Main Kordo package missing");
  } else if (Install(mainPackageName)) {
    co_await LoadDLCIndex(mainPackageName);
  }
  // Started only after the main package has been dealt with, which keeps that package first in
  // dlcReferences, and started even when it is missing.
  StartRoutine(LoadDLC());
  StartRoutine(GetNewWorkoutsList());
}

engine::Routine DLCManager::LoadDLC() {
  const auto packed = Tools::DataFolders::PackedReader();
  // Counting stops at the first gap: with packs 1, 2 and 4 present, dlcCount becomes 2 and pack 4
  // is not looked at.
  auto fileName = [](int number) { return DLCPackageName + std::to_string(number) + ".vtl"; };
  while (packed.Exists("GameData/" + fileName(dlcCount + 1))) ++dlcCount;
  platform::Log::Info("DLC Count = {}", dlcCount);
  if (dlcCount <= 0) {
    platform::Log::Info("+++++DLC COUNT ZERO");
    // Loading is over without numbered packages too; otherwise a wait on this flag would never
    // end.
    initialised = true;
    co_return;
  }
  for (int i = 0; i < dlcCount; ++i) {
    const auto name = fileName(i + 1);
    if (platform::IsFile(dataPath / name)) {
      // Awaited before the next number, so packages join the list in number order, which decides
      // the first and the last match of a lookup.
      co_await LoadDLCIndex(name);
    } else if (packed.Exists("GameData/" + name)) {
      if (Install(name)) co_await LoadDLCIndex(name);
    } else {
      platform::Log::Info("DLC Pack {} package missing", i);
    }
  }
  initialised = true;
}

// The name is taken by value, so the routine owns it however long the caller's string lives.
engine::Routine DLCManager::LoadDLCIndex(std::string packName) {
  DLCFileReference reference;
  reference.packageName = packName;
  // C++ does not allow co_await inside a catch handler, so this flag carries the failure out to
  // where the routine can pause.
  bool opened = false;
  try {
    reference.file = dataPath / packName;
    // Only read: an installed package is replaced whole, never written in place, and a home on
    // a disk that cannot be written still has its classes.
    reference.tovrel =
        std::make_shared<Tabrix::IO::Tovrel>(reference.file, Tabrix::IO::FileAccess::Read);
    reference.entries = reference.tovrel->ListFiles();
    opened = true;
  } catch (...) {
    platform::Log::Error("The package {} cannot be opened and is left out: {}", packName,
                         WhyFailed(std::current_exception()));
  }
  if (!opened) {
    co_await engine::NextFrame();
    co_return;
  }
  const auto index =
      std::ranges::find(reference.entries, indexName, &Tabrix::IO::EntryInfo::FileName);
  if (index == reference.entries.end()) {
    unindexed_.push_back(reference.tovrel);
  } else {
    platform::Log::Info("Index located in package: {}", indexName);
    const auto text = ReadEntry(reference, *index);
    std::string error;
    if (text && engine::FromJson(*text, reference.dlcPackage, &error)) {
      // `reference` is given up here and must not be used afterwards; the other branch still needs
      // its store.
      dlcReferences.push_back(std::move(reference));
    } else {
      // A missing text was already logged by ReadEntry, so only a parse failure is told here.
      if (text) platform::Log::Error("The index of {} does not read: {}", packName, error);
      platform::Log::Error("The package {} is left out", packName);
      unindexed_.push_back(reference.tovrel);
    }
  }
  co_await engine::NextFrame();
}

// A false return from the store and an exception both end as a logged nullopt, so callers need no
// try block.
std::optional<std::string> DLCManager::ReadEntry(DLCFileReference& package,
                                                 const Tabrix::IO::EntryInfo& entry) {
  std::string content;
  try {
    if (!package.tovrel->Read(entry.ID, content)) {
      platform::Log::Error("The entry {} of {} is listed but not found", entry.FileName,
                           package.packageName);
      return std::nullopt;
    }
  } catch (...) {
    platform::Log::Error("The entry {} of {} cannot be read: {}", entry.FileName,
                         package.packageName, WhyFailed(std::current_exception()));
    return std::nullopt;
  }
  return std::string(WorkoutDefinition::WithoutBom(content));
}

engine::Routine DLCManager::GetWorkoutList() {
  workoutListLoaded = false;
  // Emptied in place rather than replaced, because others hold this same list object.
  workoutList->clear();
  // By index: a package opened meanwhile is appended behind the one being walked.
  for (std::size_t p = 0; p < dlcReferences.size(); ++p) {
    for (std::size_t w = 0; w < dlcReferences[p].dlcPackage.workoutList.size(); ++w) {
      // Taken afresh each round: dlcReferences may grow and reallocate during the pause below,
      // which would leave an older reference dangling.
      auto& package = dlcReferences[p];
      const auto& listed = package.dlcPackage.workoutList[w];
      const auto id = Tabrix::IO::Guid::Parse(listed.fileID);
      if (!id) {
        platform::Log::Error("The workout {} of {} names no entry: {}", listed.workoutName,
                             package.packageName, listed.fileID);
        continue;
      }
      std::string text;
      try {
        package.tovrel->Read(*id, text);
      } catch (...) {
        platform::Log::Error("The workout {} of {} cannot be read: {}", listed.workoutName,
                             package.packageName, WhyFailed(std::current_exception()));
        continue;
      }
      WorkoutDefinition::WorkoutPlaylist workout;
      if (workout.LoadFromJSON(WorkoutDefinition::WithoutBom(text))) {
        workoutList->push_back(std::move(workout));
      } else {
        platform::Log::Error("The workout {} of {} does not read and is left out",
                             listed.workoutName, package.packageName);
      }
      // Reached whether or not the workout parsed, while the `continue` paths above go on within
      // the same frame.
      co_await engine::NextFrame();
    }
  }
  workoutListLoaded = true;
}

engine::Routine DLCManager::LoadTrackDefinitions() {
  trackDefinitionsLoaded = false;
  // A new list object, unlike workoutList: a holder of the earlier one keeps its old contents and
  // must fetch this one.
  trackDefinitionsList = std::make_shared<TrackDefinitionList>();
  for (std::size_t p = 0; p < dlcReferences.size(); ++p) {
    for (std::size_t i = 0; i < dlcReferences[p].entries.size(); ++i) {
      auto& package = dlcReferences[p];
      const auto entry = package.entries[i];
      if (!IsTrackDefinitionEntry(entry.FileName)) continue;
      if (const auto text = ReadEntry(package, entry)) {
        std::string error;
        if (auto definition = WorkoutDefinition::ParseTrackDefinition(*text, &error)) {
          // Set after parsing, so it overrides any location the text gave.
          definition->locationMode = WorkoutDefinition::LocationMode::Downloadable;
          trackDefinitionsList->push_back(std::move(definition));
        } else {
          platform::Log::Error("The track definition {} of {} does not read: {}", entry.FileName,
                               package.packageName, error);
        }
      }
      if (i % 5 == 0) co_await engine::NextFrame();
    }
  }
  trackDefinitionsLoaded = true;
}

// Asks once a frame until there is an answer, as `read` may be unset or give nothing yet. An empty
// list is an answer too and ends the wait.
engine::Routine DLCManager::GetNewWorkoutsList() {
  while (true) {
    const auto& marks = *newWorkoutMarks;
    if (marks.read) {
      if (auto list = marks.read()) {
        newWorkoutsList = std::move(*list);
        co_return;
      }
    }
    co_await engine::NextFrame();
  }
}

// A match that cannot be read still counts as found, with empty text, so a first-match search ends
// there instead of trying a later package. With `last`, every match is read and overwrites the one
// before: three matches cost three reads.
std::optional<std::string> DLCManager::FindEntry(
    const std::function<bool(std::string_view)>& matches, bool last) {
  std::optional<std::string> found;
  for (auto& package : dlcReferences) {
    for (const auto& entry : package.entries) {
      if (!matches(entry.FileName)) continue;
      found = ReadEntry(package, entry).value_or("");
      if (!last) return found;
    }
  }
  return found;
}

std::string DLCManager::LoadTrackDefinition(const std::string& trackId) {
  return FindEntry([&](auto name) { return IsTrackDefinitionEntryOf(name, trackId); }, false)
      .value_or("");
}

std::string DLCManager::LoadTrackData(const std::string& trackId) {
  return FindEntry([&](auto name) { return IsTrackDataEntryOf(name, trackId); }, false)
      .value_or("");
}

// Looks at names only, so true does not promise that LoadTrackData returns any text.
bool DLCManager::DoesTrackDataExist(const std::string& trackId) {
  for (const auto& package : dlcReferences) {
    for (const auto& entry : package.entries) {
      if (IsTrackDataEntryOf(entry.FileName, trackId)) return true;
    }
  }
  return false;
}

bool DLCManager::LoadOggFile(const std::string& trackName, std::vector<std::uint8_t>& audioData) {
  const auto bytes = FindEntry([&](auto name) { return IsOggEntryOf(name, trackName); }, true);
  // Two value-initialised iterators form an empty range, so earlier contents of audioData are
  // cleared even when no entry matches.
  audioData.assign(bytes ? bytes->begin() : std::string::const_iterator(),
                   bytes ? bytes->end() : std::string::const_iterator());
  return bytes.has_value() && !bytes->empty();
}

std::optional<DLCManager::EntryPlace> DLCManager::FindOggEntry(std::string_view trackName) const {
  // The last entry that matches is the one; its place is copied once.
  const DLCFileReference* inPackage = nullptr;
  // Both pointers lead into dlcReferences and hold only while that list is unchanged; the returned
  // place copies the file and id so that it can outlive them.
  const Tabrix::IO::EntryInfo* found = nullptr;
  for (const auto& package : dlcReferences) {
    for (const auto& entry : package.entries) {
      if (IsOggEntryOf(entry.FileName, trackName)) {
        inPackage = &package;
        found = &entry;
      }
    }
  }
  if (!found) return std::nullopt;
  return EntryPlace{inPackage->file, found->ID};
}

// Uses no member of the manager. `error` is written only on failure, so the caller has to pass it
// in empty to tell success by it.
std::vector<std::uint8_t> DLCManager::ReadEntryApart(const EntryPlace& place, std::string& error) {
  std::string content;
  try {
    // Opening a store creates a missing file; a package gone meanwhile is only an error.
    if (!platform::Exists(place.file)) {
      error = "the package is gone";
      return {};
    }
    Tabrix::IO::Tovrel store(place.file, Tabrix::IO::FileAccess::Read);
    if (!store.Read(place.id, content)) {
      error = "the entry is listed but not found";
      return {};
    }
  } catch (...) {
    error = WhyFailed(std::current_exception());
    return {};
  }
  const auto bytes = WorkoutDefinition::WithoutBom(content);
  // An entry holding nothing but a byte-order mark counts as empty as well.
  if (bytes.empty()) error = "the entry is empty";
  return {bytes.begin(), bytes.end()};
}

bool DLCManager::GetIntroVoiceOver(const std::string& workoutName,
                                   std::vector<std::uint8_t>& audioData) {
  const auto bytes =
      FindEntry([&](auto name) { return IsVoiceOverEntryOf(name, workoutName); }, true);
  audioData.assign(bytes ? bytes->begin() : std::string::const_iterator(),
                   bytes ? bytes->end() : std::string::const_iterator());
  return bytes.has_value() && !bytes->empty();
}

bool DLCManager::IsWorkoutNew(std::string_view workoutID) const {
  // Until the marks arrive, no workout counts as new.
  if (!newWorkoutsList) return false;
  return std::ranges::find(*newWorkoutsList, WithoutBlanks(workoutID)) != newWorkoutsList->end();
}

std::vector<std::string> DLCManager::AddedPackageWorkouts() const {
  std::vector<std::string> ids;
  // During loading the list would be partial yet look complete, so it is held back until every
  // package has been tried.
  if (!initialised) return ids;
  for (const auto& package : dlcReferences) {
    if (package.packageName == mainPackageName) continue;
    for (const auto& workout : package.dlcPackage.workoutList) {
      ids.push_back(WithoutBlanks(workout.workoutID));
    }
  }
  return ids;
}

void DLCManager::RemoveNewWorkout(std::string_view workoutID) {
  if (!newWorkoutsList) return;
  const auto it = std::ranges::find(*newWorkoutsList, WithoutBlanks(workoutID));
  // An id that is not marked returns before the write, so playing the workout again does not store
  // the list once more.
  if (it == newWorkoutsList->end()) return;
  newWorkoutsList->erase(it);
  if (const auto& marks = *newWorkoutMarks; marks.write) marks.write(*newWorkoutsList);
}

std::vector<float> DLCManager::ConvertByteToFloat(std::span<const std::uint8_t> bytes) {
  std::vector<float> floats(bytes.size() / 4);
  for (std::size_t i = 0; i < floats.size(); ++i) {
    // Built by shifts, so the result does not depend on the machine's byte order: 3F 80 00 00
    // gives 0x3F800000, which is 1.0. Ten bytes give two floats, and the last two bytes are not
    // read.
    const std::uint32_t bits = (std::uint32_t{bytes[4 * i]} << 24) |
                               (std::uint32_t{bytes[4 * i + 1]} << 16) |
                               (std::uint32_t{bytes[4 * i + 2]} << 8) | bytes[4 * i + 3];
    floats[i] = std::bit_cast<float>(bits);
  }
  return floats;
}

}  // namespace Zentri::DLC
