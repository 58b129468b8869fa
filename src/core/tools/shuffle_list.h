// Shuffling a list so that a seeded run repeats its order.
#pragma once

#include <cstddef>
#include <random>
#include <utility>
#include <vector>

namespace Tools {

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

}  // namespace Tools
