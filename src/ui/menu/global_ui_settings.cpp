/*
 * Serves the timings from one shared instance, set in Awake, or from the class constants without
 * one.
 */
#include "ui/menu/global_ui_settings.h"

namespace Zentri {

float GlobalUISettings::ScrollTime() {
  return *instance ? (*instance)->scrollTime : kScrollTime;
}
engine::Ease GlobalUISettings::ScrollEasing() {
  return *instance ? (*instance)->scrollEasing : kEasing;
}
float GlobalUISettings::StatsAnimTime() {
  return *instance ? (*instance)->statsAnimTime : kStatsAnimTime;
}
engine::Ease GlobalUISettings::StatsEasing() {
  return *instance ? (*instance)->statsEasing : kEasing;
}

void GlobalUISettings::Awake() {
  instance = this;
}

void GlobalUISettings::OnDestroy() {
  // Another copy may have taken over the instance since; its pointer must survive this one's
  // destruction.
  if (*instance == this) instance = nullptr;
}

}  // namespace Zentri
