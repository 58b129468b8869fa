/*
 * Runs a row of buttons of which one is selected, and builds that row from a list of labels. A
 * click goes to Select, which stores the index through SetSelectedWithoutNotify, repaints the row
 * in Show and then raises onSelect. Show derives the look of each tab afresh from selected_ and
 * the button's own state, so whatever changes either must call it.
 */
#include "scenes/kit/tabs.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/parts.h"

namespace Kit {

using namespace Parts;

void Tabs::Select(int index) {
  SetSelectedWithoutNotify(index);
  // An index outside the row leaves selected_ as it was, so this test fails and nothing is raised:
  // with three tabs, Select(3) changes nothing.
  if (index == selected_) onSelect.Invoke(index);
}

void Tabs::SetSelectedWithoutNotify(int index) {
  if (index < 0 || index >= static_cast<int>(tabs.size())) return;
  selected_ = index;
  Show();
}

void Tabs::SetTabInteractable(int index, bool interactable) {
  if (index < 0 || index >= static_cast<int>(tabs.size())) return;
  if (auto* button = tabs[index].button.Get()) button->SetInteractable(interactable);
  // The label's colour depends on whether the button can be used, so the row is painted again.
  Show();
}

void Tabs::Show() {
  const auto& palette = T().palette;
  for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
    const bool selected = i == selected_;
    auto& tab = tabs[i];
    const bool usable = tab.button && tab.button->Interactable();
    if (auto* face = tab.face.Get()) face->SetColor(selected ? palette.raised : palette.panel);
    if (auto* button = tab.button.Get()) {
      // Tints gives ratios to the colour the face carries, so this base must be the same one set
      // on the face above. A mismatch would shift the hover colour.
      button->colors = T().Tints(selected ? palette.raised : palette.panel, palette.raisedHover);
      button->colors.disabledColor = glm::vec4(1, 1, 1, 0);  // flat: only its faded label shows
    }
    if (auto* label = tab.label.Get()) {
      label->SetColor(!usable    ? palette.mutedText * glm::vec4(1, 1, 1, 0.6f)
                      : selected ? palette.text
                                 : palette.mutedText);
    }
    if (auto* mark = tab.mark.Get()) mark->gameObject.SetActive(selected);
  }
}

Tabs& Panel::Tabs(const std::vector<std::string>& labels, int selected) const {
  auto row = Row("Tabs");
  auto& tabs = row.Add<Kit::Tabs>();
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
    auto& button = MakeButton(row.Object(), labels[i], std::nullopt, ButtonStyle::Secondary);
    button.gameObject.name = "Tab " + labels[i];
    // The tabs colour their own labels, by selection as well as by use.
    if (auto* look = button.gameObject.GetComponent<DisabledLook>()) look->label = {};
    Kit::Tabs::Tab tab;
    tab.button = engine::Ref<engine::Button>(button);
    tab.face = engine::Ref<engine::Image>(*button.gameObject.GetComponent<engine::Image>());
    tab.label =
        engine::Ref<engine::Text>(*button.gameObject.GetComponentInChildren<engine::Text>());
    // The accent line along the foot of the selected tab, outside the button's layout.
    auto& markObject = Child("Selected", button.gameObject);
    markObject.AddComponent<engine::LayoutElement>().ignoreLayout = true;
    auto& rect = *markObject.GetComponent<engine::RectTransform>();
    // Anchored from 18 to 82 percent with no extra width, the line takes 64 percent of the tab:
    // 128 units on a tab 200 wide.
    rect.SetAnchors({0.18f, 0}, {0.82f, 0});
    rect.SetPivot({0.5f, 0});
    rect.SetSizeDelta({0, 5});
    rect.SetAnchoredPosition({0, 6});
    auto& mark = markObject.AddComponent<engine::Image>();
    mark.SetColor(T().palette.accent);
    mark.SetCornerRadius(2.5f);
    mark.raycastTarget = false;
    tab.mark = engine::Ref<engine::Image>(mark);
    tabs.tabs.push_back(tab);
    // The click handler keeps a Ref and looks it up on each click instead of holding a bare
    // reference to the tabs; `i` is copied, so each button keeps its own index.
    engine::Ref<Kit::Tabs> owner(tabs);
    button.onClick.Add(tabs, [owner, i] {
      if (auto* t = owner.Get()) t->Select(i);
    });
  }
  // Comes after the loop because the range check needs the full list, and raises no event since
  // the player has chosen nothing yet.
  tabs.SetSelectedWithoutNotify(selected);
  return tabs;
}

}  // namespace Kit
