/*
 * Builds the HUD as one object tree and wires its parts to the view components that fill them in.
 * BuildHud makes a root and a content child, then has BuildLeft and BuildRight hang a side panel
 * each under the content, and adds two free-standing texts itself. The small helpers stack on one
 * another: Figure calls Caption and Value inside a column, and the object names they set are what
 * later lookups go by. Positions come from DefaultHudLayout. The pass that turns off raycasts
 * comes last, because it reaches only the graphics that exist by then.
 */
#include "scenes/hud/hud.h"

#include <glm/gtc/quaternion.hpp>

#include "core/tools/objects.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/text.h"
#include "scenes/kit/panel.h"
#include "session/counters/lives.h"
#include "session/hud/counter_views.h"
#include "session/hud/follow_player_height.h"
#include "session/hud/hud_visibility.h"
#include "session/hud/text_views.h"

namespace Zentri::Hud {
namespace {

using Kit::Panel;
using Kit::TextRole;

constexpr float kSideWidth = 360;
/// Five hearts to a row of the side panel.
constexpr float kLifeSize = 34;
/// The side panels stand off to the side, so they are drawn larger than a menu at that distance
/// to read as easily at a glance.
constexpr float kSideMetresPerUnit = Kit::kMetresPerUnit * 1.45f;

// Position and turn are local to the parent. A positive yaw turns +z towards +x, so the right
// panel passes +28 and the left one -28 to stand as mirror images.
void Place(engine::GameObject& object, glm::vec3 position, float yawDegrees) {
  object.transform.SetLocalPosition(position);
  object.transform.SetLocalRotation(glm::angleAxis(glm::radians(yawDegrees), glm::vec3(0, 1, 0)));
}

// The label starts with the fallback text, and the HudCaption beside it holds the key, the same
// fallback and the label itself, so the caption can be set again from the key.
engine::Text& Caption(const Panel& panel, const char* key, const char* fallback) {
  auto& text = panel.Label(fallback, TextRole::Caption);
  auto& caption = text.gameObject.AddComponent<HudCaption>();
  caption.key = key;
  caption.fallback = fallback;
  caption.label = text;
  return text;
}

// The object is named so that it can be found later; BuildLeft looks up "MultiplierValue" this
// way, so a renamed value needs its lookups renamed too.
engine::Text& Value(const Panel& panel, const char* name, const char* initial, TextRole role) {
  auto& text = panel.Label(initial, role);
  text.gameObject.name = name;
  return text;
}

/// A caption over its value, in a group the tutorial can hide.
Panel Figure(const Panel& panel, const char* pivot, const char* key, const char* fallback,
             const char* valueName, const char* initial, TextRole role) {
  // The caption goes in before the value, which puts it above and makes it the first child.
  // BuildRight counts on that order when it picks the caption out by index.
  auto group = panel.Column(pivot);
  Caption(group, key, fallback);
  Value(group, valueName, initial, role);
  return group;
}

void BuildLeft(engine::GameObject& content, const HudLayout& layout) {
  auto panel = Panel::Create("Hud_Score", {kSideWidth, 0}, "", &content.transform);
  panel.Canvas()->SetMetresPerUnit(kSideMetresPerUnit);
  Place(panel.Object(), {-layout.sideX, layout.sideY, layout.sideZ}, -layout.sideYawDegrees);
  Figure(panel, "pivot_score", "HUD_SCORE", "Score", "score_number", "0", TextRole::Display);
  panel.Add<ScoreView>();

  auto multiplier = Figure(panel, "pivot_multiplier", "HUD_MULTIPLIER", "Multiplier",
                           "MultiplierValue", "x1", TextRole::Headline);
  auto& view = panel.Add<MultiplierView>();
  // The name must match the one given to Figure just above; the search starts at the multiplier's
  // own group, so values of other figures are not considered.
  view.legacyText = *Tools::Objects::FindChild(multiplier.Object(), "MultiplierValue", false)
                         ->GetComponent<engine::Text>();
  view.multiplierImage = multiplier.ProgressBar(0.1f);
  view.streakImage = multiplier.ProgressBar(0);

  Figure(panel, "pivot_streak", "HUD_STREAK", "Streak", "StreakValue", "0", TextRole::Headline);
  panel.Add<StreakView>();
}

void BuildRight(engine::GameObject& content, const HudLayout& layout) {
  auto panel = Panel::Create("Hud_Session", {kSideWidth, 0}, "", &content.transform);
  panel.Canvas()->SetMetresPerUnit(kSideMetresPerUnit);
  Place(panel.Object(), {layout.sideX, layout.sideY, layout.sideZ}, layout.sideYawDegrees);
  auto time =
      Figure(panel, "pivot_time", "HUD_TIME", "Time left", "TimerValue", "0:00", TextRole::Display);
  auto& timer = panel.Add<TimerView>();
  // The time group gets a second caption for a clock that counts up. It is added last, after
  // caption 0 and value 1, then moved to index 0, which shifts the countdown caption to 1 and the
  // value to 2.
  auto& countUp = Caption(time, "HUD_TIME_PLAYED", "Time");
  countUp.gameObject.transform.SetSiblingIndex(0);
  // Only one of the two captions shows at a time; the countdown one is visible at the start.
  countUp.gameObject.SetActive(false);
  timer.countUpCaption = countUp.gameObject;
  // Index 1 is right only after the move above: before it, child 1 was the timer's value.
  timer.countDownCaption = time.Object().transform.Child(1).gameObject;
  Figure(panel, "pivot_calories", "HUD_CALORIES", "kcal", "CalorieValue", "0.0",
         TextRole::Headline);
  panel.Add<CaloriesView>();

  auto lives = panel.Column("Lives");
  Caption(lives, "HUD_LIVES", "Lives");
  // The panel stays shown and shows the lives whenever survival has enabled them.
  auto& view = panel.Add<LivesView>();
  // The view sits on the panel and not on the group it is given, so hiding the group leaves the
  // view's own object active.
  view.livesGroup = lives.Object();
  lives.Object().SetActive(false);
  // A heart a life, in the accent, five to a row; a life lost takes its heart away.
  const auto firstRow = lives.Row("LifeIcons");
  const auto secondRow = lives.Row("LifeIcons");
  for (int i = 0; i < Lives::kMax; ++i) {
    // Integer halving splits the hearts: with a maximum of ten, indices 0 to 4 land in the first
    // row and 5 to 9 in the second. The icon list keeps that order, so entry i is heart i.
    const auto& row = i < Lives::kMax / 2 ? firstRow : secondRow;
    auto& heart = row.IconImage(Kit::Icon::Heart, kLifeSize);
    heart.SetColor(Kit::Theme::Current().palette.accent);
    heart.gameObject.name = "Life";
    view.livesIcons.emplace_back(heart.gameObject);
  }
}

/// A text without a panel face: the words stand on their own in the room.
Panel FreeText(engine::GameObject& content, const char* name, glm::vec3 position, float width) {
  // The panel is created with its face as usual, and the face is then made fully transparent, so
  // layout works as on the other panels.
  auto panel = Panel::Create(name, {width, 0}, "", &content.transform);
  Place(panel.Object(), position, 0);
  panel.Object().GetComponent<engine::Image>()->SetColor(glm::vec4(0));
  return panel;
}

}  // namespace

const HudLayout& DefaultHudLayout() {
  // Built on the first call and shared afterwards, so the returned reference stays valid and
  // callers read the same numbers.
  static const HudLayout layout;
  return layout;
}

engine::GameObject& BuildHud(engine::Transform* parent) {
  const auto& layout = DefaultHudLayout();
  auto& root = engine::CreateObject("HUD", parent);
  auto& content = engine::CreateObject("HudContent", &root.transform);
  // The visibility component lives on the root and is handed the child, so it is not switched off
  // together with the content it controls.
  root.AddComponent<HudVisibility>().content = content;
  root.AddComponent<FollowPlayerHeight>();

  BuildLeft(content, layout);
  BuildRight(content, layout);

  auto big = FreeText(content, "BigText", {0, layout.bigTextY, layout.bigTextZ}, 1400);
  auto& bigLabel = Value(big, "KORDOLabel", "", TextRole::Display);
  bigLabel.SetAlignment(engine::TextAnchor::MiddleCenter);
  bigLabel.SetFontSize(Kit::Theme::Current().FontSize(TextRole::Display) * 2.2f);
  big.Add<BigTextView>();
  auto& help = Value(big, "HelpText", "", TextRole::Body);
  help.SetAlignment(engine::TextAnchor::MiddleCenter);
  big.Add<HelpTextView>()._label = help;

  auto little =
      FreeText(content, "LittleTextRoot", {0, layout.littleTextY, layout.littleTextZ}, 1000);
  auto littleGroup = little.Column("LittleText");
  // The surrounding panel is transparent, so this image gives the backdrop, and it covers the
  // text's group rather than the full 1000 units.
  littleGroup.Object().AddComponent<engine::Image>().SetColor(Kit::Theme::Current().palette.panel);
  auto& littleLabel = Value(littleGroup, "TutorialTextLabel", "", TextRole::Headline);
  littleLabel.SetAlignment(engine::TextAnchor::MiddleCenter);
  little.Add<LittleTextView>();
  // Readouts only: the laser passes through them to the pause menu behind.
  for (auto* graphic : root.GetComponentsInChildren<engine::Graphic>(true)) {
    // The search includes inactive objects, so the hidden lives group and the count-up caption are
    // covered as well. A graphic added after this loop keeps its own setting.
    graphic->raycastTarget = false;
  }
  return root;
}

}  // namespace Zentri::Hud
