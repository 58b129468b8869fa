/*
 * Moves a scripted mouse over a few boxes and checks which object gets which pointer event, and in
 * what order. The recording components of a test write to one shared log, so the order between
 * objects is kept as well as the order within one. Each test plays frames through the fixture,
 * then takes the log and compares it with the full expected list; an extra event fails as surely
 * as a missing one. The last test looks at the event system's selection instead of the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/event_handlers.h"
#include "engine/ui/event_system.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using kordo::testing::UiTest;

/// Writes down every pointer event it takes, with the click count for clicks.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler,
                 public IDropHandler,
                 public IScrollHandler {
 public:
  // Has to be set before the first event arrives, because Note writes through it directly.
  std::vector<std::string>* log = nullptr;
  void Note(const std::string& what) { log->push_back(gameObject.name + "." + what); }
  void OnPointerEnter(PointerEventData&) override { Note("enter"); }
  void OnPointerExit(PointerEventData&) override { Note("exit"); }
  void OnPointerDown(PointerEventData&) override { Note("down"); }
  void OnPointerUp(PointerEventData&) override { Note("up"); }
  void OnPointerClick(PointerEventData& e) override {
    Note("click" + std::to_string(e.clickCount));
  }
  void OnBeginDrag(PointerEventData&) override { Note("begin"); }
  void OnDrag(PointerEventData&) override { Note("drag"); }
  void OnEndDrag(PointerEventData&) override { Note("end"); }
  void OnDrop(PointerEventData&) override { Note("drop"); }
  // Formatting with {} writes a scroll of 2 as "2", giving "scroll2", where std::to_string would
  // add decimals.
  void OnScroll(PointerEventData& e) override { Note(fmt::format("scroll{}", e.scrollDelta.y)); }
};

class PointerProtocol : public UiTest {
 protected:
  // The image from Box gives the pointer something to hit; the recorder sits on the same object
  // and takes the events.
  Recorder& Target(const std::string& name, Rect at, Transform* parent = nullptr) {
    auto& image = Box(name, at, parent);
    auto& recorder = image.gameObject.AddComponent<Recorder>();
    recorder.log = &log;
    return recorder;
  }
  // Hands over the entries and leaves the log empty, so each expectation covers just the events
  // since the previous Take. The log object itself stays in place, as the recorders hold its
  // address.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(PointerProtocol, PressAndReleaseOnOneObjectClicksAndCountsQuickRepeats) {
  Target("button", {100, 100, 100, 50});
  // Hovers first, so that the enter event is taken here and does not mix with those of the first
  // click.
  Frame({150, 125});
  EXPECT_EQ(Take(), Log{"button.enter"});
  Click({150, 125});
  EXPECT_EQ(Take(), (Log{"button.down", "button.up", "button.click1"}));
  Click({150, 125});  // two frames after the last press: well inside the multi-click time
  EXPECT_EQ(Take(), (Log{"button.down", "button.up", "button.click2"}));
  // The pause outlasts the multi-click time, so the next click counts from one again.
  Run(0.5);
  Click({150, 125});
  EXPECT_EQ(Take(), (Log{"button.down", "button.up", "button.click1"})) << "too late to count";
}

TEST_F(PointerProtocol, ReleasingElsewhereIsNoClickAndMovesTheHover) {
  Target("a", {100, 100, 100, 50});
  Target("b", {300, 100, 100, 50});
  Frame({150, 125}, true);
  // The pointer moves 200 pixels, but the button goes up in the same frame and no drag events are
  // expected. The up goes to a, which took the press, not to b under the pointer.
  Frame({350, 125}, false, true);
  EXPECT_EQ(Take(), (Log{"a.down", "a.enter", "a.up", "a.exit", "b.enter"}))
      << "a press is handled before the hover of its frame";
}

TEST_F(PointerProtocol, HoverEntersParentsOnceAndLeavesOnlyWhatItLeft) {
  auto& panel = Target("panel", {0, 0, 400, 400});
  Target("child", {10, 10, 50, 50}, &panel.transform);
  Frame({200, 200});
  // Moving onto the child does not leave the panel, since the panel is its parent; hence no
  // panel.exit until the pointer leaves both.
  Frame({20, 20});
  Frame({200, 200});
  Frame({500, 500});
  EXPECT_EQ(Take(), (Log{"panel.enter", "child.enter", "child.exit", "panel.exit"}));
}

TEST_F(PointerProtocol, DragStartsPastTheThresholdAndEndsWithADrop) {
  Target("card", {100, 100, 100, 100});
  Target("slot", {400, 100, 100, 100});
  Frame({150, 150}, true);
  Frame({155, 150});  // five pixels: below the threshold of ten
  EXPECT_EQ(Take(), (Log{"card.down", "card.enter"}));
  // Now 20 pixels from the press. The begin and the first drag come in the same frame.
  Frame({170, 150});
  EXPECT_EQ(Take(), (Log{"card.begin", "card.drag"}));
  // The hover changes before this frame's drag is sent. The release frame does not move, so it
  // adds no drag: the card gets its up, the slot its drop, and the card its end last.
  Frame({450, 150});
  Frame({450, 150}, false, true);
  EXPECT_EQ(Take(),
            (Log{"card.exit", "slot.enter", "card.drag", "card.up", "slot.drop", "card.end"}));
}

TEST_F(PointerProtocol, DraggingSomethingElseThanThePressGivesUpThePress) {
  auto& list = Box("list", {0, 0, 400, 400});
  auto& dragger = list.gameObject.AddComponent<Recorder>();
  dragger.log = &log;
  auto& row = Box("row", {10, 10, 200, 50}, &list.transform);
  // Takes presses but neither hover nor drags, so those go to the list above it. The press and the
  // drag thus belong to different objects.
  struct Pressable : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    std::vector<std::string>* log;
    void OnPointerDown(PointerEventData&) override { log->push_back("row.down"); }
    void OnPointerUp(PointerEventData&) override { log->push_back("row.up"); }
    void OnPointerClick(PointerEventData&) override { log->push_back("row.click"); }
  };
  row.gameObject.AddComponent<Pressable>().log = &log;
  Frame({50, 30}, true);
  // Fifty pixels up starts the drag. The row's up comes here, between the list's begin and its
  // first drag, not when the button is released.
  Frame({50, 80});
  Frame({50, 80}, false, true);
  EXPECT_EQ(Take(), (Log{"row.down", "list.enter", "list.begin", "row.up", "list.drag", "list.drop",
                         "list.end"}))
      << "a scroll list dragged from a row: the row is released and never clicked";
}

TEST_F(PointerProtocol, ScrollGoesToTheNearestHandlerAbove) {
  auto& list = Target("list", {0, 0, 400, 400});
  Box("row", {10, 10, 100, 30}, &list.transform);
  Frame({20, 20});
  // Drops the enter events of the first frame.
  Take();
  // Set right before its frame, because the fixture clears the scroll at the end of each one.
  input.scroll = {0, 2};
  Frame({20, 20});
  EXPECT_EQ(Take(), Log{"list.scroll2"});
}

TEST_F(PointerProtocol, APressOnNothingSelectableClearsTheSelection) {
  auto& selected = world.CreateObject("selected");
  EventSystem::Current().SetSelectedGameObject(&selected);
  // A bare image can be hit but not selected, so pressing it leaves nothing selected.
  Box("plain", {0, 0, 100, 100});
  Click({50, 50});
  EXPECT_EQ(EventSystem::Current().CurrentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace engine
