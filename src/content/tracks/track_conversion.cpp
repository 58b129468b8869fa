// The track library's conversion of a player's MP3, M4A or Ogg file into the wav it analyses.
#include <filesystem>
#include <memory>
#include <system_error>

#include "content/tracks/import_reasons.h"
#include "content/tracks/track_data_manager.h"
#include "core/constants/constants.h"
#include "music/beats/analysis_tools.h"
#include "music/tools/ffmpeg_queue.h"
#include "platform/log/log.h"

namespace Zentri::WorkoutDefinition {

// Queues the conversion and returns; the job's callback later passes the wav to ImportWav or
// reports through ImportFailed. The place given by the caller is not used: it is chosen in the
// callback.
void TrackDataManager::ConvertToWav(const std::string& source, const std::string& target,
                                    LocationMode, ImportAnswer answer) {
  auto* converter = *FFmpegQueue::instance;
  if (!converter) {
    ImportFailed(ImportReasons::NoTools(), "there is no audio converter", answer);
    return;
  }
  // The job may outlive the library, so the callback holds a reference it can test and not a bare
  // pointer. If the library is gone, nobody is answered.
  engine::Ref<TrackDataManager> self(*this);
  converter->Queue(
      std::make_shared<FFmpegJobConvert>(source, target, [self, source, answer](FFmpegJob& job) {
        auto* library = self.Get();
        if (!library) return;
        platform::Log::Info("FFMPEG complete: {}", job._outputPath);
        std::error_code error;
        // Tested before the general failure, which would blame the song for a converter that never
        // started.
        if (job._toolMissing) {
          library->ImportFailed(ImportReasons::ToolMissing(kConverterSetting),
                                "the converter cannot be started: " + job._message, answer);
          return;
        }
        // A reported success still needs a real file at the output path. The error_code form makes
        // a failed lookup return false instead of throwing.
        if (!job._succeeded || !std::filesystem::is_regular_file(job._outputPath, error)) {
          library->ImportFailed(ImportReasons::Unreadable(),
                                "the conversion failed: " + job._message, answer);
          return;
        }
        library->originalFileNameBackup = std::filesystem::path(job._inputPath).stem().string();
        const auto* constants = *Constants::instance;
        // Without constants the import counts as the player's own.
        const bool editor = constants && constants->workoutEditor;
        library->ImportWav(job._outputPath,
                           editor ? LocationMode::Editor : LocationMode::PlayerData, source,
                           answer);
      }));
}

}  // namespace Zentri::WorkoutDefinition
