/*
 * Loads one collection at a time, the one of the current game mode, and hands out pointers to the
 * sequences inside it. Loading tries the packed text first, then for survival a plain copy, and
 * last builds the collection from single-sequence files. Each of these replaces currentCollection,
 * so a pointer from an earlier pick must not be used after InitGameMode. Training picks match a
 * list's stored intensity, while survival picks go by the list's position.
 */
#include "rhythm/choreography/sequence_collection_manager.h"

#include "content/paths/packed_resources.h"
#include "core/tools/data_folders.h"
#include "engine/core/world.h"
#include "engine/records/json.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri::Procedural::V1 {

namespace {

constexpr std::string_view kSequenceSuffix = ".actionsequence.txt";

// An empty list is answered before the draw, which would otherwise have no valid index to return.
const MoveActionSequence* Draw(const MoveActionSequenceList& list) {
  if (list.sequenceList.empty()) return nullptr;
  const int index =
      engine::World::Current().random.Range(0, static_cast<int>(list.sequenceList.size()));
  return &list.sequenceList[index];
}

// A folder that cannot be listed counts as one without sequences.
std::vector<std::filesystem::path> SequenceFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  auto listed = platform::ListFolder(folder);
  if (!listed) return files;
  for (auto& file : *listed) {
    if (file.filename().string().ends_with(kSequenceSuffix)) files.push_back(std::move(file));
  }
  return files;
}

// A file that fails is logged and left out, so one bad file does not stop the rest from loading.
std::optional<MoveActionSequence> ReadSequence(const std::filesystem::path& file) {
  const auto text = platform::ReadFile(file);
  MoveActionSequence sequence;
  std::string error;
  if (!text || !engine::FromJson(*text, sequence, &error)) {
    platform::Log::Warning("The move sequence {} does not read", file.string());
    return std::nullopt;
  }
  return sequence;
}

}  // namespace

const char* GameModeName(GameMode mode) {
  return mode == GameMode::Kordo_Training ? "Kordo_Training" : "Kordo_Survival";
}

void SequenceCollectionManager::Awake() {
  instance = this;
  // Gives the manager a collection from the start; the factory calls InitGameMode again with the
  // mode it generates for.
  InitGameMode(GameMode::Kordo_Survival);
}

void SequenceCollectionManager::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void SequenceCollectionManager::InitGameMode(GameMode gameMode) {
  currentGameMode = gameMode;
  if (gameMode == GameMode::Kordo_Training) {
    InitTrainingMode();
  } else {
    InitSurvivalMode();
  }
  // Reached even when no source had a collection, in which case the count is 0.
  platform::Log::Info("{} initialised. Noof sequences = {}", GameModeName(gameMode),
                      currentCollection.sequenceLists.size());
}

void SequenceCollectionManager::InitTrainingMode() {
  if (!LoadPacked(kTrainingResource)) Convert(GameMode::Kordo_Training);
}

void SequenceCollectionManager::InitSurvivalMode() {
  if (LoadPacked(kSurvivalResource)) return;
  // An unpacked copy of the collection, where the packed data keeps it as a plain file.
  if (auto text = Tools::DataFolders::PackedReader().Read(kSurvivalResource)) {
    currentCollection = {};
    if (engine::FromJson(*text, currentCollection)) return;
  }
  Convert(GameMode::Kordo_Survival);
}

bool SequenceCollectionManager::LoadPacked(const std::string& resource) {
  const auto text = WorkoutDefinition::PackedResources::ReadText(resource);
  // Emptied before the check for text, so a missing resource cannot leave the other mode's lists
  // in play.
  currentCollection = {};
  if (!text) return false;
  std::string error;
  if (engine::FromJson(*text, currentCollection, &error)) return true;
  platform::Log::Error("The sequence collection {} does not read: {}", resource, error);
  // Drops whatever was filled in before the parse failed.
  currentCollection = {};
  return false;
}

