// The one rule of every paged menu list: a fixed number of pre-made rows, Up to the next page and
// Down to the previous, both wrapping, and a label "page/pages".
#pragma once

#include <string>

namespace Kit {

inline constexpr int kDefaultRowsPerPage = 8;

/// Items over rows, rounded up; no items make no pages.
int PageCount(int items, int rows = kDefaultRowsPerPage);
/// The page after `page`, the first after the last.
int NextPage(int page, int pages);
/// The page before `page`, the last before the first.
int PreviousPage(int page, int pages);
/// "3/5" for page index 2 of 5; an empty list reads "1/1", never "1/0".
std::string PageLabel(int page, int pages);
/// The index of the first item that `page` shows.
inline int FirstItemOnPage(int page, int rows = kDefaultRowsPerPage) {
  return page * rows;
}

}  // namespace Kit
