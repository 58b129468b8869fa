/*
 * Mixes voices into interleaved stereo blocks. Commands drained at the head of a block change the
 * voices and group gains; each active, unpaused voice then adds its samples to the block, and its
 * state is published through atomics for other threads to read. A slot is reused by one voice
 * after another, so a command for a running voice carries a generation and is dropped when that is
 * no longer the slot's. Start times are counted in rendered output samples, a count that moves on
 * once a block is done, while positions are in clip frames.
 */
#include "engine/audio/audio_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

static_assert(std::atomic<double>::is_always_lock_free, "the audio thread must not lock");
static_assert(std::atomic<std::uint64_t>::is_always_lock_free, "the audio thread must not lock");

// One value of a clip's channel at a whole frame; outside the clip a looping voice wraps round
// (so the seam interpolates like any other point) and a one-time voice reads silence.
inline float At(const float* samples, int channels, int channel, std::int64_t frames,
                std::int64_t index, bool loop) {
  if (index < 0 || index >= frames) {
    if (!loop) return 0.0f;
    // Brings an index from either side into the clip: with 4 frames, 5 becomes 1, while -1 stays
    // -1 under % and then becomes 3.
    index %= frames;
    if (index < 0) index += frames;
  }
  return samples[index * channels + channel];
}

// Catmull-Rom through four neighbours: exact on whole frames, smooth between them.
inline float Cubic(float xm1, float x0, float x1, float x2, float t) {
  // At t = 0 the curve gives x0 and at t = 1 it gives x1; halfway the weights are -1/16, 9/16,
  // 9/16 and -1/16, so it can overshoot its neighbours.
  const float a = -0.5f * xm1 + 1.5f * x0 - 1.5f * x1 + 0.5f * x2;
  const float b = xm1 - 2.5f * x0 + 2.0f * x1 - 0.5f * x2;
  const float c = -0.5f * xm1 + 0.5f * x1;
  return ((a * t + b) * t + c) * t + x0;
}

}  // namespace

AudioRenderer::AudioRenderer(int sampleRate) : sampleRate_(sampleRate) {
  // The array starts out as zeros, which would mute voices until a GroupGain command came; 1
  // matches the 0 dB a new group has.
  groupGains_.fill(1.0f);
}

void AudioRenderer::ChangeRate(int sampleRate) {
  if (sampleRate == sampleRate_ || sampleRate <= 0) return;
  // Times on the sample clock scale with the rate to stay the same moment: from 48000 to 44100,
  // sample 96000 becomes 88200, still 2 s. Voice positions are in clip frames and need no change.
  const double scale = static_cast<double>(sampleRate) / sampleRate_;
  const auto rescale = [scale](std::int64_t samples) {
    return static_cast<std::int64_t>(std::llround(static_cast<double>(samples) * scale));
  };
  rendered_.store(rescale(rendered_.load()));
  for (auto& voice : voices_) voice.startSample = rescale(voice.startSample);
  sampleRate_ = sampleRate;
}

AudioRenderer::VoiceStatus AudioRenderer::Status(int voice) const {
  const auto& published = published_[static_cast<std::size_t>(voice)];
  // Read before the position, so the position is at least as new as the state it is returned with.
  // Generation 3 and Audible are packed as 3 << 8 | 1 = 769, which unpacks to 3 and 1.
  const std::uint64_t state = published.state.load(std::memory_order_acquire);
  return {static_cast<std::uint32_t>(state >> 8), static_cast<VoicePhase>(state & 0xff),
          published.position.load(std::memory_order_relaxed)};
}

void AudioRenderer::Publish(int index, VoicePhase phase) {
  auto& published = published_[static_cast<std::size_t>(index)];
  const auto& voice = voices_[static_cast<std::size_t>(index)];
  // The position goes first and the state is released after it, so a reader that sees the new
  // state does not get a position older than it.
  published.position.store(voice.position, std::memory_order_relaxed);
  published.state.store(
      static_cast<std::uint64_t>(voice.generation) << 8 | static_cast<std::uint64_t>(phase),
      std::memory_order_release);
}

