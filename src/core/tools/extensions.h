// Small helpers on callbacks, events, vectors and lists that many components share.
#pragma once

#include <cstddef>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "core/tools/format.h"
#include "engine/core/event.h"

namespace Tools {

class MyExtensions {
 public:
  static void InvokeIfNotNull(const std::function<void(const std::string&)>& action,
                              const std::string& strArg) {
    if (action) action(strArg);
  }
  /// Leaves `action` as the event's only listener.
  template <class... Args>
  static engine::ListenerId SetSoleListener(engine::Event<Args...>& uEvent,
                                            typename engine::Event<Args...>::Fn action) {
    uEvent.Clear();
    return uEvent.Add(std::move(action));
  }
  static float Remap(float value, float from1, float to1, float from2, float to2) {
    return Tools::Remap(value, from1, to1, from2, to2);
  }
  static glm::vec3 ModifyZ(glm::vec3 trans, float newVal) { return {trans.x, trans.y, newVal}; }
};

class ExtensionList {
 public:
  template <class T>
  static void Swap(std::vector<T>& list, std::size_t index1, std::size_t index2) {
    std::swap(list.at(index1), list.at(index2));
  }
};

class ShuffleList {
 public:
  /// Shuffles in place with the world's random numbers, so a seeded run repeats; without a world
  /// with a generator seeded from the clock.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Shuffle(list, Generator());
  }

  template <class T, class Engine>
  static void Shuffle(std::vector<T>& list, Engine& generator) {
    for (std::size_t n = list.size(); n > 1;) {
      const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
      --n;
      std::swap(list[k], list[n]);
    }
  }

 private:
  static std::mt19937_64& Generator();
};

/// Adds up frame times. Its scale is kept for the callers that read it and is not applied here.
class TimeTracker {
 public:
  /// Once per frame, with the world's frame time.
  void Advance();
  void Advance(float frameSeconds) {
    _previousTime = _currentTime;
    _currentTime += frameSeconds;
  }
  void Reset() {
    _timeScale = 1;
    _currentTime = 0;
    _previousTime = 0;
  }

  float _currentTime = 0;
  float _previousTime = 0;
  float _timeScale = 1;
};

}  // namespace Tools
