// The content beside the packages: the training and survival sequence collections that the
// procedural choreography draws from, the survival definition with its script and segments,
// and the class-of-the-day list.
//
// A sequence source names its lists and, on each sequence line, the combinations it plays one
// bar each ("rest" for an empty bar):
//   list start 0
//   sequence Opening: jab-cross | rest | jab, jab | rest
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "class_source.h"
#include "music/moves/move_action.h"

namespace builder {

enum class SequenceType { Start = 0, End = 1, Normal = 2 };

struct MoveSequence {
  std::string name;
  std::vector<Zentri::MusicActions::MoveAction> moveActions;
  int length = 0;  // beats
};

struct MoveSequenceList {
  SequenceType type = SequenceType::Normal;
  int intensity = 0;
  std::vector<MoveSequence> sequences;
};

/// Raises `std::runtime_error` naming the line for an unknown combination or list type, a
/// sequence before any list, and a sequence a body cannot play at `kFastestBpm` in either stance.
std::vector<MoveSequenceList> ParseSequenceSource(const std::string& text,
                                                  const std::string& source);

/// Gives every beat of each sequence without a move a move of type `None`: survival plays a
/// sequence for as many beats as it has moves, so a sequence with quiet beats would otherwise be
/// cut short.
void FillQuietBeats(std::vector<MoveSequenceList>& lists);

/// The collection as the game reads it: `sequenceLists` in order, all in random mode.
std::string SequenceCollectionJson(const std::vector<MoveSequenceList>& lists);

/// The fastest tempo a song may have: sequences must be playable at it.
inline constexpr double kFastestBpm = 190;

/// `count` workout ids drawn with a fixed seed from `ids` so that any eight in a row differ;
/// raises `std::invalid_argument` for fewer than eight distinct ids.
std::vector<std::string> ClassOfTheDayList(const std::vector<std::string>& ids, size_t count);

/// Reads the sources of `content` and writes "cod.zentri.txt",
/// "Kordo/MoveActionBuckets/{Training,Survival}.sequencecollection.txt" and
/// "Kordo/Survival/Survival.txt" under `out`, text resources as the game reads them. Every
/// class-of-the-day id must be the id of a class in `classes`; survival must have lists 0 to 7,
/// each of at least seven sequences.
void WriteCollections(const std::filesystem::path& content, const ClassLibrary& classes,
                      const std::filesystem::path& out);

}  // namespace builder
