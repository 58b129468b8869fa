// The rhythm model of one track: its beats, and an event once they are ready. Variants build it
// from analysed music, or on demand for survival's changing tempo.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/records/record.h"
#include "music/beats/beat_info.h"

namespace Zentri {

class BeatStructureBase {
 public:
  /// Raised once building has finished.
  engine::Event<> _buildCompleteEvent;
  /// The structure's tempo, set when built; not stored.
  float AverageBpm = 0;

  virtual ~BeatStructureBase() = default;

  bool IsBuilt() const { return _isBuilt; }

  /// Every beat's text.
  virtual std::string ToString() const;
  virtual std::span<const BeatInfo> Beats() const { return {}; }
  virtual void Build() {}
  /// The first beat, in list order, at or after fromTime and before toTime.
  virtual std::optional<BeatInfo> GetBeatInInterval(float fromTime, float toTime) const;

  /// The mean tempo of the beats; 0 without beats.
  float CalcAverageBpm() const;

  // The event is stored as an object holding no listeners, for readers that expect one.
  void VisitFields(engine::FieldVisitor& v) {
    v.Object("_buildCompleteEvent", [](engine::FieldVisitor&) {});
    engine::VisitField(v, "_isBuilt", _isBuilt);
  }

 protected:
  void OnBuildComplete();

  bool _isBuilt = false;
};

/// Survival's beats, made when asked for, at a tempo that may change during play.
class BeatStructureSurvival : public BeatStructureBase {
 public:
  float currentBpm = 0;
  float beatInterval = 0;
  float firstBeatOffset = 0;

  BeatStructureSurvival(float bpm, float beatOffset);

  /// Keeps the offset, so beats stay counted from the same first beat.
  void SetBpm(float newBpm);
  /// A new beat k when beat k (at offset + k x interval) falls after fromTime and at or before
  /// toTime; none otherwise.
  std::optional<BeatInfo> GetBeatInInterval(float fromTime, float toTime) const override;
};

}  // namespace Zentri
