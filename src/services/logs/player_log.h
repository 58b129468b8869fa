// The trace of one class for developers: who played on which headset, the states entered, each
// hit and miss with its reason. Collected in memory only while the debug-log switch is on, and
// written to a dated file in the writable data folder when the class ends.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/statics.h"

namespace Zentri {

class PlayerLog : public engine::Component {
 public:
  static inline engine::Static<PlayerLog*> instance{nullptr};

  std::string logData;
  bool isLogging = false;

  /// With the debug-log switch on, starts a new trace (an unwritten one is dropped) whose first
  /// lines are the player's name and the headset kind.
  void StartLog(std::string_view userName, std::string_view headsetKind);
  /// One line, stamped with the seconds since start, while logging; dropped otherwise.
  void Log(std::string_view message);
  /// Writes the trace, replacing a file of the same name. A file that cannot be written is
  /// logged and the caller goes on.
  void StopLog();

  /// "20240303T0905.log" for 09:05 local time on 3 March 2024.
  static std::string FileName(engine::Clock::WallTime time);

  void Start() override;
  void OnDestroy() override;
};

}  // namespace Zentri
