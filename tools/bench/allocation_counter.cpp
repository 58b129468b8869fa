// The benchmark's global operator new and delete: malloc and free, with a count per thread.
#include "allocation_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace kordo::bench {
namespace {

constexpr int kDepth = 24;
constexpr int kMostTraces = 64;

struct Trace {
  void* frames[kDepth];
  int depth;
};

// Constant initial values let operator new use these before any constructor has run.
thread_local std::uint64_t allocations = 0;
thread_local bool tracing = false;
// Set while a stack is being taken, so that an allocation made by `backtrace` itself is counted
// but not traced in turn.
thread_local bool inTrace = false;
// Static storage, so that remembering a stack allocates nothing.
Trace traces[kMostTraces];
int traceCount = 0;

// Reads the environment once and keeps the result within the array: 100 becomes 64, while a
// negative, unset or non-numeric value becomes 0.
int TraceLimit() {
  static const int limit = [] {
    const char* text = std::getenv("KORDO_ALLOC_TRACE");
    const int n = text ? std::atoi(text) : 0;
    return n < 0 ? 0 : (n > kMostTraces ? kMostTraces : n);
  }();
  return limit;
}

// Shared by every form of operator new; an `alignment` of 0 asks for the default. Returns null on
// failure and leaves it to the caller to throw or pass it on.
void* Allocate(std::size_t size, std::size_t alignment) {
  ++allocations;
  if (tracing && !inTrace && traceCount < TraceLimit()) {
    inTrace = true;
    auto& trace = traces[traceCount++];
    trace.depth = backtrace(trace.frames, kDepth);
    inTrace = false;
  }
  // `malloc(0)` may return null, which the callers would take for a lack of memory.
  if (size == 0) size = 1;
  if (alignment <= alignof(std::max_align_t)) return std::malloc(size);
  // `aligned_alloc` wants a multiple of the alignment, so 100 bytes at 64 are rounded up to 128.
  return std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
}

}  // namespace

std::uint64_t AllocationsOnThisThread() {
  return allocations;
}

void StartTracing() {
  if (TraceLimit() > 0) backtrace(traces[0].frames, 1);  // loads the unwinder before tracing
  tracing = true;
}

void StopTracing() {
  tracing = false;
}

void PrintTraces(const char* heading) {
  for (int i = 0; i < traceCount; ++i) {
    std::fprintf(stderr, "%s: allocation %d\n", heading, i + 1);
    // The first frames are the counter's own and operator new.
    const int skip = traces[i].depth > 2 ? 2 : 0;
    // Writes straight to the descriptor, without the heap array that `backtrace_symbols` would
    // return.
    backtrace_symbols_fd(traces[i].frames + skip, traces[i].depth - skip, STDERR_FILENO);
  }
  traceCount = 0;
}

void ForgetTraces() {
  traceCount = 0;
}

}  // namespace kordo::bench

void* operator new(std::size_t size) {
  if (void* p = kordo::bench::Allocate(size, 0)) return p;
  throw std::bad_alloc();
}
// Forwards to the single form, which counts the request once and throws on failure.
void* operator new[](std::size_t size) {
  return operator new(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* p = kordo::bench::Allocate(size, static_cast<std::size_t>(alignment))) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return operator new(size, alignment);
}
// The nothrow forms hand a null straight back instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return kordo::bench::Allocate(size, 0);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return kordo::bench::Allocate(size, 0);
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return kordo::bench::Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return kordo::bench::Allocate(size, static_cast<std::size_t>(alignment));
}
// Memory from both `malloc` and `aligned_alloc` goes back through `free`, so every delete form can
// ignore size and alignment. None touches the count, which therefore tells allocations made, not
// blocks still held.
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
  std::free(p);
}
// Called when a constructor throws after the matching nothrow new.
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
