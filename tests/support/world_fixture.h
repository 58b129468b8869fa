// A world on a virtual clock, stepped frame by frame, for tests of anything that lives in one.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/world.h"
#include "platform/log/log.h"

namespace kordo::testing {

/// Collects what the log says while it lives.
class LogCapture {
 public:
  LogCapture() {
    id_ = platform::Log::AddHook(
        [this](platform::LogType type, std::string_view message, std::string_view) {
          if (type >= least) lines.push_back({type, std::string(message)});
        });
  }
  ~LogCapture() { platform::Log::RemoveHook(id_); }
  struct Line {
    platform::LogType type;
    std::string message;
  };
  std::vector<Line> lines;
  /// Lines of a lower type are not kept: a test that counts the game's allocations keeps only
  /// the errors, which fail it anyway.
  platform::LogType least = platform::LogType::Log;
  int Count(platform::LogType type) const {
    int n = 0;
    for (const auto& line : lines) n += line.type == type ? 1 : 0;
    return n;
  }
  bool Contains(std::string_view text) const {
    for (const auto& line : lines) {
      if (line.message.find(text) != std::string::npos) return true;
    }
    return false;
  }

 private:
  platform::Log::HookId id_;
};

class WorldTest : public ::testing::Test {
 protected:
  engine::VirtualClock clock;
  engine::World world{{.clock = &clock}};

  /// Runs `frames` frames of one fixed step each.
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(world.time.fixedDeltaTime);
      world.Frame();
    }
  }
  /// Runs frames until `seconds` of game time have passed.
  void Run(double seconds) { Step(static_cast<int>(seconds / world.time.fixedDeltaTime + 0.5)); }
};

}  // namespace kordo::testing
