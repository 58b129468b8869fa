// Reading and writing the structures of page_format.h at their places in an open file. A page
// that lies past the end of the file, wholly or in part, is an error, as is any failure of the
// file system (a `std::runtime_error` with the platform's sentence).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "content/pagestore/page_format.h"
#include "platform/files/file.h"

namespace Tabrix::IO {

Header ReadHeader(platform::File& file);
void WriteHeader(platform::File& file, const Header& header);

IndexPage ReadIndexPage(platform::File& file, std::uint32_t pageID);
void WriteIndexPage(platform::File& file, const IndexPage& page);

/// Pages a well-formed chain or tree of this file can visit at most: those that begin in it.
std::uint64_t PagesInFile(const platform::File& file);

/// Walks the data pages of one entry. Chains that a package builder writes lie in consecutive
/// pages, so it reads ahead as many pages as the entry still needs (up to a fixed window) in one
/// call instead of one call per page. After a jump in the chain it reads a single page, so that a
/// scattered chain costs no more than page by page.
class DataChainReader {
 public:
  explicit DataChainReader(platform::File& file) : file_(file) {}

  struct Block {
    DataPage page;
    std::span<const char> data;
  };

  /// Forgets the pages read so far: another opener may have changed them since.
  void Restart() {
    firstPage_ = kNoPage;
    lastPage_ = kNoPage;
    windowBytes_ = 0;
  }

  /// The page `pageID` and its data; `pagesWanted` is how many pages from it on the caller
  /// expects to read, a hint only.
  Block Read(std::uint32_t pageID, std::uint64_t pagesWanted);

 private:
  static constexpr std::uint64_t kWindowPages = 64;

  platform::File& file_;
  std::vector<char> window_;
  std::uint32_t firstPage_ = kNoPage;
  std::uint32_t lastPage_ = kNoPage;
  std::size_t windowBytes_ = 0;
};

}  // namespace Tabrix::IO
