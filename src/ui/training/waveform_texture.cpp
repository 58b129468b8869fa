/*
 * Reduces an audio clip's samples to one bar height per column and paints those bars into a
 * texture over several frames. Both setters lead to one step that swaps in a fresh black texture,
 * stops a drawing still under way, starts the next one and then raises the created event. The
 * completion flag drops at the start of that step and rises only when the last pixel, bar lines
 * included, has been set and the texture marked as changed.
 */
#include "ui/training/waveform_texture.h"

#include <cmath>
#include <memory>

#include "engine/core/world.h"

namespace Zentri::Kordo::UI {

namespace {

constexpr std::uint32_t kBlack = 0x000000ffu;
constexpr std::uint32_t kWhite = 0xffffffffu;
constexpr std::uint32_t kRed = 0xff0000ffu;

}  // namespace

std::vector<int> PeakBars(std::span<const float> samples, int width, int half) {
  std::vector<int> bars(static_cast<std::size_t>(width > 0 ? width : 0), 0);
  if (width <= 0) return bars;
  // Whole division: 100000 samples over 1024 columns give 97 each and leave the last 672 out.
  // Fewer samples than columns give 0, which skips the loop and leaves every bar at 0.
  const std::size_t perColumn = samples.size() / static_cast<std::size_t>(width);
  for (int x = 0; x < width && perColumn > 0; ++x) {
    float peak = 0;
    for (std::size_t i = 0; i < perColumn; ++i) {
      peak = std::max(peak, std::abs(samples[static_cast<std::size_t>(x) * perColumn + i]));
    }
    // Peaks above 1 count as 1, so a bar never exceeds `half`; a peak of 0.5 with `half` 32 gives
    // 16.
    bars[static_cast<std::size_t>(x)] =
        static_cast<int>(std::nearbyint(std::min(peak, 1.0f) * static_cast<float>(half)));
  }
  return bars;
}

void WaveformTexture::Set(engine::Ref<engine::AudioClip> clip) {
  Make(clip, 1024, 64, -1);
}

void WaveformTexture::Set(engine::Ref<engine::AudioClip> clip, glm::ivec2 textureSize,
                          int barPixelSpacing) {
  // A size of 2048 x 128 with spacing 64 makes a 1024 x 128 picture with a line every 32 columns.
  Make(clip, textureSize.x / 2, textureSize.y, barPixelSpacing / 2);
}

void WaveformTexture::Make(engine::Ref<engine::AudioClip> clip, int width, int height,
                           int spacing) {
  isCompleted = false;
  auto texture = std::make_unique<engine::Texture>(width > 0 ? width : 1, height > 0 ? height : 1);
  for (int x = 0; x < texture->Width(); ++x) {
    for (int y = 0; y < texture->Height(); ++y) texture->SetPixel(x, y, kBlack);
  }
  texture->MarkChanged();
  // The picture it replaces is shown nowhere once the event below has gone round.
  if (auto* old = _texture.Get()) engine::World::Current().DestroyAsset(*old);
  _texture = engine::World::Current().Own(std::move(texture));
  pixelSpacing = spacing;
  // One picture is drawn at a time: a drawing half done would go on into the new texture.
  StopAllRoutines();
  StartRoutine(Draw(clip));
  _createdEvent.Invoke();
}

engine::Routine WaveformTexture::Draw(engine::Ref<engine::AudioClip> clip) {
  auto* audio = clip.Get();
  auto* texture = _texture.Get();
  if (!audio || !texture || !audio->Data()) co_return;
  const int width = texture->Width();
  const int half = texture->Height() / 2;
  // Read in place: a copy of a song's samples would be tens of megabytes for a moment.
  const auto bars = PeakBars(*audio->Data(), width, half);
  for (int x = 0; x < width; ++x) {
    for (int i = 0; i < bars[static_cast<std::size_t>(x)]; ++i) {
      if (half + i < texture->Height()) texture->SetPixel(x, half + i, kWhite);
      if (half - i >= 0) texture->SetPixel(x, half - i, kWhite);
    }
    // Pauses after columns 0, 100, 200 and so on. The texture is fetched again because it may have
    // been destroyed during the wait.
    if (x % kColumnsPerFrame == 0) {
      co_await engine::NextFrame();
      texture = _texture.Get();
      if (!texture) co_return;
    }
  }
  // Drawn after the bars so that the lines stay visible across them.
  if (pixelSpacing > 0) {
    for (int x = 0; x < width; x += pixelSpacing) {
      for (int y = 0; y < texture->Height(); ++y) texture->SetPixel(x, y, kRed);
    }
  }
  texture->MarkChanged();
  isCompleted = true;
}

}  // namespace Zentri::Kordo::UI
