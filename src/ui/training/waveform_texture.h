// Pictures of a song's loudness for the menus: a texture with an event when it is made, and the
// waveform drawn into one, column by column over several frames, each column a white bar mirrored
// about the middle as tall as the loudest sample it covers, with optional bar lines.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"

namespace Zentri::Kordo::UI {

/// For each of `width` columns, how many rows the bar reaches up and down from the middle: the
/// peak of the column's samples (interleaved channels together) times `half`, rounded to even.
/// The samples that do not fill a last column are not drawn.
std::vector<int> PeakBars(std::span<const float> samples, int width, int half);

class GeneratedTexture : public engine::Component {
 public:
  engine::Ref<engine::Texture> _texture;
  /// Raised when a new texture is made; its picture may still be filling in.
  engine::Event<> _createdEvent;
};

class WaveformTexture : public GeneratedTexture {
 public:
  /// Columns drawn between two frames.
  static constexpr int kColumnsPerFrame = 100;

  /// Bar lines every this many columns; -1 draws none.
  int pixelSpacing = -1;
  bool isCompleted = false;

  /// A 1024 x 64 picture without bar lines.
  void Set(engine::Ref<engine::AudioClip> clip);
  /// A picture half as wide as `textureSize` and as tall, with bar lines every
  /// `barPixelSpacing` / 2 columns.
  void Set(engine::Ref<engine::AudioClip> clip, glm::ivec2 textureSize, int barPixelSpacing);

 private:
  void Make(engine::Ref<engine::AudioClip> clip, int width, int height, int spacing);
  engine::Routine Draw(engine::Ref<engine::AudioClip> clip);
};

}  // namespace Zentri::Kordo::UI
