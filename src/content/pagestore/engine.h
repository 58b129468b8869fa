// The workings of an open page database: its header, the index page cache, the search through
// the identifier tree, listing along the index page chain and copying an entry's data chain.
// Every walk is bounded by the pages the file holds, so a damaged file with a cycle in its tree
// or chains raises an error instead of running forever.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "content/pagestore/cache_index_page.h"
#include "content/pagestore/entry_info.h"
#include "content/pagestore/page_format.h"
#include "content/pagestore/page_io.h"
#include "platform/files/file.h"

namespace Tabrix::IO {

/// How long an opener for writing waits for another opener's write lock: after the first failed
/// attempt it sleeps 0, step, 2 × step, … and gives up once `maxTries` sleeps have not helped.
/// The defaults wait 61,250 ms in all.
struct LockRetry {
  int maxTries = 50;
  std::chrono::milliseconds step{50};
  /// Sleeps the calling thread; tests put a recorder here.
  std::function<void(std::chrono::milliseconds)> sleep;
};

class Engine {
 public:
  /// With `writable`, first takes the write lock at `Header::LOCKER_POS` under `lockRetry`; then
  /// reads and checks the header.
  Engine(platform::File& file, bool writable, const LockRetry& lockRetry);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The live node of that identifier, or nothing (also when the node found is deleted).
  std::optional<IndexNode> Search(const Guid& id);
  /// Appends the entry's data to `output`; nothing and no output when there is no such entry. On
  /// an error part of the entry may already be written.
  std::optional<EntryInfo> Read(const Guid& id, std::ostream& output);
  /// The same into a string, sized once from the entry's length.
  std::optional<EntryInfo> Read(const Guid& id, std::string& output);
  /// Live entries, page by page along the index chain, in node order.
  std::vector<EntryInfo> ListAllFiles();
  /// Writes the header when dirty, then the dirty index pages.
  void PersistPages();

 private:
  // Hands the data of each page of the node's chain to `append`, in chain order.
  void ReadChain(const IndexNode& node, std::uint64_t maxPages,
                 const std::function<void(std::span<const char>)>& append);

  platform::File& file_;
  bool writable_;
  bool locked_ = false;
  Header header_;
  CacheIndexPage cache_;
  // Kept between reads so that its buffer is allocated once.
  DataChainReader chain_;
};

}  // namespace Tabrix::IO
