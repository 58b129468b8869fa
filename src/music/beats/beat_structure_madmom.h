// The beat structure of a player's own song, built in three steps from the outside tools: the
// downbeat tracker gives beats and bars (repaired and brought to a comfortable tempo), the energy
// plugin gives each beat and bar its energy, and the segmenter gives the energy segments. This is
// the structure that track data stores.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "music/beats/analysis_tools.h"
#include "music/beats/bar_list.h"
#include "music/beats/beat_list.h"
#include "music/beats/beat_structure.h"
#include "music/segments/segment_list.h"

namespace Zentri {

class BeatStructureMadmom : public BeatStructureBase {
 public:
  static constexpr std::int32_t DATA_VERSION = 3;
  static constexpr float MAX_SPEED_BPM = 190;
  static constexpr float MIN_SPEED_BPM = 90;

  BarList _barList;
  SegmentList _segmentList;
  std::int32_t _dataVersion = DATA_VERSION;
  BeatList _beatList;

  /// For reading a stored structure; it cannot be built again.
  BeatStructureMadmom() = default;
  /// The runners must outlive the build. Every failure, of a tool or of its results (no beats,
  /// no usable bars, no segments), reaches onErrorAction and leaves the structure not built.
  BeatStructureMadmom(SongToAnalyse userSong, BeatTrackerRunner& madmomProcess,
                      VampRunner& vampProcessSegments, VampRunner& vampProcessEnergies,
                      std::function<void(const std::string&)> onErrorAction);

  std::span<const BeatInfo> Beats() const override { return _beatList._beats; }
  /// Runs the tracker, then each step below as the tool before it finishes.
  void Build() override;

  /// The steps, each given the lines of its tool.
  void OnBeatsTracked(std::span<const std::string> lines);
  void OnEnergiesTracked(std::span<const std::string> lines);
  void OnSegmentsTracked(std::span<const std::string> lines);

  KORDO_FIELDS_WITH_BASE(BeatStructureBase, _barList, _segmentList, _dataVersion, _beatList)

 private:
  void Fail(const std::string& message);

  SongToAnalyse _userSong;
  BeatTrackerRunner* _madmomProcess = nullptr;
  VampRunner* _vampProcessSegments = nullptr;
  VampRunner* _vampProcessEnergies = nullptr;
  std::function<void(const std::string&)> _onErrorAction;
};

}  // namespace Zentri
