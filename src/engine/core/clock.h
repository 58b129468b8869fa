// The one source of time: frames, wall-clock dates and the waits of routines all read it. A real
// clock follows the machine; a virtual clock moves only when told, for tests and the driver.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

class Clock {
 public:
  using WallTime = std::chrono::system_clock::time_point;

  virtual ~Clock() = default;
  /// Seconds since the clock was made; never goes backwards.
  virtual double Now() const = 0;
  /// The date and time of day, for stored time stamps and local calendar days.
  virtual WallTime Wall() const = 0;
  virtual bool IsVirtual() const = 0;
};

class RealClock final : public Clock {
 public:
  RealClock();
  double Now() const override;
  WallTime Wall() const override;
  bool IsVirtual() const override { return false; }

 private:
  std::chrono::steady_clock::time_point start_;
};

class VirtualClock final : public Clock {
 public:
  /// Starts at `wallStart`, by default 2026-01-05 09:00 UTC (a Monday).
  explicit VirtualClock(WallTime wallStart = DefaultStart());
  double Now() const override { return now_; }
  WallTime Wall() const override;
  bool IsVirtual() const override { return true; }

  /// Moves time on by `seconds`, once every worker thread and outside process has finished.
  void Advance(double seconds);
  static WallTime DefaultStart();

 private:
  double now_ = 0;
  WallTime wallStart_;
};

}  // namespace engine
