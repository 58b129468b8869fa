/*
 * Holds the item count and page index of a menu list and pushes them to the row objects, the
 * arrows and the label. Setting the count or turning a page ends in Show, which redraws all of
 * these and then raises onPageShown for the view.
 */
#include "scenes/kit/pager.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/kit/paging.h"

namespace Kit {

int Pager::Pages() const {
  return PageCount(itemCount_, static_cast<int>(rows.size()));
}

void Pager::SetItemCount(int count) {
  itemCount_ = count < 0 ? 0 : count;
  page_ = 0;
  Show();
}

void Pager::SetItemCount(int count, int page) {
  itemCount_ = count < 0 ? 0 : count;
  const int last = Pages() - 1;
  // With 20 items in 8 rows the last page is 2, so asking for page 4 shows 2. With no pages `last`
  // is -1 and page 0 is kept.
  page_ = page < 0 ? 0 : (page > last ? (last < 0 ? 0 : last) : page);
  Show();
}

void Pager::Up() {
  page_ = NextPage(page_, Pages());
  Show();
}

void Pager::Down() {
  page_ = PreviousPage(page_, Pages());
  Show();
}

void Pager::Show() {
  const int rowCount = static_cast<int>(rows.size());
  const int first = FirstItemOnPage(page_, rowCount);
  for (int i = 0; i < rowCount; ++i) {
    if (auto* row = rows[i].Get()) row->SetActive(first + i < itemCount_);
  }
  if (hideWhenEmpty && gameObject.ActiveSelf() != (itemCount_ > 0)) {
    gameObject.SetActive(itemCount_ > 0);
  }
  const bool turns = Pages() > 1;
  for (auto* arrow : {previous.Get(), next.Get()}) {
    if (arrow && arrow->Interactable() != turns) arrow->SetInteractable(turns);
  }
  if (auto* text = label.Get()) {
    const auto pages = PageLabel(page_, Pages());
    text->SetText(heading.empty() ? pages : heading + " " + pages);
  }
  onPageShown.Invoke(first);
}

}  // namespace Kit
