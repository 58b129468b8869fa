/*
 * Moves headers and pages between an open file and the codecs of page_format, turning platform
 * errors into exceptions. Reads may come back short, so the decoders are given just the bytes that
 * arrived. DataChainReader adds a window of pages that it reuses between calls until Restart or a
 * page outside it.
 */
#include "content/pagestore/page_io.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "content/pagestore/tovrel_exception.h"

namespace Tabrix::IO {
namespace {

std::size_t ReadOrThrow(platform::File& file, std::uint64_t offset, std::span<char> out) {
  auto read = file.ReadAt(offset, out);
  if (!read) throw std::runtime_error(read.ErrorMessage());
  return *read;
}

void WriteOrThrow(platform::File& file, std::uint64_t offset, std::string_view bytes) {
  auto written = file.WriteAt(offset, bytes);
  if (!written) throw std::runtime_error(written.ErrorMessage());
}

}  // namespace

Header ReadHeader(platform::File& file) {
  std::array<char, Header::HEADER_SIZE> bytes{};
  auto count = ReadOrThrow(file, 0, bytes);
  return DecodeHeader(std::span<const char>(bytes).first(count));
}

void WriteHeader(platform::File& file, const Header& header) {
  // Only the magic, the version and the page ids: the lock byte and the reserved bytes are not
  // the header writer's.
  WriteOrThrow(file, 0, std::string_view(EncodeHeader(header)).substr(0, 28));
}

IndexPage ReadIndexPage(platform::File& file, std::uint32_t pageID) {
  std::array<char, BasePage::PAGE_SIZE> bytes{};
  auto count = ReadOrThrow(file, PageOffset(pageID), bytes);
  auto page = DecodeIndexPage(pageID, std::span<const char>(bytes).first(count));
  if (count < IndexPageBytes(page.NodeIndex)) {
    throw TovrelException("PageID {0} lies beyond the end of the file", pageID);
  }
  return page;
}

void WriteIndexPage(platform::File& file, const IndexPage& page) {
  WriteOrThrow(file, PageOffset(page.PageID), EncodeIndexPage(page));
}

// Rounds up, so a page cut off by the end of the file still counts: 227 bytes give (127 + 4095) /
// 4096 = 1.
std::uint64_t PagesInFile(const platform::File& file) {
  auto size = file.Size();
  if (!size) throw std::runtime_error(size.ErrorMessage());
  if (*size <= Header::HEADER_SIZE) return 0;
  return (*size - Header::HEADER_SIZE + BasePage::PAGE_SIZE - 1) / BasePage::PAGE_SIZE;
}

DataChainReader::Block DataChainReader::Read(std::uint32_t pageID, std::uint64_t pagesWanted) {
  // With three full pages loaded from page 10, page 12 lies at 8192, below 12288, and is served
  // from memory; page 13 lies at 12288 and needs a new read. The first comparison keeps the
  // unsigned subtraction from wrapping.
  bool inWindow = firstPage_ != kNoPage && pageID >= firstPage_ &&
                  std::uint64_t{pageID - firstPage_} * BasePage::PAGE_SIZE < windowBytes_;
  if (!inWindow) {
    // The first read after a restart counts as onward too. The clamp turns a hint of 0 into one
    // page.
    const bool onward = lastPage_ == kNoPage || pageID == lastPage_ + 1;
    auto pages = onward ? std::clamp<std::uint64_t>(pagesWanted, 1, kWindowPages) : 1;
    if (window_.size() < pages * BasePage::PAGE_SIZE) window_.resize(pages * BasePage::PAGE_SIZE);
    windowBytes_ = ReadOrThrow(file_, PageOffset(pageID),
                               std::span<char>(window_).first(pages * BasePage::PAGE_SIZE));
    firstPage_ = pageID;
  }
  auto start = std::size_t{pageID - firstPage_} * BasePage::PAGE_SIZE;
  auto bytes = std::span<const char>(window_).subspan(
      start, std::min(BasePage::PAGE_SIZE, windowBytes_ - std::min(windowBytes_, start)));
  lastPage_ = pageID;
  Block block{DecodeDataPageHead(pageID, bytes), {}};
  if (block.page.IsEmpty) return block;
  auto length = static_cast<std::size_t>(block.page.DataBlockLength);
  if (bytes.size() < DataPage::HEADER_SIZE + length) {
    throw TovrelException("PageID {0} lies beyond the end of the file", pageID);
  }
  // The data points into the window, so it holds only until a later Read refills the buffer; copy
  // it before going on.
  block.data = bytes.subspan(DataPage::HEADER_SIZE, length);
  return block;
}

}  // namespace Tabrix::IO
