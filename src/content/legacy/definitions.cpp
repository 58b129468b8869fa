/*
 * Loads what the older definitions refer to: packed music as clips for a workout, and a survival
 * definition's JSON and segment lengths. Lengths are measured on first request and cached by music
 * name until LoadFromJson succeeds again.
 */
#include "content/legacy/definitions.h"

#include <span>

#include "content/paths/packed_resources.h"
#include "engine/core/world.h"
#include "engine/records/json.h"
#include "platform/audio_files/ogg_decoder.h"
#include "platform/audio_files/sound_file.h"
#include "platform/files/file_system.h"
#include "platform/log/log.h"

namespace Zentri::Kordo {

namespace {

// The span only views the text, so the string must outlive its use.
std::span<const std::uint8_t> Bytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

bool WorkoutDefinition::Import(const std::string& filename) {
  auto text = platform::ReadFile(filename);
  if (!text) {
    platform::Log::Error("The workout definition {} cannot be read: {}", filename,
                         text.ErrorMessage());
    return false;
  }
  Importer importer;
  std::string error;
  if (!engine::FromJson(*text, importer, &error)) {
    platform::Log::Warning("The workout definition {} does not read: {}", filename, error);
  }
  return false;
}

void WorkoutDefinition::LoadAudioFiles() {
  // The list only grows: one clip and three paths give three slots, while three clips and one path
  // stay three, with slot 0 replaced on success.
  choreoAudio.resize(std::max(choreoAudio.size(), choreoAudoPath.size()));
  for (std::size_t i = 0; i < choreoAudoPath.size(); ++i) {
    const auto& path = choreoAudoPath[i];
    const auto bytes = Library::PackedResources::ReadAudio(path);
    auto decoded = bytes ? platform::DecodeAudioFile(Bytes(*bytes))
                         : platform::DecodedAudio{{}, "there is no such resource"};
    if (!decoded) {
      platform::Log::Error("The music {} does not load: {}", path, decoded.error);
      // The slot keeps what it held, so later clips still match the index of their path.
      continue;
    }
    auto& audio = decoded.audio;
    choreoAudio[i] = engine::World::Current().Own(std::make_unique<engine::AudioClip>(
        path, audio.channels, audio.sampleRate, std::move(audio.samples)));
    platform::Log::Info("Loaded {}", choreoAudio[i]->name);
  }
}

const SurvivalDefinition::ProceduralSegment* SurvivalDefinition::GetSegmentByName(
    const std::string& name) const {
  for (const auto& segment : proceduralSegments) {
    if (segment.key == name) return &segment;
  }
  return nullptr;
}

double SurvivalDefinition::ClipLength(const ProceduralSegment& segment) const {
  // Segments that share a music file share one entry. A failed read is cached as 0 too, so its
  // error is logged once, not on every call.
  if (const auto known = clipLengths_.find(segment.musicClip); known != clipLengths_.end()) {
    return known->second;
  }
  double length = 0;
  const std::string path = kMusicFolder + segment.musicClip;
  if (const auto bytes = Library::PackedResources::ReadAudio(path)) {
    platform::OggDecoder decoder;
    if (decoder.Open(Bytes(*bytes))) length = decoder.Duration();
  }
  if (length <= 0) platform::Log::Error("The survival music {} cannot be read", path);
  clipLengths_[segment.musicClip] = length;
  return length;
}

bool SurvivalDefinition::LoadFromJson(const std::string& text) {
  std::string error;
  // The fields are read straight into this object; on failure the id and cached lengths stay as
  // they were.
  if (!engine::FromJson(text, *this, &error)) {
    platform::Log::Error("The survival definition does not read: {}", error);
    return false;
  }
  // The id is not a stored field, so it must be derived again whenever the name is read.
  workoutId = Library::WorkoutId::FromName(workoutName);
  clipLengths_.clear();
  return true;
}

}  // namespace Zentri::Kordo