void SequenceCollectionManager::Convert(GameMode mode) {
  const bool training = mode == GameMode::Kordo_Training;
  // Joined as strings because the source constants begin with a slash: the path operator would
  // take them as rooted and discard the writable folder.
  const auto folder =
      Tools::DataFolders::Writable().string() + (training ? kTrainingSource : kSurvivalSource);
  currentCollection = {};
  if (!platform::IsFolder(folder)) {
    platform::Log::Info(
        "You need to run the Buckets converter. Kordo->Convert Buckets To MoveActions");
    return;
  }
  std::vector<std::string> names;
  if (training) {
    names = {"AutoSeq_Compl_Start_", "",
             "AutoSeq_Compl_0",      "AutoSeq_Compl_1",
             "AutoSeq_Compl_2",      "AutoSeq_Compl_3",
             "AutoSeq_Compl_4",      "AutoSeq_Compl_5"};
  } else {
    // Gives bucket_0 to bucket_7, which become the lists at positions 0 to 7.
    for (int i = 0; i < 8; ++i) names.push_back("bucket_" + std::to_string(i));
  }
  const auto files = SequenceFiles(folder);
  int normalIntensity = 0;
  for (std::size_t n = 0; n < names.size(); ++n) {
    // The empty training name is passed over without using up an intensity, so AutoSeq_Compl_0
    // gets 0 and AutoSeq_Compl_5 gets 5.
    if (names[n].empty()) continue;
    MoveActionSequenceList list;
    list.sequenceMode = SequenceMode::Random;
    const bool start = training && n == 0;
    list.sequenceType = start ? SequenceType::Start : SequenceType::Normal;
    list.sequenceIntensity = start ? 0 : normalIntensity++;
    for (const auto& file : files) {
      const auto name = file.filename().string();
      // The list's name may stand anywhere in the file name before the suffix. SequenceFiles let
      // through only names ending in that suffix, so the subtraction cannot go below zero.
      if (name.substr(0, name.size() - kSequenceSuffix.size()).find(names[n]) == std::string::npos)
        continue;
      if (auto sequence = ReadSequence(file)) list.sequenceList.push_back(std::move(*sequence));
    }
    // Added even when no file matched. In survival this keeps position and intensity equal, which
    // GetSequenceSurvival depends on: leaving out an empty bucket_3 would shift bucket_4 to
    // position 3.
    currentCollection.sequenceLists.push_back(std::move(list));
  }
  // The game writes only below its writable folder: the built collection is kept there.
  const auto out = Tools::DataFolders::Writable() / "MoveActionBuckets" /
                   (std::string(training ? "Training" : "Survival") + ".sequencecollection.txt");
  auto written = platform::CreateFolders(out.parent_path());
  // Skipped when the folder could not be created, so the message below reports whichever step
  // failed first. The collection in memory stays usable either way.
  if (written) written = platform::WriteFileAtomic(out, engine::ToJson(currentCollection));
  if (!written) {
    platform::Log::Error("The sequence collection cannot be kept: {}", written.ErrorMessage());
  }
}

const MoveActionSequence* SequenceCollectionManager::GetStartSequence() {
  for (const auto& list : currentCollection.sequenceLists) {
    // The first start list decides alone: if it is empty the answer is null, even when another one
    // follows.
    if (list.sequenceType != SequenceType::Start) continue;
    if (list.sequenceMode == SequenceMode::Random) return Draw(list);
    return list.sequenceList.empty() ? nullptr : &list.sequenceList.front();
  }
  return nullptr;
}

const MoveActionSequence* SequenceCollectionManager::GetNextSequence(int intensity) {
  // Counts the requests in a row for one intensity; a change of intensity begins again at 0.
  if (intensity == lastIntensity) {
    ++intensityindex;
  } else {
    lastIntensity = intensity;
    intensityindex = 0;
  }
  for (const auto& list : currentCollection.sequenceLists) {
    if (list.sequenceIntensity != intensity) continue;
    if (list.sequenceMode == SequenceMode::Random) return Draw(list);
    if (list.sequenceList.empty()) return nullptr;
    // Wraps round at the end: in a list of three, after a change of intensity, four requests in a
    // row give positions 0, 1, 2 and 0.
    if (intensityindex >= static_cast<int>(list.sequenceList.size())) intensityindex = 0;
    return &list.sequenceList[intensityindex];
  }
  return nullptr;
}

const MoveActionSequence* SequenceCollectionManager::GetSequenceSurvival(int intensity,
                                                                         int randomIndex) const {
  // Both numbers are checked against the collection as it is now, and the stored sequenceIntensity
  // plays no part.
  const auto& lists = currentCollection.sequenceLists;
  if (intensity < 0 || intensity >= static_cast<int>(lists.size())) return nullptr;
  const auto& list = lists[intensity].sequenceList;
  if (randomIndex < 0 || randomIndex >= static_cast<int>(list.size())) return nullptr;
  return &list[randomIndex];
}

MoveActionSequenceCollection SequenceCollectionManager::LoadSequencesFromPath(
    const std::string& path) {
  MoveActionSequenceCollection collection;
  for (const auto& file : SequenceFiles(path)) {
    if (auto sequence = ReadSequence(file)) {
      // The list keeps its default fields, so it is a normal, random list of intensity 0. The
      // current collection is not touched.
      MoveActionSequenceList list;
      list.sequenceList.push_back(std::move(*sequence));
      collection.sequenceLists.push_back(std::move(list));
    }
  }
  return collection;
}

}  // namespace Zentri::Procedural::V1
