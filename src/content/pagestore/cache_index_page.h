// Keeps up to 200 index pages of one file in memory so that repeated searches touch the file only
// for data. The root page is never evicted; a dirty page is written back before it leaves.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "content/pagestore/page_format.h"
#include "platform/files/file.h"

namespace Tabrix::IO {

class CacheIndexPage {
 public:
  static constexpr std::size_t CACHE_SIZE = 200;

  /// `writable`: the file is open for writing, so dirty pages can be written back.
  CacheIndexPage(platform::File& file, bool writable, std::uint32_t rootPageID);

  /// The page from the cache, or read from the file and cached. The reference holds until the
  /// next page is added.
  const IndexPage& GetPage(std::uint32_t pageID);
  /// Caches the page unless one of its id is cached already, evicting the first page in the
  /// cache's order other than the root when full; the newcomer takes the victim's place in that
  /// order. With `markAsDirty` the cached page of that id takes the given contents and is marked
  /// dirty.
  void AddPage(IndexPage indexPage, bool markAsDirty);
  /// Writes every dirty page and clears its flag.
  void PersistPages();

  bool Contains(std::uint32_t pageID) const { return pages_.contains(pageID); }
  std::size_t Count() const { return pages_.size(); }

 private:
  void Persist(IndexPage& page);

  platform::File& file_;
  bool writable_;
  std::uint32_t rootPageID_;
  std::unordered_map<std::uint32_t, std::unique_ptr<IndexPage>> pages_;
  std::vector<std::uint32_t> order_;
};

}  // namespace Tabrix::IO
