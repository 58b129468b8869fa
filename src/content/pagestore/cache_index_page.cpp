/*
 * Pages live in a map that owns them, while a separate list of their identifiers decides eviction
 * and write order. Lookups that miss go through the same insertion path as changed pages, so both
 * obey the size limit. Changes stay in memory until their page is evicted or all dirty pages are
 * persisted.
 */
#include "content/pagestore/cache_index_page.h"

#include <algorithm>

#include "content/pagestore/page_io.h"
#include "content/pagestore/tovrel_exception.h"

namespace Tabrix::IO {

CacheIndexPage::CacheIndexPage(platform::File& file, bool writable, std::uint32_t rootPageID)
    : file_(file), writable_(writable), rootPageID_(rootPageID) {
  order_.reserve(CACHE_SIZE);
}

const IndexPage& CacheIndexPage::GetPage(std::uint32_t pageID) {
  if (auto found = pages_.find(pageID); found != pages_.end()) return *found->second;
  AddPage(ReadIndexPage(file_, pageID), false);
  return *pages_.at(pageID);
}

void CacheIndexPage::AddPage(IndexPage indexPage, bool markAsDirty) {
  auto pageID = indexPage.PageID;
  const bool cachedBefore = pages_.contains(pageID);
  if (!cachedBefore) {
    auto place = order_.end();
    if (pages_.size() >= CACHE_SIZE) {
      // Once 200 pages are held with the root in slot 0, this picks slot 1 on every miss, and the
      // newcomer lands there too.
      place = std::find_if(order_.begin(), order_.end(),
                           [&](std::uint32_t id) { return id != rootPageID_; });
      auto victim = pages_.find(*place);
      // Written before it is erased, so a failed write throws with the page still cached and
      // dirty.
      if (victim->second->IsDirty) Persist(*victim->second);
      pages_.erase(victim);
    }
    pages_.emplace(pageID, std::make_unique<IndexPage>(std::move(indexPage)));
    if (place == order_.end()) {
      order_.push_back(pageID);
    } else {
      *place = pageID;
    }
  }
  if (markAsDirty) {
    auto& cached = *pages_.at(pageID);
    // A changed page comes back as a copy; the copy is what gets written.
    if (cachedBefore) cached = std::move(indexPage);
    cached.IsDirty = true;
  }
}

void CacheIndexPage::PersistPages() {
  for (auto id : order_) {
    auto& page = *pages_.at(id);
    if (page.IsDirty) Persist(page);
  }
}

void CacheIndexPage::Persist(IndexPage& page) {
  if (!writable_) {
    throw TovrelException("PageID {0} was changed in a store opened for reading", page.PageID);
  }
  WriteIndexPage(file_, page);
  // Cleared only after the write returned, so a failed one can be tried again.
  page.IsDirty = false;
}

}  // namespace Tabrix::IO
