/*
 * Runs one gauge from counts to picture: the moves' counts are summed, turned into a rate, and
 * shown at once or by a routine that grows the fill. Each way of showing something first stops the
 * running routine, so at most one writes to the image and label. The stored rate is the target,
 * not the fill of the moment.
 */
#include "ui/results/move_stats_view.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "profiles/results/workout_results.h"
#include "ui/menu/global_ui_settings.h"
#include "ui/results/hit_rate.h"

namespace Zentri::Kordo::UI {

void MoveStatsView::UpdateView(const Profiles::WorkoutResultsSet& resultsSet) {
  UpdateView(resultsSet, GlobalUISettings::StatsAnimTime(), GlobalUISettings::StatsEasing());
}

void MoveStatsView::UpdateView(const Profiles::WorkoutResultsSet& resultsSet, float time,
                               engine::Ease ease) {
  int hits = 0;
  int generated = 0;
  // Counts are summed before dividing, so a move weighs as much as its cues: 9 of 10 and 0 of 30
  // give 9 of 40, a rate of 0.225, not the mean of 0.9 and 0.
  for (const auto& move : _moves) {
    const auto stats = resultsSet.GetMoveStats(move);
    hits += stats._numHit;
    generated += stats._numGenerated;
  }
  ShowCounts(hits, generated, time, ease);
}

void MoveStatsView::ShowCounts(int hits, int generated, float time, engine::Ease ease) {
  // A move the session never asked for has no rate: "0%" would read as every cue missed.
  if (generated <= 0) {
    ShowPending();
    return;
  }
  ShowRate(HitRate(hits, generated), time, ease);
}

void MoveStatsView::ShowRate(float rate, float time, engine::Ease ease) {
  // A routine left running would go on writing its old rate over the new one.
  Stop();
  Show(1, kNoRateText);
  rate_ = rate;
  if (time <= 0) {
    Show(rate_, PercentText(rate_));
    return;
  }
  animation_ = StartRoutine(Animate(rate_, time, ease));
}

void MoveStatsView::Reset() {
  Stop();
  rate_ = 0;
  Show(0, PercentText(0));
}

void MoveStatsView::ShowPending() {
  Stop();
  rate_ = 0;
  Show(0, kNoRateText);
}

engine::Routine MoveStatsView::Animate(float rate, float time, engine::Ease ease) {
  const std::string text = PercentText(rate);
  for (float elapsed = 0; elapsed < time;) {
    // Time is added before the fill is shown, so the last pass has elapsed at or past the full
    // time. GaugeFill clamps it, and the fill stops at the end of the ease: with a time of 1 s, a
    // step from 0.99 to 1.01 counts as 1.
    elapsed += engine::Time().deltaTime;
    Show(GaugeFill(rate, elapsed, time, ease), text);
    co_await engine::NextFrame();
  }
  // The routine ends by itself here, so its id is dropped and a later Stop has nothing to stop.
  animation_.reset();
}

void MoveStatsView::Show(float fill, const std::string& text) {
  if (auto* image = _percentageImage.Get()) image->SetFillAmount(fill);
  if (auto* label = _percentageValue.Get()) label->SetText(text);
}

void MoveStatsView::Stop() {
  if (animation_) StopRoutine(*animation_);
  animation_.reset();
}

}  // namespace Zentri::Kordo::UI
