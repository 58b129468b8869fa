/*
 * Checks the training views at two levels. The waveform's column heights and the playlist sentence
 * are plain functions, called directly with hand-made values. The waveform texture and the
 * intensity slider are components, so they run in the menu world, where Step gives them the frames
 * they need. The slider test also opens an account first, because the view reads its choice from
 * the current profile and writes it back there.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "ui/support/menu_world.h"
#include "ui/training/training_preprocess_view.h"
#include "ui/training/waveform_texture.h"

namespace Zentri::Kordo::UI {
namespace {

TEST(WaveformPeaks, ColumnsCoverWholeShares) {
  // 44100 stereo frames over 1024 columns: 86 values each, the last 24 left out.
  std::vector<float> samples(2 * 44100, 0);
  // A negative sample counts by its size, so -1 fills all 32 rows just as +1 would.
  samples[85] = -1;        // column 0's last value
  // Half scale gives 0.5 * 32 = 16 rows. Placed one value later than the peak above, it also pins
  // the border between columns 0 and 1.
  samples[86] = 0.5f;      // column 1's first
  samples[88200 - 1] = 1;  // beyond the last whole column
  const auto bars = PeakBars(samples, 1024, 32);
  EXPECT_EQ(bars[0], 32);
  EXPECT_EQ(bars[1], 16);
  EXPECT_EQ(bars[2], 0) << "a silent column stays dark";
  EXPECT_EQ(bars[1023], 0);
  // Halves round to even: 0.5 and 1.5 rows.
  EXPECT_EQ(PeakBars(std::vector<float>{0.25f}, 1, 2)[0], 0);
  EXPECT_EQ(PeakBars(std::vector<float>{0.75f}, 1, 2)[0], 2);
}

class TrainingViews : public kordo::testing::MenuWorld {};

TEST_F(TrainingViews, AWaveformIsDrawnMirroredWithItsBarLinesOverFrames) {
  std::vector<float> loud(2 * 4000, 1.0f);
  auto clip = world.Own(std::make_unique<engine::AudioClip>("loud", 2, 4000, std::move(loud)));
  auto& object = world.CreateObject("Waveform");
  auto& waveform = object.AddComponent<WaveformTexture>();
  int made = 0;
  waveform._createdEvent.Add([&] { ++made; });
  // The texture is half as wide as the size asked for (200 gives 100) but keeps its height. The
  // spacing shrinks alike: 20 puts a red line at every tenth pixel.
  waveform.Set(clip, {200, 50}, 20);
  EXPECT_EQ(made, 1);
  auto* texture = waveform._texture.Get();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 100);
  EXPECT_EQ(texture->Height(), 50);
  EXPECT_FALSE(waveform.isCompleted);
  // Set makes the texture at once but leaves the drawing to later frames, so pixels may be read
  // only once isCompleted is true.
  Step(3);
  ASSERT_TRUE(waveform.isCompleted);
  // A full-scale column lights every row but the top one, about the middle.
  EXPECT_EQ(texture->GetPixel(5, 25), 0xffffffffu);
  EXPECT_EQ(texture->GetPixel(5, 1), 0xffffffffu);
  EXPECT_EQ(texture->GetPixel(5, 49), 0xffffffffu);
  EXPECT_EQ(texture->GetPixel(5, 0), 0x000000ffu);
  for (int x = 0; x < 100; x += 10) EXPECT_EQ(texture->GetPixel(x, 3), 0xff0000ffu) << x;
  // Column 15 lies midway between two lines; white here shows that the spacing is 10 pixels and
  // not 5.
  EXPECT_EQ(texture->GetPixel(15, 3), 0xffffffffu);

  // Drawn again (the panel opened once more), the new picture takes the old one's place.
  const engine::Ref<engine::Texture> first = waveform._texture;
  std::vector<float> quiet(2 * 4000, 0.0f);
  auto silent = world.Own(std::make_unique<engine::AudioClip>("quiet", 2, 4000, std::move(quiet)));
  waveform.Set(silent, {200, 50}, -1);
  Step(3);
  // The Ref copied before the second Set does not keep its texture alive, so it turns false once
  // that texture is destroyed.
  EXPECT_FALSE(first) << "the texture it replaced is let go";
  ASSERT_TRUE(waveform.isCompleted);
  EXPECT_EQ(waveform._texture->GetPixel(5, 1), 0x000000ffu) << "the silent song is drawn";
}

TEST(PlaylistSummary, CountsOneSongAsOneAndKeepsTheNameAsWritten) {
  struct Case {
    const char* name;
    int songs;
    const char* shown;
  };
  // The last case has braces in the name itself: they must come out untouched, not be filled in as
  // placeholders.
  for (const auto& [name, songs, shown] :
       {Case{"Morning", 3, "Playlist: Morning containing 3 songs"},
        Case{"Morning", 1, "Playlist: Morning containing 1 song"},
        Case{"Empty", 0, "Playlist: Empty containing 0 songs"},
        Case{"Mix {1} {0}", 2, "Playlist: Mix {1} {0} containing 2 songs"}}) {
    EXPECT_EQ(PlaylistSummary(name, songs), shown);
  }
}

TEST_F(TrainingViews, TheIntensitySliderKeepsItsChoiceInTheProfile) {
  auto& profile = OpenAccount();
  auto& object = world.CreateObject("Intensity");
  // Kept inactive until the slider and label are assigned, since activation is when the view sets
  // the range and shows the profile's value.
  object.SetActive(false);
  auto& view = object.AddComponent<TrainingDifficultyView>();
  auto& slider = world.CreateObject("Slider").AddComponent<engine::Slider>();
  view._Slider = slider;
  view._valueLabel = world.CreateObject("Label").AddComponent<engine::Text>();
  object.SetActive(true);
  EXPECT_EQ(slider.MaxValue(), 2);
  EXPECT_TRUE(slider.WholeNumbers());
  EXPECT_EQ(view._valueLabel->GetText(), "Easy");
  slider.SetValue(2);
  // The test calls UpdateValue itself after moving the slider; that call carries position 2 into
  // the profile as Hard, rewrites the label and marks the account dirty.
  view.UpdateValue();
  EXPECT_EQ(profile.settings.kordo.trainingDifficulty, Profiles::TrainingDifficulty::Hard);
  EXPECT_EQ(view._valueLabel->GetText(), "Hard");
  EXPECT_TRUE((*Profiles::AccountManager::instance)->isDirty);
}

}  // namespace
}  // namespace Zentri::Kordo::UI
