#include "content/packages/ogg_conversion.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <utility>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "platform/audio_files/ogg_decoder.h"
#include "platform/threads/work_tracker.h"

namespace Zentri::DLC {

namespace {

/// Frames decoded per read.
constexpr std::size_t kBlockFrames = 4096;
/// Far more sound than Vorbis packs into one byte at its lowest quality: a claimed length beyond
/// this for the file's size is a lie and sizes nothing.
constexpr std::int64_t kMostFramesPerByte = 16;

}  // namespace

struct OggConversion::ConvertedEvent::Shared {
  // Recursive, so that a listener may leave from inside its own call.
  std::recursive_mutex mutex;
  std::vector<std::pair<int, OnOggConverted>> listeners;
  int lastId = 0;

  void Raise() {
    std::scoped_lock lock(mutex);
    std::vector<int> ids;
    for (const auto& [id, fn] : listeners) ids.push_back(id);
    for (const int id : ids) {
      auto it = std::ranges::find(listeners, id, &std::pair<int, OnOggConverted>::first);
      if (it == listeners.end()) continue;
      auto fn = it->second;
      fn();
    }
  }
};

int OggConversion::ConvertedEvent::Add(OnOggConverted listener) {
  std::scoped_lock lock(shared_->mutex);
  shared_->listeners.emplace_back(++shared_->lastId, std::move(listener));
  return shared_->lastId;
}

void OggConversion::ConvertedEvent::Remove(int id) {
  std::scoped_lock lock(shared_->mutex);
  std::erase_if(shared_->listeners, [id](const auto& entry) { return entry.first == id; });
}

/// What the worker and the main thread share. The worker writes the results, then sets `done`
/// with release; the main thread reads them only after seeing `done` with acquire.
struct OggConversion::Job {
  std::vector<std::uint8_t> bytes;
  platform::AudioLimits limits;
  std::shared_ptr<ConvertedEvent::Shared> event;
  std::optional<platform::WorkTracker::Busy> busy;
  // A conversion made ahead may wait to be started: the worker stands at this gate until then.
  std::mutex gateMutex;
  std::condition_variable gate;
  bool started = true;
  std::atomic<bool> cancelled{false};
  std::atomic<bool> done{false};

