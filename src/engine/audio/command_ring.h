// A fixed ring that carries plain values from one producer thread to one consumer thread
// without locks or allocation. The producer writes a batch and publishes it whole, so the
// consumer never sees half of what one frame asked for.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace engine {

template <class T, std::size_t Capacity>
class CommandRing {
  static_assert((Capacity & (Capacity - 1)) == 0, "capacity is a power of two");
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  /// Producer: adds to the batch being written; false when the ring is full.
  bool Push(const T& item) {
    if (pending_ - read_.load(std::memory_order_acquire) >= Capacity) return false;
    items_[pending_ & (Capacity - 1)] = item;
    ++pending_;
    return true;
  }
  /// Producer: makes everything pushed so far visible to the consumer.
  void Commit() { write_.store(pending_, std::memory_order_release); }
  /// Producer: the sequence number the next pushed item will have.
  std::uint64_t NextSequence() const { return pending_; }

  /// Consumer: calls `fn` on each published item in order.
  template <class F>
  void Drain(F&& fn) {
    const std::uint64_t end = write_.load(std::memory_order_acquire);
    std::uint64_t read = read_.load(std::memory_order_relaxed);
    for (; read != end; ++read) fn(items_[read & (Capacity - 1)]);
    read_.store(read, std::memory_order_release);
  }
  /// Any thread: how many items the consumer has finished with.
  std::uint64_t Consumed() const { return read_.load(std::memory_order_acquire); }

 private:
  std::array<T, Capacity> items_{};
  std::uint64_t pending_ = 0;  // producer only
  alignas(64) std::atomic<std::uint64_t> write_{0};
  alignas(64) std::atomic<std::uint64_t> read_{0};
};

}  // namespace engine
