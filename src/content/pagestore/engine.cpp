/*
 * Finds entries by walking a binary tree of index nodes from the first node of the root page, then
 * follows the matching node's chain of data pages to copy its content. Listing ignores the tree
 * and runs along the linked index pages instead. Index pages come through the cache, whereas data
 * pages come through the chain reader. An engine opened for writing holds the lock byte from
 * construction to destruction. Destruction only releases that lock, so changes must be persisted
 * beforehand.
 */
#include "content/pagestore/engine.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <unordered_set>

#include "content/pagestore/mime_type_converter.h"
#include "content/pagestore/page_io.h"
#include "content/pagestore/tovrel_exception.h"
#include "platform/log/log.h"

namespace Tabrix::IO {
namespace {

// An error from the lock call throws at once; only a lock that was not obtained is retried. With
// maxTries 2 and a step of 50 ms, it tries, sleeps 0, tries, sleeps 50 ms, tries a third time and
// then throws.
void TakeLock(platform::File& file, const LockRetry& retry) {
  for (int tryCount = 0;; ++tryCount) {
    auto locked = file.LockByte(Header::LOCKER_POS);
    if (!locked) throw std::runtime_error(locked.ErrorMessage());
    if (*locked) return;
    if (tryCount >= retry.maxTries) {
      throw TovrelException("Database file is in lock for a long time");
    }
    auto pause = retry.step * tryCount;
    if (retry.sleep) {
      retry.sleep(pause);
    } else {
      std::this_thread::sleep_for(pause);
    }
  }
}

Header OpenHeader(platform::File& file, bool writable, const LockRetry& retry) {
  if (writable) TakeLock(file, retry);
  try {
    return ReadHeader(file);
  } catch (...) {
    // The engine's destructor does not run when its constructor throws, so the lock has to be
    // released here.
    if (writable) (void)file.UnlockByte(Header::LOCKER_POS);
    throw;
  }
}

EntryInfo InfoOf(const IndexNode& node) {
  return {node.ID, node.FileName + "." + node.FileExtension, node.FileLength,
          MimeTypeConverter::Convert(node.FileExtension)};
}

}  // namespace

Engine::Engine(platform::File& file, bool writable, const LockRetry& lockRetry)
    : file_(file),
      writable_(writable),
      locked_(writable),
      header_(OpenHeader(file, writable, lockRetry)),
      cache_(file, writable, header_.IndexRootPageID),
      chain_(file) {}

Engine::~Engine() {
  if (!locked_) return;
  // A failed unlock is only logged, since a destructor must not throw.
  if (auto unlocked = file_.UnlockByte(Header::LOCKER_POS); !unlocked) {
    platform::Log::Error("{}", unlocked.ErrorMessage());
  }
}

std::optional<IndexNode> Engine::Search(const Guid& id) {
  // A tree visits each node once; more steps than the file has nodes means a cycle.
  const std::uint64_t maxSteps = PagesInFile(file_) * IndexPage::NODES_PER_PAGE;
  // Copied rather than referenced, because loading the next page may evict the one this node came
  // from.
  IndexNode node = cache_.GetPage(header_.IndexRootPageID).Nodes[0];
  for (std::uint64_t step = 0;; ++step) {
    auto order = node.ID <=> id;
    if (order == 0) {
      // Deletion matters only on a match: a deleted node passed on the way still links to live
      // ones.
      if (node.IsDeleted) return std::nullopt;
      return node;
    }
    // Greater identifiers hang on the left.
    const IndexLink link = order < 0 ? node.Left : node.Right;
    if (link.IsEmpty()) return std::nullopt;
    if (step >= maxSteps) {
      throw TovrelException("PageID {0} is part of a cycle in the index tree", link.PageID);
    }
    const auto& page = cache_.GetPage(link.PageID);
    // NodeIndex is the last node in use, so a link equal to it is valid.
    if (link.Index > page.NodeIndex) {
      throw TovrelException("PageID {0} has no node the index tree links to", link.PageID);
    }
    node = page.Nodes[link.Index];
  }
}

std::optional<EntryInfo> Engine::Read(const Guid& id, std::ostream& output) {
  auto node = Search(id);
  if (!node) return std::nullopt;
  ReadChain(*node, PagesInFile(file_), [&](std::span<const char> data) {
    output.write(data.data(), static_cast<std::streamsize>(data.size()));
  });
  return InfoOf(*node);
}

std::optional<EntryInfo> Engine::Read(const Guid& id, std::string& output) {
  auto node = Search(id);
  if (!node) return std::nullopt;
  const auto maxPages = PagesInFile(file_);
  // The stored length is only a hint: a damaged node may claim more than the file holds.
  output.reserve(output.size() +
                 std::min<std::uint64_t>(node->FileLength, maxPages * DataPage::DATA_BLOCK_SIZE));
  ReadChain(*node, maxPages,
            [&](std::span<const char> data) { output.append(data.data(), data.size()); });
  return InfoOf(*node);
}

void Engine::ReadChain(const IndexNode& node, std::uint64_t maxPages,
                       const std::function<void(std::span<const char>)>& append) {
  chain_.Restart();
  std::uint64_t remaining = node.FileLength;
  std::uint64_t visited = 0;
  for (auto pageID = node.DataPageID; pageID != kNoPage; ++visited) {
    // A chain holds each page once; more pages than the file has means a cycle.
    if (visited >= maxPages) {
      throw TovrelException("PageID {0} is part of a cycle in a data chain", pageID);
    }
    // Pages still needed, rounded up: one byte more than a full block gives 2, and nothing
    // remaining gives 0.
    auto wanted = (remaining + DataPage::DATA_BLOCK_SIZE - 1) / DataPage::DATA_BLOCK_SIZE;
    auto block = chain_.Read(pageID, wanted);
    append(block.data);
    // Clamped because the chain ends at its last page, not at the stored length; surplus data
    // would otherwise wrap this unsigned count.
    remaining -= std::min<std::uint64_t>(remaining, block.data.size());
    pageID = block.page.NextPageID;
  }
}

std::vector<EntryInfo> Engine::ListAllFiles() {
  std::vector<EntryInfo> entries;
  std::unordered_set<std::uint32_t> seen;
  for (auto pageID = header_.IndexRootPageID; pageID != kNoPage;) {
    if (!seen.insert(pageID).second) {
      throw TovrelException("PageID {0} is part of a cycle in the index page chain", pageID);
    }
    const auto& page = cache_.GetPage(pageID);
    for (std::size_t i = 0; i <= page.NodeIndex; ++i) {
      if (!page.Nodes[i].IsDeleted) entries.push_back(InfoOf(page.Nodes[i]));
    }
    // Read before the next lookup, which may evict this page.
    pageID = page.NextPageID;
  }
  return entries;
}

void Engine::PersistPages() {
  if (header_.IsDirty) {
    if (!writable_) throw TovrelException("The header was changed in a store opened for reading");
    WriteHeader(file_, header_);
    header_.IsDirty = false;
  }
  cache_.PersistPages();
}

}  // namespace Tabrix::IO
