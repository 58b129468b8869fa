// One song of an older, name-based workout: its move sequence, its music and the music's tempo.
// The music is either set with the choreography or named by a packed resource path and loaded at
// the first rewind, then kept.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "content/legacy/move_id.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "music/beats/sync_source_bpm.h"

namespace Zentri::Kordo {

class Choreography : public MoveSequenceBase {
 public:
  std::shared_ptr<MoveSequenceBase> _moves;
  engine::Ref<engine::AudioClip> _musicClip;
  /// Packed audio resource of the music, when it is loaded on first use.
  std::string _audioClipPath;
  SyncSourceBpm _syncSourceBpm;

  // Every operation is the move sequence's; a choreography without one holds no move.
  std::optional<MoveId> GetCurrentMove() override;
  bool IsOnLastMove() const override;
  bool IsOnLastIndex() const override;
  void Step() override;
  /// Loads the music from `_audioClipPath` when there is none yet, then rewinds the moves.
  void Rewind() override;
  int MoveCount() const override;

  /// Seconds of music; 0 while it is not loaded.
  double ClipLength() const;
};

}  // namespace Zentri::Kordo