void AudioRenderer::Apply(const AudioCommand& command) {
  // Handled before the voice checks, as this command names a group and its voice and generation
  // mean nothing.
  if (command.type == AudioCommandType::GroupGain) {
    if (command.group >= 0 && command.group < kMaxGroups) {
      groupGains_[static_cast<std::size_t>(command.group)] = command.gainLeft;
    }
    return;
  }
  if (command.voice < 0 || command.voice >= kMaxVoices) return;
  Voice& voice = voices_[static_cast<std::size_t>(command.voice)];
  if (command.type == AudioCommandType::Start) {
    // Clears what the slot's last voice left behind, such as its started flag and gains. Start
    // skips the generation check below because it is what brings in the new generation.
    voice = Voice{};
    voice.active = command.samples != nullptr && command.frames > 0;
    voice.generation = command.generation;
    voice.samples = command.samples;
    voice.channels = command.channels;
    voice.frames = command.frames;
    voice.clipRate = command.clipRate;
    voice.startSample = command.startSample;
    // A position at the very end is allowed: a looping voice wraps to 0 on its first frame and a
    // one-time voice ends there.
    voice.position = std::clamp(command.position, 0.0, static_cast<double>(command.frames));
    voice.paused = command.paused;
    if (!voice.active) {
      Publish(command.voice, VoicePhase::Ended);  // nothing to play: over at once
      return;
    }
  } else if (command.generation != voice.generation || !voice.active) {
    return;  // meant for a voice that has already ended
  }
  switch (command.type) {
    case AudioCommandType::Start:
    case AudioCommandType::SetParams: {
      // A group the renderer does not know plays nothing rather than something at random.
      const bool known = command.group >= 0 && command.group < kMaxGroups;
      voice.group = known ? command.group : 0;
      voice.gainLeft = known ? command.gainLeft : 0.0f;
      voice.gainRight = known ? command.gainRight : 0.0f;
      // Keeps a zero or negative pitch from stopping the voice or running it backwards; the render
      // loops test only for the clip's far end.
      voice.pitch = std::max(command.pitch, 0.01f);
      voice.loop = command.loop;
      if (command.type == AudioCommandType::Start) {
        // A voice starts at its full level; later changes glide over one block.
        const float groupGain = groupGains_[static_cast<std::size_t>(voice.group)];
        voice.currentLeft = voice.gainLeft * groupGain;
        voice.currentRight = voice.gainRight * groupGain;
      }
      break;
    }
    case AudioCommandType::Schedule:
      // Once the voice has begun, its start time is no longer read, so a late command changes
      // nothing.
      if (!voice.started) voice.startSample = command.startSample;
      break;
    case AudioCommandType::Pause:
      voice.paused = true;
      break;
    case AudioCommandType::Resume:
      voice.paused = false;
      break;
    case AudioCommandType::Seek:
      voice.position = std::clamp(command.position, 0.0, static_cast<double>(voice.frames));
      break;
    case AudioCommandType::Stop:
      voice.active = false;
      Publish(command.voice, VoicePhase::Ended);
      return;
    case AudioCommandType::GroupGain:
      break;
  }
  // Render passes over paused voices without publishing them, so a seek or pause on one is
  // reported from here.
  Publish(command.voice, voice.started ? VoicePhase::Audible : VoicePhase::Waiting);
}

void AudioRenderer::ApplyCommitted() {
  commands_.Drain([this](const AudioCommand& command) { Apply(command); });
}

void AudioRenderer::Render(float* out, int frames) {
  ApplyCommitted();
  // Voices add to the block instead of writing over it, so it has to begin as silence.
  std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(frames) * kChannels);
  const std::int64_t blockStart = rendered_.load(std::memory_order_relaxed);
  for (int i = 0; i < kMaxVoices; ++i) {
    Voice& voice = voices_[static_cast<std::size_t>(i)];
    // A paused voice keeps its start time. If that passes meanwhile, the voice begins at the head
    // of the first block after it is resumed.
    if (!voice.active || voice.paused) continue;
    RenderVoice(voice, out, frames, blockStart);
    Publish(i, !voice.active ? VoicePhase::Ended
                             : (voice.started ? VoicePhase::Audible : VoicePhase::Waiting));
  }
  // Moved on only after the last voice, so all voices in a block are placed against the same
  // blockStart.
  rendered_.store(blockStart + frames, std::memory_order_release);
}

