/*
 * Pads each number to a minimum width, so short values line up when beats are printed in a column.
 */
#include "music/beats/beat_info.h"

#include <fmt/format.h>

namespace Zentri {

std::string BeatInfo::ToString() const {
  auto text = fmt::format("{:3} [{:6.2f} s][{:>6} bpm][{:6.2f} magnitude]", _index, _triggerTime,
                          _bpm, _magnitude);
  if (_segment) text += _segment->ToString();
  return text + "\n";
}

}  // namespace Zentri
