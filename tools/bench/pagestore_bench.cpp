// Reading an entry out of a package against reading the same bytes from a plain file: the page
// chain should cost little over the file system itself. Into a string it should stay within 1.5
// times the plain file; a string stream adds its own growth on top.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include <unistd.h>

#include "content/page_writer.h"
#include "content/pagestore/tovrel.h"
#include "platform/files/file_system.h"

namespace {

struct Files {
  std::filesystem::path folder;
  std::filesystem::path package;
  std::filesystem::path plain;
  Tabrix::IO::Guid id;

  explicit Files(std::size_t size) {
    // The process id and the size keep concurrent runs and different sizes apart. Benchmarks of
    // equal size in one process share the name, which works because each removes its folder before
    // the next creates it.
    folder = std::filesystem::temp_directory_path() /
             ("kordo-bench-" + std::to_string(getpid()) + "-" + std::to_string(size));
    std::filesystem::create_directories(folder);
    package = folder / "bench.vtl";
    plain = folder / "bench.ogg";
    id = *Tabrix::IO::Guid::Parse("3f2504e0-4f89-11d3-9a0c-0305e82c3301");
    std::string data(size, '\0');
    // The i * 31 term alone would repeat every 256 bytes; i / 977 shifts the pattern by one every
    // 977 bytes. At i = 977 the sum is 30287 + 1 = 30288, whose low byte is 80 instead of 79. The
    // content is the same on every run.
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<char>(i * 31 + i / 977);
    Tabrix::IO::WritePackage(package,
                             {{*Tabrix::IO::Guid::Parse("00000000-0000-0000-0000-000000000001"),
                               "PackageIndex.json", "{}"},
                              {id, "music.ogg", data}});
    (void)platform::WriteFileAtomic(plain, data);
  }
  ~Files() { std::filesystem::remove_all(folder); }
};

void ReadEntry(benchmark::State& state) {
  Files files(static_cast<std::size_t>(state.range(0)));
  // Opened once, outside the loop, so only reading the entry is timed. Being declared after files,
  // the store is destroyed before the folder is removed.
  Tabrix::IO::Tovrel store(files.package, Tabrix::IO::FileAccess::Read);
  for (auto _ : state) {
    std::ostringstream out;
    store.Read(files.id, out);
    // Calling str() on an rvalue stream lets the buffer be moved out, so no second copy of the
    // entry is timed.
    auto bytes = std::move(out).str();
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void ReadEntryIntoString(benchmark::State& state) {
  Files files(static_cast<std::size_t>(state.range(0)));
  Tabrix::IO::Tovrel store(files.package, Tabrix::IO::FileAccess::Read);
  for (auto _ : state) {
    // Declared inside the loop so that each pass starts with no capacity and pays for its own
    // allocation.
    std::string bytes;
    store.Read(files.id, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

void ReadPlainFile(benchmark::State& state) {
  Files files(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto bytes = platform::ReadFile(files.plain);
    benchmark::DoNotOptimize(bytes.Value().data());
  }
  state.SetBytesProcessed(state.iterations() * state.range(0));
}

// All three benchmarks take the same sizes, 4 KiB, 256 KiB and 4 MiB, so their rates can be
// compared row by row.
BENCHMARK(ReadEntry)->Arg(4 << 10)->Arg(256 << 10)->Arg(4 << 20);
BENCHMARK(ReadEntryIntoString)->Arg(4 << 10)->Arg(256 << 10)->Arg(4 << 20);
BENCHMARK(ReadPlainFile)->Arg(4 << 10)->Arg(256 << 10)->Arg(4 << 20);

}  // namespace
