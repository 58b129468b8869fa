// Counts the heap allocations made on the calling thread, through the benchmark's own global
// operator new. A frame that should allocate nothing is measured between two readings; where
// KORDO_ALLOC_TRACE names a number, that many allocations of the traced frames are remembered
// with their call stacks so that a bench can print where they came from.
#pragma once

#include <cstdint>

namespace kordo::bench {

/// Allocations made on this thread since it began.
std::uint64_t AllocationsOnThisThread();

/// From now on, remember the call stack of each allocation on this thread (up to the limit that
/// KORDO_ALLOC_TRACE names, none without it) until StopTracing.
void StartTracing();
void StopTracing();
/// Prints the remembered stacks to standard error, symbolised, and forgets them.
void PrintTraces(const char* heading);
/// Forgets the remembered stacks.
void ForgetTraces();

}  // namespace kordo::bench
