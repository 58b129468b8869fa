/*
 * Reads and writes track definitions and brings in their music, track data and wave picture from
 * the place that locationMode names. Music follows a status from Pending through Loading to Loaded
 * or Failed. Packed music and wav files finish inside LoadAudioClip, while package music and music
 * loaded ahead pass through WaitForOgg and need WaitAndConvertOgg to become a clip.
 * GenerateWavImageData runs the whole protocol in order. Clips belong to the world, and
 * oggConverter and aheadClip_ hold a load that is still under way.
 */
#include "content/tracks/track_definition.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <thread>

#include "content/packages/dlc_manager.h"
#include "content/paths/packed_resources.h"
#include "content/paths/paths.h"
#include "engine/core/world.h"
#include "engine/records/json.h"
#include "platform/audio_files/sound_file.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"
#include "platform/threads/work_tracker.h"

namespace Zentri::WorkoutDefinition {

namespace {

std::string ReadWholeFile(const std::optional<std::filesystem::path>& path) {
  if (!path || !platform::IsFile(*path)) return {};
  auto text = platform::ReadFile(*path);
  return text ? std::move(*text) : std::string();
}

std::string DefinitionText(const std::string& id, LocationMode mode) {
  if (mode == LocationMode::Downloadable) {
    auto* packages = *DLC::DLCManager::instance;
    return packages ? packages->LoadTrackDefinition(id) : std::string();
  }
  const auto folder = Paths::DefinitionsFolder(mode);
  if (IsPackedLocation(mode)) {
    // TrackFile only vets the id here. The packed name is the folder text with the id and .wdef
    // joined on, where files on disk end in .wdef.txt.
    if (!TrackFile(folder, id, ".wdef")) return {};
    return PackedResources::ReadText(folder + id + ".wdef").value_or("");
  }
  return ReadWholeFile(TrackFile(folder, id, ".wdef.txt"));
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

}  // namespace

TrackDefinition::~TrackDefinition() {
  // The decoding thread's listener writes into this record: it must be gone first.
  if (oggConverter) oggConverter->Dispose();
}

void TrackDefinition::VisitFields(engine::FieldVisitor& v) {
  engine::VisitField(v, "trackId", trackId);
  engine::VisitField(v, "firstBeatStartDelay", firstBeatStartDelay);
  engine::VisitField(v, "tagLibArtist", tagLibArtist);
  engine::VisitField(v, "tagLibTitle", tagLibTitle);
  engine::VisitField(v, "duration", duration);
  engine::VisitField(v, "bpm", bpm);
  engine::VisitField(v, "genreMask", genreMask);
  // The status is reached through accessors, so it passes through a local that is put back only
  // when reading.
  auto status = Status();
  engine::VisitField(v, "audioClipStatus", status);
  if (v.Reading()) SetStatus(status);
}

std::unique_ptr<TrackDefinition> ParseTrackDefinition(std::string_view json, std::string* error) {
  auto definition = std::make_unique<TrackDefinition>();
  if (!engine::FromJson(WithoutBom(json), *definition, error)) return nullptr;
  return definition;
}

// On failure the record keeps its old fields except locationMode, which is set first. Missing or
// empty text returns false without a log line here; text that does not parse is logged.
bool TrackDefinition::LoadTrackDefinition(const std::string& trackIdString, LocationMode mode) {
  locationMode = mode;
  const auto text = DefinitionText(trackIdString, mode);
  if (WithoutBom(text).empty()) return false;
  std::string error;
  const auto stored = ParseTrackDefinition(text, &error);
  if (!stored) {
    platform::Log::Error("The track definition of {} does not read: {}", trackIdString, error);
    return false;
  }
  // Copied one by one so that the clip, the status, the loaded track data and the wave picture of
  // this record stay as they are.
  trackId = stored->trackId;
  firstBeatStartDelay = stored->firstBeatStartDelay;
  tagLibTitle = stored->tagLibTitle;
  tagLibArtist = stored->tagLibArtist;
  duration = stored->duration;
  bpm = stored->bpm;
  genreMask = stored->genreMask;
  return true;
}

// Leaves firstBeatStartDelay, genreMask and locationMode as they are, so the caller sets them
// where they matter.
void TrackDefinition::DescribeFrom(const TrackData& data) {
  trackId = data.trackId;
  tagLibTitle = data.originalTrackName;
  tagLibArtist = data.originalArtist;
  duration = data.duration;
  bpm = data.bpm;
}

bool TrackDefinition::SaveTrackDefinition() {
  if (IsPackedLocation(locationMode) || locationMode == LocationMode::Downloadable) {
    platform::Log::Error("Cant save to resourses you potatoe head !!!!");
    return false;
  }
  const auto folder = Paths::DefinitionsFolder(locationMode);
  const auto path = TrackFile(folder, trackId.trackId, ".wdef.txt");
  if (!path) return false;
  if (auto made = platform::CreateFolders(folder); !made) {
    platform::Log::Error("The definitions folder {} cannot be made: {}", folder,
                         made.ErrorMessage());
    return false;
  }
  if (auto written =
          platform::WriteFileAtomic(*path, engine::ToJson(*this, engine::JsonStyle::Indented));
      !written) {
    platform::Log::Error("The track definition {} cannot be written: {}", path->string(),
                         written.ErrorMessage());
    return false;
  }
  return true;
}

// Loads once: the record is kept even if the load fails, so later calls do not try again.
void TrackDefinition::LoadTrackData() {
  if (trackData) return;
  trackData = std::make_unique<TrackData>();
  trackData->LoadTrackData(trackId.trackId, locationMode);
}

// Returning does not mean that the music is there. Packed music and wav files have ended as Loaded
// or Failed, but package music may still be Loading: the caller waits for the status to change
// and, on WaitForOgg, runs WaitAndConvertOgg.
engine::Routine TrackDefinition::LoadAudioClip() {
  // Music loading ahead is not loaded twice: the protocol goes on to wait for it. Loading is
  // told first, so that an end of decoding announced meanwhile is not overwritten.
  if (aheadClip_ && oggConverter) {
    SetStatus(AudioClipStatus::Loading);
    // Decoding may have ended before Loading was set, which overwrote its announcement; Done
    // catches that case.
    if (oggConverter->Done()) SetStatus(AudioClipStatus::WaitForOgg);
    co_return;
  }
  SetStatus(AudioClipStatus::Loading);
  const auto& id = trackId.trackId;
  if (IsPackedLocation(locationMode)) {
    const auto folder = Paths::TrackDataFolder(locationMode);
    const auto bytes =
        TrackFile(folder, id, "") ? PackedResources::ReadAudio(folder + id) : std::nullopt;
    if (!bytes) {
      SetStatus(AudioClipStatus::Failed);
      co_return;
    }
    // The flag is declared first so that it outlives the converter, whose worker sets it.
    std::atomic<bool> decoded{false};
    DLC::OggConversion conversion;
    // The listener goes in before the conversion starts, so an early end is not missed. The
    // release store pairs with the acquire load below: once the flag reads true, what the worker
    // wrote before setting it is visible here.
    conversion.onOggConvertedEvent.Add(
        [&decoded] { decoded.store(true, std::memory_order_release); });
    conversion.ConvertFromOgg(Bytes(*bytes));
    co_await engine::Until([&decoded] { return decoded.load(std::memory_order_acquire); });
    audioClip = conversion.CreateAudioClipFromOgg(id);
    SetStatus(audioClip ? AudioClipStatus::Loaded : AudioClipStatus::Failed);
  } else if (locationMode == LocationMode::Downloadable) {
    auto* packages = *DLC::DLCManager::instance;
    auto place = packages ? packages->FindOggEntry(id) : std::nullopt;
    if (!place) {
      SetStatus(AudioClipStatus::Failed);
      co_return;
    }
    // A song's few megabytes are read beside the game, which goes on drawing frames meanwhile
    // (the read alone would hold up a frame for many milliseconds).
    struct Reading {
      // Set last by the thread; until it reads true, bytes and error belong to the thread and must
      // not be read.
      std::atomic<bool> done{false};
      std::vector<std::uint8_t> bytes;
      std::string error;
    };
    auto reading = std::make_shared<Reading>();
    // The thread is detached, so it works only on what its lambda holds. The shared Reading lives
    // until both the thread and this routine have let go of it.
    std::thread([reading, place = std::move(*place),
                 busy = std::make_unique<platform::WorkTracker::Busy>()] {
      reading->bytes = DLC::DLCManager::ReadEntryApart(place, reading->error);
      reading->done.store(true, std::memory_order_release);
    }).detach();
    // Taken before the wait because the record may be destroyed during it. Afterwards no member
    // may be used until this is tested, nor id, which refers into trackId.
    const std::weak_ptr<const bool> alive = alive_;
    co_await engine::Until([reading] { return reading->done.load(std::memory_order_acquire); });
    if (alive.expired()) co_return;  // the definition went while its music was read
    auto bytes = std::move(reading->bytes);
    if (bytes.empty()) {
      platform::Log::Error("The music of {} cannot be read: {}", id, reading->error);
      SetStatus(AudioClipStatus::Failed);
      co_return;
    }
    if (oggConverter) oggConverter->Dispose();
    oggConverter = std::make_unique<DLC::OggConversion>();
    oggConverter->onOggConvertedEvent.Add([this] { OggConversionCallback(); });
    oggConverter->ConvertFromOgg(std::move(bytes));
    // Loading until the decoding thread reports WaitForOgg.
  } else {
    const auto path = TrackFile(Paths::TrackDataFolder(locationMode), id, ".wav");
    auto decoded = path ? platform::ReadAudioFile(*path) : platform::DecodedAudio{{}, "no path"};
    if (decoded) {
      audioClip = engine::World::Current().Own(std::make_unique<engine::AudioClip>(
          id, decoded.audio.channels, decoded.audio.sampleRate, std::move(decoded.audio.samples)));
    }
    SetStatus(audioClip ? AudioClipStatus::Loaded : AudioClipStatus::Failed);
  }
}

// Does nothing unless the music is Pending with no clip and no converter, so repeated calls start
// one load. Music that cannot be found leaves the status Pending, and tracks in plain folders are
// not loaded ahead.
void TrackDefinition::LoadAudioClipAhead(bool startNow) {
  if (audioClip || Status() != AudioClipStatus::Pending || oggConverter) return;
  const auto& id = trackId.trackId;
  DLC::OggConversion::Reader read;
  if (IsPackedLocation(locationMode)) {
    const auto folder = Paths::TrackDataFolder(locationMode);
    auto bytes = TrackFile(folder, id, "") ? PackedResources::ReadAudio(folder + id) : std::nullopt;
    if (!bytes) return;  // the load on demand reports it
    // Packed bytes are fetched now and moved out by the reader, so it yields them for one call
    // only.
    read = [bytes = Bytes(*bytes)](std::string&) mutable { return std::move(bytes); };
  } else if (locationMode == LocationMode::Downloadable) {
    auto* packages = *DLC::DLCManager::instance;
    auto place = packages ? packages->FindOggEntry(id) : std::nullopt;
    if (!place) return;
    // A package entry is only located now; its bytes are read when the converter calls the reader.
    read = [place = std::move(*place)](std::string& error) {
      return DLC::DLCManager::ReadEntryApart(place, error);
    };
  } else {
    return;
  }
  // Set before the converter starts, so that the WaitForOgg it leads to is not overwritten.
  SetStatus(AudioClipStatus::Loading);
  aheadClip_ = engine::World::Current().Own(std::make_unique<engine::AudioClip>("OggFile"));
  oggConverter = std::make_unique<DLC::OggConversion>();
  oggConverter->onOggConvertedEvent.Add([this] { OggConversionCallback(); });
  oggConverter->ReadAndConvertAhead(std::move(read), startNow);
}

void TrackDefinition::StartLoadingAhead() {
  // A conversion begun on demand has no ahead clip and is left alone.
  if (oggConverter && aheadClip_) oggConverter->Start();
}

// Turns the decoded music into a clip, filling the one made ahead if there is one, and uses up the
// converter. Without a converter the status just follows from whether a clip is there.
engine::Routine TrackDefinition::WaitAndConvertOgg() {
  co_await engine::NextFrame();
  if (oggConverter) {
    if (auto* ahead = aheadClip_.Get()) {
      if (oggConverter->FillAudioClip(*ahead)) {
        audioClip = aheadClip_;
      } else {
        platform::Log::Error("The music of {} cannot be decoded: {}", trackId.trackId,
                             oggConverter->Error());
        // The world owns the clip, so it is destroyed there and not just dropped with the handle.
        engine::World::Current().DestroyAsset(*ahead);
      }
      aheadClip_ = {};
    } else {
      audioClip = oggConverter->CreateAudioClipFromOgg("OggFile");
    }
    oggConverter->Dispose();
    oggConverter.reset();
  }
  SetStatus(audioClip ? AudioClipStatus::Loaded : AudioClipStatus::Failed);
}

// Frees the music only: trackData and the wave picture stay. Back at Pending, the music can be
// loaded again.
void TrackDefinition::FreeTrackData() {
  if (auto* clip = audioClip.Get()) engine::World::Current().DestroyAsset(*clip);
  audioClip = {};
  // Music still loading ahead is given up with its clip.
  if (auto* ahead = aheadClip_.Get()) {
    if (oggConverter) oggConverter->Dispose();
    oggConverter.reset();
    engine::World::Current().DestroyAsset(*ahead);
  }
  aheadClip_ = {};
  SetStatus(AudioClipStatus::Pending);
}

bool TrackDefinition::LoadWaveTextureData() {
  const auto& id = trackId.trackId;
  std::string bytes;
  if (IsPackedLocation(locationMode)) {
    const auto folder = Paths::TrackDataFolder(locationMode);
    if (TrackFile(folder, id, ".imgdata")) {
      bytes = PackedResources::ReadBytes(folder + id + ".imgdata").value_or("");
    }
  } else {
    // Packages have no folder, so theirs is a name relative to the working folder.
    bytes = ReadWholeFile(TrackFile(Paths::TrackDataFolder(locationMode), id, ".imgdata.bytes"));
  }
  if (bytes.empty()) return false;
  waveTextureData = Bytes(bytes);
  return true;
}

engine::Routine TrackDefinition::GenerateWavImageData(int numSamples) {
  // The status may have been read from a file and say Loaded with no clip here; Pending forces a
  // real load.
  if (!audioClip) SetStatus(AudioClipStatus::Pending);
  if (Status() != AudioClipStatus::Loaded) {
    co_await LoadAudioClip();
    // Package music and music loaded ahead can come back still Loading; the other ways have ended
    // already.
    co_await engine::While([this] { return Status() == AudioClipStatus::Loading; });
    if (Status() == AudioClipStatus::WaitForOgg) co_await WaitAndConvertOgg();
  }
  auto* clip = audioClip.Get();
  if (!clip) co_return;
  waveTextureData = WaveImageBytes(*clip->Data(), numSamples);
  // Only editor tracks have the picture written to disk; for the others it stays in memory.
  if (locationMode != LocationMode::Editor) co_return;
  const auto folder = Paths::TrackDataFolder(LocationMode::Editor);
  const auto path = TrackFile(folder, trackId.trackId, ".imgdata.bytes");
  if (!path || !platform::CreateFolders(folder)) co_return;
  const std::string_view bytes(reinterpret_cast<const char*>(waveTextureData.data()),
                               waveTextureData.size());
  if (auto written = platform::WriteFileAtomic(*path, bytes); !written) {
    platform::Log::Error("The wave image {} cannot be written: {}", path->string(),
                         written.ErrorMessage());
    co_return;
  }
  platform::Log::Info("Written wave image data");
}

// Gives one byte per bin: the loudest absolute sample in a window centred on width * bin. With
// 1000 samples and 10 bins the width is 100, so bin 0 looks at samples 1 to 49, bin 1 at 50 to 149
// and bin 9 at 850 to 949. Fewer samples than bins give a width of 0, empty windows and zero
// bytes.
std::vector<std::uint8_t> WaveImageBytes(std::span<const float> samples, int bins) {
  if (bins <= 0) return {};
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(bins));
  const auto count = static_cast<std::int64_t>(samples.size());
  const auto width = count / bins;
  for (std::int64_t bin = 0; bin < bins; ++bin) {
    // Signed arithmetic matters: for bin 0 of width 100 the start is -50 before it is raised to 1.
    const auto from = std::max<std::int64_t>(width * bin - width / 2, 1);
    const auto to = std::min<std::int64_t>(width * bin - width / 2 + width, count);
    // Scaled by 256 below: a peak of 0.5 makes 128, and one of 1.0 is held at 255.
    float peak = 0;
    for (auto i = from; i < to; ++i)
      peak = std::max(peak, std::abs(samples[static_cast<std::size_t>(i)]));
    // Full scale would make 256, which wraps to an empty byte; it is the top instead.
    bytes[static_cast<std::size_t>(bin)] =
        static_cast<std::uint8_t>(std::min(255, static_cast<int>(peak * 256)));
  }
  return bytes;
}

}  // namespace Zentri::WorkoutDefinition
