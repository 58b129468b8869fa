/*
 * Works out tick positions and axis texts from plain numbers and dates, keeping no state between
 * calls. The step that RoundTicks chooses is also what TickText needs to pick its decimals, so
 * ticks and texts belong together.
 */
#include "ui/stats/chart_axes.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/tools/system_time.h"

namespace Zentri::Kordo::UI {

AxisTicks RoundTicks(double low, double high, int most) {
  // Equal or reversed bounds would give log10 a zero or negative number below, so they become a
  // range of one.
  if (!(high > low)) high = low + 1;
  most = std::max(most, 1);
  const double rough = (high - low) / most;
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  double step = power * 10;
  for (double factor : {1.0, 2.0, 2.5, 5.0, 10.0}) {
    // For 0 to 7 in 4 steps, rough is 1.75 and power 1, so factor 2 is taken and the ticks run
    // from 0 to 8.
    if (power * factor >= rough * (1 - 1e-9)) {
      step = power * factor;
      break;
    }
  }
  AxisTicks ticks;
  ticks.step = step;
  ticks.min = std::floor(low / step + 1e-9) * step;
  ticks.max = std::ceil(high / step - 1e-9) * step;
  for (double v = ticks.min; v <= ticks.max + step * 1e-6; v += step) {
    // Rounded to the step, so that sums of steps do not drift (0.30000000000000004).
    ticks.values.push_back(std::round(v / step) * step);
  }
  return ticks;
}

std::string TickText(double value, double step) {
  int decimals = 0;
  // Multiplies by ten until the step is whole: 2.5 needs one decimal, so 5 reads "5.0" beside
  // "2.5".
  for (double s = step; decimals < 4 && std::abs(s - std::round(s)) > 1e-9; s *= 10) ++decimals;
  if (std::abs(value) < step * 1e-6) value = 0;  // never "-0"
  return fmt::format("{:.{}f}", value, decimals);
}

std::string AxisDate(engine::Clock::WallTime time, const std::string& pattern,
                     const std::vector<std::string>& monthNames) {
  const std::tm local = Tools::SystemTime::Local(time);
  const auto month = static_cast<std::size_t>(local.tm_mon);
  std::string text = pattern;
  const auto put = [&text](const std::string& field, const std::string& value) {
    for (auto at = text.find(field); at != std::string::npos; at = text.find(field)) {
      text.replace(at, field.size(), value);
    }
  };
  // tm_mon counts from 0; a month beyond the list is written as its number.
  put("{month}", month < monthNames.size() ? monthNames[month] : std::to_string(month + 1));
  put("{d}", std::to_string(local.tm_mday));
  put("{m}", std::to_string(month + 1));
  return text;
}

}  // namespace Zentri::Kordo::UI
