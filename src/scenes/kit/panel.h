// The builder every menu panel is made with: a world-space canvas in the theme's colours whose
// widgets are placed by layout groups, so a panel says what it holds and never where.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/theme.h"

namespace engine {
class Button;
class Canvas;
class Slider;
class Toggle;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Zentri {
class DiscreteSlider;
class ScrollRectDragSnap;
}  // namespace Zentri

namespace Kit {

class Pager;
class RadialGauge;
class Tabs;
class Tile;
struct ScrollList;

/// What a tile shows: a generated picture (by seed), a title, a line below it and an optional
/// badge in its corner ("NEW").
struct TileContent {
  std::string title;
  std::string subtitle;
  std::string badge;
  std::uint32_t picture = 0;
};

/// Primary in the accent, secondary raised off the panel; quiet stands on the panel's own face
/// until the pointer is over it, as a toolbar's buttons do.
enum class ButtonStyle { Primary, Secondary, Quiet };

class Panel {
 public:
  /// A panel of `size` canvas units with its title on top; it stands where its parent puts it.
  /// A height of 0 makes it as tall as what it holds.
  static Panel Create(const std::string& name, glm::vec2 size, const std::string& title,
                      engine::Transform* parent = nullptr);

  engine::GameObject& Object() const { return *object_; }
  engine::Canvas* Canvas() const;

  /// A component on the panel's own object: the view that drives what the panel shows.
  template <class T>
  T& Add() const {
    return object_->AddComponent<T>();
  }

  /// Widgets side by side, or one above the other, inside this panel.
  Panel Row(const std::string& name) const;
  Panel Column(const std::string& name) const;

  /// Cells of one size in rows of `columns`, filled in the order children are added.
  Panel Grid(const std::string& name, int columns, glm::vec2 cellSize) const;

  engine::Text& Label(const std::string& text, TextRole role = TextRole::Body) const;
  engine::Button& Button(const std::string& label,
                         ButtonStyle style = ButtonStyle::Secondary) const;
  /// The same with an icon before the label; with an empty label, a square icon button.
  engine::Button& Button(const std::string& label, Kit::Icon icon,
                         ButtonStyle style = ButtonStyle::Secondary) const;
  /// An icon on its own, as tall as body text unless `size` says otherwise.
  engine::Image& IconImage(Kit::Icon icon, float size = 0) const;
  /// A row of category tabs, one of them selected.
  Tabs& Tabs(const std::vector<std::string>& labels, int selected = 0) const;
  /// A tile that can be pressed: picture on top, title and subtitle below, badge in the corner.
  /// It fills the cell it is given (a grid's or a list's).
  Tile& Tile(const TileContent& content) const;
  /// A list that scrolls sideways in whole steps between two arrows, `visible` items of
  /// `itemSize` at a time; the laser can drag it too. Items are added with ScrollList::Item.
  ScrollList ScrollList(const std::string& name, glm::vec2 itemSize, int visible) const;
  /// A bar of `segments` that light up to a level and fade out.
  Zentri::DiscreteSlider& SegmentMeter(int segments) const;
  /// A ring filled to `fraction` with a figure in its middle and a caption under the figure.
  RadialGauge& RadialGauge(float fraction, const std::string& figure,
                           const std::string& caption) const;
  /// A setting that is on or off: its label, then the switch on the right.
  engine::Toggle& Toggle(const std::string& label, bool on) const;
  /// A setting within a range: its label, the track, and the value shown as whole numbers.
  engine::Slider& Slider(const std::string& label, float min, float max, float value) const;
  /// A bar filled by `fraction` (0 to 1) in the accent colour.
  engine::Image& ProgressBar(float fraction) const;
  /// Down and Up buttons around the "page/pages" label, turning the pages of `rows`.
  Pager& Pager(std::vector<engine::Ref<engine::GameObject>> rows) const;
  /// What a list shows when it holds nothing: says why, in the muted colour.
  engine::Text& EmptyMessage(const std::string& why) const;

 private:
  friend struct ScrollList;
  explicit Panel(engine::GameObject& object) : object_(&object) {}
  Panel Group(const std::string& name, bool vertical) const;

  engine::GameObject* object_;
};

/// The value shown at the end of the row of a slider that `Panel::Slider` made; none for any
/// other slider.
engine::Text* SliderReadout(engine::Slider& slider);

}  // namespace Kit