  int channels = 0;
  int sampleRate = 0;
  std::vector<float> samples;
  std::string error;
  // A conversion made ahead reads its bytes on the worker and leaves its samples ready to go
  // into a clip.
  Reader read;
  engine::AudioClip::Samples ready;
};

OggConversion::OggConversion(platform::AudioLimits limits) : limits_(limits) {
  onOggConvertedEvent.shared_ = std::make_shared<ConvertedEvent::Shared>();
}

OggConversion::~OggConversion() {
  Dispose();
}

void OggConversion::ConvertFromOgg(std::vector<std::uint8_t> audioData) {
  if (disposed_ || job_) return;
  job_ = std::make_shared<Job>();
  job_->bytes = std::move(audioData);
  job_->limits = limits_;
  job_->event = onOggConvertedEvent.shared_;
  // Taken here, not on the worker, so that a virtual clock cannot run on before it starts.
  job_->busy.emplace();
  loadAudioThread_ = std::thread(&OggConversion::LoadOggData, job_);
}

void OggConversion::ReadAndConvertAhead(Reader read, bool startNow) {
  if (disposed_ || job_) return;
  job_ = std::make_shared<Job>();
  job_->read = std::move(read);
  job_->limits = limits_;
  job_->event = onOggConvertedEvent.shared_;
  job_->started = startNow;
  if (startNow) job_->busy.emplace();
  loadAudioThread_ = std::thread(&OggConversion::LoadOggData, job_);
}

void OggConversion::Start() {
  if (!job_) return;
  {
    std::scoped_lock lock(job_->gateMutex);
    if (job_->started) return;
    // Counted from here: a worker that waits at its gate holds no virtual clock back.
    job_->busy.emplace();
    job_->started = true;
  }
  job_->gate.notify_one();
}

void OggConversion::LoadOggData(std::shared_ptr<Job> job) {
  {
    std::unique_lock lock(job->gateMutex);
    job->gate.wait(lock, [&job] { return job->started || job->cancelled.load(); });
    if (!job->started) {
      // Given up before it was started: nothing is read, and nothing is told.
      job->done.store(true, std::memory_order_release);
      return;
    }
  }
  if (job->read) {
    job->bytes = job->read(job->error);
    if (job->bytes.empty() && job->error.empty()) job->error = "The Ogg file is empty.";
  }
  platform::OggDecoder decoder;
  if (!job->error.empty()) {
    // Nothing was read to decode.
  } else if (!decoder.Open(job->bytes)) {
    job->error = decoder.Error();
  } else {
    job->channels = decoder.Channels();
    job->sampleRate = decoder.SampleRate();
    const auto channels = static_cast<std::size_t>(job->channels);
    const auto maxFrames = static_cast<std::int64_t>(job->limits.maxSeconds * job->sampleRate);
    // The length the file claims only sizes a reservation, and only when it is plausible for the
    // file's size; the samples are what is really decoded, and a claim that was too long is
    // trimmed off at the end, so a lie never costs more than the truth.
    const auto claimed = static_cast<std::int64_t>(decoder.Duration() * job->sampleRate);
    const auto plausible = std::min<std::int64_t>(
        maxFrames, static_cast<std::int64_t>(job->bytes.size()) * kMostFramesPerByte);
    auto& samples = job->samples;
    if (claimed > 0 && claimed <= plausible)
      samples.reserve(static_cast<std::size_t>(claimed) * channels);
    // Decoded into a small block that stays in the cache, then appended: growing the song's own
    // buffer a block ahead of what was read would zero-fill it needlessly and, at the last read,
    // outgrow the reservation and copy the whole song.
    std::vector<float> block(kBlockFrames * channels);
    std::int64_t frames = 0;
    while (!job->cancelled.load(std::memory_order_relaxed)) {
      const auto read = decoder.Read(block);
      if (read < 0) {
        job->error = decoder.Error();
        break;
      }
      if (read == 0) break;
      frames += read;
      if (frames > maxFrames) {
        job->error = fmt::format("The Ogg file is longer than {} seconds.", job->limits.maxSeconds);
        break;
      }
      samples.insert(samples.end(), block.begin(),
                     block.begin() + static_cast<std::ptrdiff_t>(read) * job->channels);
    }
    if (job->error.empty() && frames == 0) job->error = "The Ogg file holds no sound.";
    if (!job->error.empty() || job->cancelled.load()) {
      std::vector<float>().swap(samples);
    } else if (samples.capacity() - samples.size() >
               static_cast<std::size_t>(job->sampleRate) * channels) {
      samples.shrink_to_fit();
    }
  }
  decoder.Close();
  std::vector<std::uint8_t>().swap(job->bytes);
  if (job->read && !job->samples.empty()) {
    job->ready = std::make_shared<const std::vector<float>>(std::exchange(job->samples, {}));
  }
  job->done.store(true, std::memory_order_release);
  if (!job->cancelled.load()) job->event->Raise();
  job->busy.reset();
}

bool OggConversion::Done() const {
  return job_ && job_->done.load(std::memory_order_acquire);
}

bool OggConversion::Failed() const {
  return !job_ || !job_->done.load(std::memory_order_acquire) || !job_->error.empty() ||
         (job_->samples.empty() && !job_->ready);
}

std::string OggConversion::Error() const {
  if (!job_) return disposed_ ? "The conversion was disposed." : "No conversion was started.";
  if (!job_->done.load(std::memory_order_acquire)) return "The conversion is still running.";
  return job_->error;
}

std::int64_t OggConversion::samplecount() const {
  if (!job_ || !job_->done.load(std::memory_order_acquire) || job_->channels == 0) return 0;
  const auto values = job_->ready ? job_->ready->size() : job_->samples.size();
  return static_cast<std::int64_t>(values) / job_->channels;
}

int OggConversion::Channels() const {
  return job_ && job_->done.load(std::memory_order_acquire) ? job_->channels : 0;
}

int OggConversion::SampleRate() const {
  return job_ && job_->done.load(std::memory_order_acquire) ? job_->sampleRate : 0;
}

engine::Ref<engine::AudioClip> OggConversion::CreateAudioClipFromOgg(const std::string& name) {
  if (Failed()) return {};
  auto clip = std::make_unique<engine::AudioClip>(name);
  if (!FillAudioClip(*clip)) return {};
  return engine::World::Current().Own(std::move(clip));
}

bool OggConversion::FillAudioClip(engine::AudioClip& clip) {
  if (Failed()) return false;
  auto samples = job_->ready
                     ? std::exchange(job_->ready, {})
                     : std::make_shared<const std::vector<float>>(std::exchange(job_->samples, {}));
  clip.Fill(job_->channels, job_->sampleRate, std::move(samples));
  return true;
}

void OggConversion::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (job_) {
    {
      std::scoped_lock lock(job_->gateMutex);
      job_->cancelled.store(true);
    }
    job_->gate.notify_one();
  }
  if (loadAudioThread_.joinable()) loadAudioThread_.join();
  job_.reset();
}

}  // namespace Zentri::DLC
