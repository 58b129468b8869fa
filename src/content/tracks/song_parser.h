// Analyses one song at a time into its beat structure: beats and bars from the downbeat tracker,
// then energies and segments from the Vamp host, through the runners the scene gives it. When
// the structure is built the track library stores it as new track data. A request while a song
// is being analysed is refused, and the one who asked is told so.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "content/tracks/track_data.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/statics.h"
#include "music/beats/analysis_tools.h"
#include "music/beats/beat_structure_madmom.h"

namespace Zentri::WorkoutDefinition {

class MusicAnalysisProgress;

class SongParser : public engine::Component {
 public:
  /// Told the new track data, or why there is none; exactly once per accepted request.
  using Answer = std::function<void(const TrackData* created, const std::string& error)>;

  static inline engine::Static<SongParser*> instance{nullptr};

  BeatTrackerRunner* _madmomProcess = nullptr;
  VampRunner* _vampProcessEnergies = nullptr;
  VampRunner* _vampProcessSegments = nullptr;
  /// Where the analysis reports how far it has come; may be empty.
  engine::Ref<MusicAnalysisProgress> progress;
  std::unique_ptr<BeatStructureMadmom> beatStructure;
  std::string passedPath;
  LocationMode passedlocationMode = LocationMode::PlayerData;
  engine::Event<const TrackData&> onParsingComplete;
  engine::Event<const std::string&> onParsingFailed;
  bool busy = false;

  /// Analyses the wav `filePath`, whose clip is given, into track data kept at `locationMode`.
  /// `source` is the player's file the wav was made from, whose tags and name the track takes.
  /// False, with "Parsing a track already" logged and `answer` told, while another song is
  /// being analysed.
  bool CreateSongClipFromAudioClip(engine::Ref<engine::AudioClip> clip, const std::string& filePath,
                                   LocationMode locationMode, const std::string& source = {},
                                   Answer answer = {});

  void Awake() override;
  void OnDestroy() override;

 private:
  void ParseSong(float lengthSeconds);
  void OnAnalysisComplete();
  void OnAnalysisFailure(const std::string& error);

  std::string source_;
  float lengthSeconds_ = 0;
  Answer answer_;
};

}  // namespace Zentri::WorkoutDefinition
