// The paged list of every menu: pre-made rows show one page of items at a time, Up and Down turn
// the pages with wrapping, and a label reads "page/pages", after a heading if it has one. The view
// fills the rows when told. With a single page the arrows have nowhere to go and show as off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Kit {

class Pager : public engine::Component {
 public:
  engine::Ref<engine::Text> label;
  /// The arrows that turn the pages back and on.
  engine::Ref<engine::Button> previous, next;
  /// Read before the page numbers when not empty, as a list names its filter: "All 2/5".
  std::string heading;
  /// Takes the buttons and the label away while the list holds nothing.
  bool hideWhenEmpty = false;
  /// The pre-made rows; their count is the rows per page.
  std::vector<engine::Ref<engine::GameObject>> rows;
  /// Raised with the index of the first item of the page shown, after the rows beyond the last
  /// item are hidden: the view fills the rows still shown.
  engine::Event<int> onPageShown;

  int ItemCount() const { return itemCount_; }
  int Page() const { return page_; }
  int Pages() const;
  /// A new list (or a new filter) starts on the first page.
  void SetItemCount(int count);
  /// A changed list that keeps its place: shows `page`, or the last page when the list has
  /// fewer now.
  void SetItemCount(int count, int page);
  void Up();
  void Down();

 private:
  void Show();

  int itemCount_ = 0;
  int page_ = 0;
};

}  // namespace Kit
