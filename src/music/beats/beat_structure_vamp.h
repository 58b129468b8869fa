// The older analysis of a song on a Vamp tempo tracker and segmenter: beats from the tracker,
// each marked with the number of the segment it falls in (kept in its magnitude).
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "music/beats/analysis_tools.h"
#include "music/beats/beat_structure.h"

namespace Zentri {

class BeatStructureVamp : public BeatStructureBase {
 public:
  /// The runners must outlive the build. Tool failures are logged as errors and leave the
  /// structure not built.
  BeatStructureVamp(std::filesystem::path musicPath, VampRunner& vampProcessBeats,
                    VampRunner& vampProcessSegments);

  std::span<const BeatInfo> Beats() const override { return _beats; }
  /// The tempo tracker, then the segmenter, then OnTrackingComplete.
  void Build() override;

  /// One beat per tempo-tracker line (its second field the time); then each beat but the last
  /// gets the number of its segment (segment lines: second field start, third duration).
  void OnTrackingComplete(std::span<const std::string> beatLines,
                          std::span<const std::string> segmentLines);

 private:
  void BuildSegments();
  static void OnError(const std::string& message);

  std::vector<BeatInfo> _beats;
  std::filesystem::path _musicPath;
  VampRunner* _vampProcessBeats;
  VampRunner* _vampProcessSegments;
  ToolLines _beatLines;
};

}  // namespace Zentri