void AudioRenderer::RenderVoice(Voice& voice, float* out, int frames, std::int64_t blockStart) {
  int first = 0;
  if (!voice.started) {
    // With a block of 512 frames from sample 1024, a start at 1100 gives first = 76, a start at
    // 900 gives 0, and a start at 1536 waits for the next block.
    if (voice.startSample >= blockStart + frames) return;
    first = static_cast<int>(std::max<std::int64_t>(0, voice.startSample - blockStart));
    voice.started = true;
  }
  const float groupGain = groupGains_[static_cast<std::size_t>(voice.group)];
  const float targetLeft = voice.gainLeft * groupGain;
  const float targetRight = voice.gainRight * groupGain;
  // A voice that starts in this block begins before its end, so this does not come to 0 through a
  // late start.
  const int count = frames - first;
  // The gain moves in equal steps so a change does not click: from 0.2 to 0.7 over 500 frames is
  // 0.001 a frame.
  const float stepLeft = (targetLeft - voice.currentLeft) / static_cast<float>(count);
  const float stepRight = (targetRight - voice.currentRight) / static_cast<float>(count);
  // Clip frames per output frame: a 24000 Hz clip at pitch 1 into 48000 Hz output moves on by 0.5.
  const double step = static_cast<double>(voice.clipRate) * voice.pitch / sampleRate_;
  // A mono clip feeds its one channel to both sides; channels after the second are not read.
  const int right = voice.channels > 1 ? 1 : 0;
  const auto frameCount = static_cast<double>(voice.frames);
  float gainLeft = voice.currentLeft;
  float gainRight = voice.currentRight;

  // A clip at the output's rate and its own pitch lands on whole frames, where the curve is the
  // sample itself: it is read straight, frame by frame, with the same result.
  if (step == 1.0 && voice.position == std::floor(voice.position)) {
    const int c = voice.channels;
    for (int i = first; i < frames; ++i) {
      if (voice.position >= frameCount) {
        if (!voice.loop) {
          // The rest of the block gets nothing more from this voice, and Render sees the flag and
          // publishes Ended.
          voice.active = false;
          break;
        }
        voice.position = std::fmod(voice.position, frameCount);
      }
      const float* at = voice.samples + static_cast<std::int64_t>(voice.position) * c;
      gainLeft += stepLeft;
      gainRight += stepRight;
      out[i * kChannels] += at[0] * gainLeft;
      out[i * kChannels + 1] += at[right] * gainRight;
      voice.position += 1.0;
    }
  } else {
    for (int i = first; i < frames; ++i) {
      if (voice.position >= frameCount) {
        if (!voice.loop) {
          voice.active = false;
          break;
        }
        // The overshoot is carried into the next round, so the loop keeps its timing: 1000.5 in a
        // clip of 1000 frames goes on at 0.5.
        voice.position = std::fmod(voice.position, frameCount);
      }
      const double whole = std::floor(voice.position);
      const auto index = static_cast<std::int64_t>(whole);
      const auto t = static_cast<float>(voice.position - whole);
      // Away from the clip's ends the four neighbours are read straight from the samples, which
      // is most of every block; near an end they wrap or fall silent.
      const bool inside = index >= 1 && index + 2 < voice.frames;
      // Points at the neighbour before the current frame, so steps of 0 to 3 frames from it give
      // the four inputs of Cubic in order.
      const float* near = inside ? voice.samples + (index - 1) * voice.channels : nullptr;
      const auto sample = [&](int channel) {
        if (inside) {
          const int c = voice.channels;
          return Cubic(near[channel], near[c + channel], near[2 * c + channel],
                       near[3 * c + channel], t);
        }
        return Cubic(
            At(voice.samples, voice.channels, channel, voice.frames, index - 1, voice.loop),
            At(voice.samples, voice.channels, channel, voice.frames, index, voice.loop),
            At(voice.samples, voice.channels, channel, voice.frames, index + 1, voice.loop),
            At(voice.samples, voice.channels, channel, voice.frames, index + 2, voice.loop), t);
      };
      gainLeft += stepLeft;
      gainRight += stepRight;
      out[i * kChannels] += sample(0) * gainLeft;
      out[i * kChannels + 1] += sample(right) * gainRight;
      voice.position += step;
    }
  }
  // Set to the exact target, so that rounding in the steps does not build up from block to block.
  voice.currentLeft = targetLeft;
  voice.currentRight = targetRight;
  // A clip whose last frame falls on the block's last frame ends now; otherwise it would be
  // reported as Audible for one more block.
  if (voice.active && !voice.loop && voice.position >= frameCount) voice.active = false;
}

}  // namespace engine
