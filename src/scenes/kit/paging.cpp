/*
 * Zero-based page arithmetic in which no rows or no pages gives 0 instead of a division by zero.
 */
#include "scenes/kit/paging.h"

#include <algorithm>

namespace Kit {

int PageCount(int items, int rows) {
  if (items <= 0 || rows <= 0) return 0;
  return (items + rows - 1) / rows;
}

int NextPage(int page, int pages) {
  return pages <= 0 ? 0 : (page + 1) % pages;
}

int PreviousPage(int page, int pages) {
  // Adding `pages` first avoids a negative remainder: page 0 of 5 gives 4.
  return pages <= 0 ? 0 : (page - 1 + pages) % pages;
}

std::string PageLabel(int page, int pages) {
  return std::to_string(page + 1) + "/" + std::to_string(std::max(pages, 1));
}

}  // namespace Kit
