// Keeps the sequence collection of the procedural mode in play and picks sequences from it: a
// start sequence, the next sequence of an intensity, or a survival sequence by position.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/statics.h"
#include "rhythm/choreography/sequence_collection.h"

namespace Zentri::Procedural::V1 {

class SequenceCollectionManager : public engine::Component {
 public:
  static constexpr const char* kTrainingResource =
      "Kordo/MoveActionBuckets/Training.sequencecollection";
  static constexpr const char* kSurvivalResource =
      "Kordo/MoveActionBuckets/Survival.sequencecollection";
  /// Folders of single-sequence files under the writable folder, for building a collection.
  static constexpr const char* kTrainingSource = "/MoveActionSequences/Training/";
  static constexpr const char* kSurvivalSource = "/MoveActionSequences/Survival/";

  static inline engine::Static<SequenceCollectionManager*> instance{nullptr};

  GameMode currentGameMode = GameMode::Kordo_Survival;
  MoveActionSequenceCollection currentCollection;
  int lastIntensity = 0;
  int intensityindex = 0;

  /// Registers itself and loads the survival collection.
  void Awake() override;
  void OnDestroy() override;

  void InitGameMode(GameMode gameMode);
  void InitTrainingMode();
  void InitSurvivalMode();

  /// A sequence of the first start list, by its mode; null when there is none.
  const MoveActionSequence* GetStartSequence();
  /// A sequence of the first list serving `intensity`: drawn at random, or in list order,
  /// stepping on while the intensity stays the same; null when no list serves it.
  const MoveActionSequence* GetNextSequence(int intensity);
  /// The sequence at `randomIndex` of the list at position `intensity`; null outside either.
  const MoveActionSequence* GetSequenceSurvival(int intensity, int randomIndex) const;

  /// One single-sequence list per "*.actionsequence.txt" file of the folder.
  static MoveActionSequenceCollection LoadSequencesFromPath(const std::string& path);

 private:
  /// The collection of a packed JSON text; false when there is none or it does not read.
  bool LoadPacked(const std::string& resource);
  /// Builds the collection from the mode's folder of single sequences and stores it beside.
  void Convert(GameMode mode);
};

}  // namespace Zentri::Procedural::V1
