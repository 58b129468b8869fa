/*
 * Checks that slider positions are cut down to whole units before they are kept: milliseconds for
 * the audio latency, degrees for the grip angle. A move runs the view's handler, which stores the
 * rounded value in the profile, writes it back to the slider and updates the label. Both component
 * tests share one slider and label, and dirtyMarks shows that the write-back is not counted as a
 * second change.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "support/world_fixture.h"
#include "vr/calibration/glove_slider_view.h"
#include "vr/calibration/latency_slider.h"
#include "vr/calibration/profile_calibration.h"

namespace Vorta {
namespace {

class LatencySliderTest : public kordo::testing::WorldTest {
 protected:
  LatencySliderTest() {
    ProfileCalibration::onChanged->Add([this] { ++dirtyMarks; });
    profile.audioLatency = 0.02f;
    // The profile must be current before the LatencySlider is added, because the stored 0.02 is
    // expected on the slider without a single frame being run.
    ProfileCalibration::current = &profile;
    auto& panel = engine::CreateObject("Settings");
    panel.AddComponent<engine::Canvas>();
    auto& row = engine::CreateObject("Row", &panel.transform);
    slider = &engine::CreateObject("LatencySlider", &row.transform).AddComponent<engine::Slider>();
    label = &engine::CreateObject("LatencyValue", &row.transform).AddComponent<engine::Text>();
    latency = &panel.AddComponent<LatencySlider>();
    // Connected last, so showing the stored value does not pass through the handler as if the
    // player had moved the slider.
    slider->onValueChanged.Add(*latency, &LatencySlider::OnChangeValue);
  }

  ProfileCalibration profile;
  int dirtyMarks = 0;
  engine::Slider* slider = nullptr;
  engine::Text* label = nullptr;
  LatencySlider* latency = nullptr;
};

TEST_F(LatencySliderTest, ShowsAndStoresWholeMilliseconds) {
  EXPECT_FLOAT_EQ(slider->Value(), 0.02f) << "the stored value when shown";
  EXPECT_EQ(label->GetText(), "20ms");

  slider->SetValue(0.0456f);
  EXPECT_FLOAT_EQ(profile.audioLatency, 0.045f);
  EXPECT_FLOAT_EQ(slider->Value(), 0.045f) << "the value just stored, not the one before";
  EXPECT_EQ(label->GetText(), "45ms");
  EXPECT_EQ(dirtyMarks, 1);

  slider->SetValue(0.0451f);  // the same millisecond: nothing to save
  EXPECT_EQ(dirtyMarks, 1);
}

TEST_F(LatencySliderTest, TheGripAngleIsStoredInWholeDegrees) {
  auto& view = engine::CreateObject("Grip").AddComponent<GloveSliderView>();
  view._degSlider = slider;
  view._valueLabel = label;
  // Drops the latency handler from the shared slider; otherwise it would treat degrees as a
  // latency and write its own value back.
  slider->onValueChanged.Clear();
  slider->onValueChanged.Add([&](float) { view.UpdateValue(); });
  std::vector<int> applied;
  GloveSliderView::onGripChanged->Add([&](int angle) { applied.push_back(angle); });
  slider->SetRange(0, 45);

  slider->SetValue(12.7f);
  EXPECT_EQ(profile.boxingGripAngle, 12);
  EXPECT_FLOAT_EQ(slider->Value(), 12);
  EXPECT_EQ(label->GetText(), "12");
  EXPECT_EQ(dirtyMarks, 1);
  // One entry: moving the slider from 12.7 back to 12 announces no second angle.
  EXPECT_EQ(applied, std::vector<int>{12});
}

TEST(LatencyRules, RoundDownToTheMillisecond) {
  EXPECT_FLOAT_EQ(RoundLatency(0.0456f), 0.045f);
  EXPECT_FLOAT_EQ(RoundLatency(0.1f), 0.1f);
  // Among these values only multiples of 125 ms are exact as floats. Others may lie just below
  // their millisecond, where plain truncation could lose one each time a stored value is rounded
  // again.
  for (int ms = 0; ms < 500; ++ms) {
    const float stored = static_cast<float>(ms) / 1000;
    EXPECT_FLOAT_EQ(RoundLatency(stored), stored) << "a stored value stays: " << ms;
  }
  EXPECT_FLOAT_EQ(RoundLatency(0), 0);
  EXPECT_EQ(LatencyLabel(0.12f), "120ms");
}

}  // namespace
}  // namespace Vorta
