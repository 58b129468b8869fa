/*
 * Plays one song's moves by passing each cursor call on to `_moves`. Music named by a packed path
 * is decoded in Rewind and kept, so unless a clip was set beforehand, ClipLength gives 0 until a
 * rewind has loaded one.
 */
#include "content/legacy/choreography.h"

#include <span>

#include "content/paths/packed_resources.h"
#include "engine/core/world.h"
#include "platform/audio_files/sound_file.h"
#include "platform/log/log.h"

namespace Zentri::Kordo {

std::optional<MoveId> Choreography::GetCurrentMove() {
  return _moves ? _moves->GetCurrentMove() : std::nullopt;
}

// Without moves the cursor counts as already at its end, so a loop that steps until the last move
// stops at once.
bool Choreography::IsOnLastMove() const {
  return !_moves || _moves->IsOnLastMove();
}

bool Choreography::IsOnLastIndex() const {
  return !_moves || _moves->IsOnLastIndex();
}

void Choreography::Step() {
  if (_moves) _moves->Step();
}

void Choreography::Rewind() {
  // A failed load leaves `_musicClip` empty, so the next rewind tries again. The moves rewind
  // either way.
  if (!_musicClip && !_audioClipPath.empty()) {
    const auto bytes = WorkoutDefinition::PackedResources::ReadAudio(_audioClipPath);
    auto decoded = bytes ? platform::DecodeAudioFile(std::span(
                               reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))
                         : platform::DecodedAudio{{}, "there is no such resource"};
    if (decoded) {
      auto& audio = decoded.audio;
      _musicClip = engine::World::Current().Own(std::make_unique<engine::AudioClip>(
          _audioClipPath, audio.channels, audio.sampleRate, std::move(audio.samples)));
    } else {
      platform::Log::Error("The music {} does not load: {}", _audioClipPath, decoded.error);
    }
  }
  if (_moves) _moves->Rewind();
}

int Choreography::MoveCount() const {
  return _moves ? _moves->MoveCount() : 0;
}

double Choreography::ClipLength() const {
  return _musicClip ? _musicClip->Length() : 0.0;
}

}  // namespace Zentri::Kordo
