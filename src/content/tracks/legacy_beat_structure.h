// The beat structures of the older analysis files (".beatstructuremadmom.txt"): the same record
// as the beat-structure JSON, written as data-contract XML. Members are matched by name in any
// order, namespace prefixes are ignored, nil members keep their defaults, and an energy level
// may be written by its name.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "music/beats/beat_structure_madmom.h"

namespace Zentri::WorkoutDefinition {

/// Null, with the reason in `error`, when the text is not such a record.
std::shared_ptr<BeatStructureMadmom> BeatStructureFromDataContractXml(std::string_view xml,
                                                                      std::string* error);

}  // namespace Zentri::WorkoutDefinition
