// Turns the bytes of one Ogg Vorbis file from a content package into an audio clip. Decoding runs
// on a worker thread; the clip is made on the main thread once the converter has announced that
// decoding has ended. One converter serves one file:
//
//   conversion.onOggConvertedEvent.Add([this] { status.store(WaitForOgg); });  // worker thread
//   conversion.ConvertFromOgg(std::move(bytes));
//   ... poll status on the main thread ...
//   clip = conversion.CreateAudioClipFromOgg("OggFile");  // empty when decoding failed
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/object.h"
#include "platform/audio_files/audio_data.h"

namespace Zentri::DLC {

class OggConversion {
 public:
  using OnOggConverted = std::function<void()>;

  /// Listeners of the end of decoding, called on the worker thread, whether decoding succeeded
  /// or failed (see Failed). A listener must touch nothing of the engine: it records that the
  /// end was reached, and the main thread acts on that record.
  class ConvertedEvent {
   public:
    int Add(OnOggConverted listener);
    /// Safe while the worker raises the event: once this returns, the listener is not called.
    void Remove(int id);

   private:
    friend class OggConversion;
    struct Shared;
    std::shared_ptr<Shared> shared_;
  };

  explicit OggConversion(platform::AudioLimits limits = {});
  /// Stops a running decode at its next block and waits for the worker to leave.
  ~OggConversion();
  OggConversion(const OggConversion&) = delete;
  OggConversion& operator=(const OggConversion&) = delete;

  ConvertedEvent onOggConvertedEvent;

  /// Starts the worker over the file's bytes and returns at once; a converter converts once.
  void ConvertFromOgg(std::vector<std::uint8_t> audioData);
  /// Reads the file's bytes on the worker with `read` (empty, with its error told, when they
  /// cannot be read), then decodes them into samples ready for a clip made ahead (see
  /// FillAudioClip), so that nothing of it takes storage on the main thread. With `startNow`
  /// false the worker is made now but reads nothing until Start.
  using Reader = std::function<std::vector<std::uint8_t>(std::string& error)>;
  void ReadAndConvertAhead(Reader read, bool startNow = true);
  /// Lets a conversion made ahead with `startNow` false begin; takes no storage, and does
  /// nothing for one begun already.
  void Start();

  /// Whether the worker has ended, with or without sound.
  bool Done() const;
  /// After the event, on the main thread: whether decoding ended without sound.
  bool Failed() const;
  /// Why, when it failed.
  std::string Error() const;
  /// Samples per channel of the decoded sound.
  std::int64_t samplecount() const;
  int Channels() const;
  int SampleRate() const;

  /// After the event, on the main thread: a clip in the current world holding the decoded
  /// samples, which move into it (the converter keeps no copy). Empty when decoding failed, the
  /// clip was taken already, or the converter is disposed.
  engine::Ref<engine::AudioClip> CreateAudioClipFromOgg(const std::string& name);
  /// After the event of a conversion made ahead: the decoded samples move into `clip`. False,
  /// leaving it silent, when decoding failed or the samples were taken already.
  bool FillAudioClip(engine::AudioClip& clip);

  /// Drops the samples and ends the decode; later calls do nothing.
  void Dispose();
  bool disposed() const { return disposed_; }

 private:
  struct Job;
  static void LoadOggData(std::shared_ptr<Job> job);

  platform::AudioLimits limits_;
  std::shared_ptr<Job> job_;
  std::thread loadAudioThread_;
  bool disposed_ = false;
};

}  // namespace Zentri::DLC
