#include "scenes/cues/in_game_feedback.h"

#include <cmath>
#include <memory>
#include <string>

#include "core/panels/child_switch.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rhythm/visuals/head_hit_effects.h"
#include "scenes/kit/panel.h"
#include "scenes/kit/theme.h"
#include "session/feedback/feedback_message.h"
#include "session/feedback/hit_score_display_controller.h"
#include "session/feedback/in_game_only.h"
#include "session/feedback/power_meter.h"
#include "session/feedback/stance_text_view.h"
#include "session/feedback/stand_selector.h"
#include "session/hud/follow_player_height.h"
#include "session/hud/text_views.h"

namespace Zentri::Kordo::CueScene {

using engine::GameObject;
using engine::Transform;

namespace {

// The stance panel and the power meter stand low to either side, inside the view of a window as
// of a headset, clear of the lanes and below the side readouts; the power meter mirrors the
// stance panel. Both rise and sink with the player's height, as the readouts do.
constexpr glm::vec3 kStancePanelAt{-0.5f, 0.96f, 1.5f};
constexpr float kPowerRaise = 0.04f;
// The footwork signs stand beside the stance panel, on its outer side.
constexpr glm::vec3 kFootworkAt{-0.24f, 0, -0.01f};

const Kit::Theme& T() {
  return Kit::Theme::Current();
}

/// A caption in the player's language, which follows a change of language.
engine::Text& Caption(const Kit::Panel& panel, const char* key, const char* english) {
  auto& text = panel.Label(english, Kit::TextRole::Caption);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  auto& caption = text.gameObject.AddComponent<HudCaption>();
  caption.key = key;
  caption.fallback = english;
  caption.label = text;
  return text;
}

/// A world-space canvas of `size` units (millimetres) with nothing on it.
GameObject& BareCanvas(const std::string& name, Transform* parent, glm::vec2 size) {
  auto& object = engine::CreateObject(name, parent);
  auto& rect = object.AddComponent<engine::RectTransform>();
  object.AddComponent<engine::Canvas>().SetMetresPerUnit(Kit::kMetresPerUnit);
  rect.SetSizeDelta(size);
  return object;
}

engine::Text& TextOn(GameObject& parent, const std::string& name, Kit::TextRole role, float size) {
  auto& object = engine::CreateObject(name, &parent.transform);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  auto& text = object.AddComponent<engine::Text>();
  auto& settings = text.EditSettings();
  settings.font = T().Font(role);
  settings.fontSize = size;
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetColor(T().palette.text);
  text.raycastTarget = false;
  return text;
}

void ScorePopup(Transform& root, const FeedbackLinks& links) {
  auto& popup = BareCanvas("HitScoreDisplay", &root, {220, 90});
  auto& controller = popup.AddComponent<HitScoreDisplayController>();
  controller.scoreText = TextOn(popup, "Score", Kit::TextRole::Display, 64);
  controller.canvas = *popup.GetComponent<engine::Canvas>();
  // Warm white, gold, then green for the best hits: none of them a hand's colour.
  controller.scoreColor1 = T().palette.text;
  controller.scoreColor2 = engine::Hex(0xFFD45C);
  controller.scoreColor3 = engine::Hex(0x6FE08A);
  if (links.scoreMultiplier) controller.scoreMultiplier = *links.scoreMultiplier;
  popup.AddComponent<engine::AudioSource>().playOnAwake = false;
}

void MessagePopup(Transform& root, MessagePosition position, glm::vec3 at) {
  // The popup scales a holder around its panel, whose own scale is the canvas's size.
  auto& holder = engine::CreateObject("FeedbackMessage", &root);
  holder.transform.SetLocalPosition(at);
  holder.AddComponent<FollowPlayerHeight>();
  auto panel = Kit::Panel::Create("MessagePanel", {620, 0}, "", &holder.transform);
  auto& label = panel.Label("", Kit::TextRole::Headline);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  auto& message = holder.AddComponent<FeedbackMessage>();
  message.messagePosition = position;
  message.label = label;
  message.tweenInVal = glm::vec3(1);
}

engine::Ref<engine::Mesh> Sole();

/// One footwork sign of a stance change: two footprints on a small plate that step past each
/// other, the foot that will lead going forward and the other back, then the sign folds away.
/// `lead` is -1 when the left foot comes to lead, 1 for the right.
void FootworkSign(Transform& anchor, const char* name, float lead,
                  const engine::Ref<engine::Mesh>& sole) {
  constexpr float kStep = 0.06f;   // how far each print moves from the middle, metres
  constexpr float kApart = 0.04f;  // half the gap between the feet
  constexpr float kSwap = 0.55f;   // seconds the feet take to pass each other
  constexpr float kShown = 1.6f;   // seconds the sign stays before it folds away
  constexpr float kFold = 0.25f;
  auto& world = engine::World::Current();
  auto& sign = engine::CreateObject(name, &anchor);
  sign.transform.SetLocalPosition(kFootworkAt);
  auto paint = world.Own(std::make_unique<engine::Material>(engine::Shader::Unlit));
  paint->SetColor("_Color", T().palette.accent);
  auto toeMesh = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Sphere(*toeMesh, 0.012f, 10, 6);
  auto& feet = engine::CreateObject("Feet", &sign.transform);
  for (float side : {-1.0f, 1.0f}) {
    auto& foot = engine::CreateObject(side < 0 ? "LeftFoot" : "RightFoot", &feet.transform);
    // Lying in the sign's face, toes up.
    foot.transform.SetLocalEulerAngles({-90, 0, 0});
    foot.transform.SetLocalScale(glm::vec3(0.45f));
    auto& renderer = foot.AddComponent<engine::MeshRenderer>();
    renderer.mesh = sole;
    renderer.material = paint;
    renderer.castShadows = false;
    // A row of toes ahead of the sole, so that the print reads as a foot and shows its way.
    for (int toe = 0; toe < 4; ++toe) {
      auto& print = engine::CreateObject("Toe", &foot.transform);
      const float across = (static_cast<float>(toe) - 1.5f) * 0.026f - side * 0.006f * toe;
      print.transform.SetLocalPosition({across, 0, 0.16f - 0.012f * std::abs(toe - 1.5f)});
      print.transform.SetLocalScale(glm::vec3(toe == (side < 0 ? 3 : 0) ? 1.3f : 1.0f));
      auto& toeRenderer = print.AddComponent<engine::MeshRenderer>();
      toeRenderer.mesh = toeMesh;
      toeRenderer.material = paint;
      toeRenderer.castShadows = false;
    }
  }

  auto controller = std::make_shared<engine::AnimatorController>();
  // At rest the sign is folded away: it shows only while a change is played.
  auto folded = std::make_unique<engine::AnimationClip>("Folded");
  const auto zero = engine::AnimationCurve::Constant(0, 0.1f, 0);
  folded->SetScale("Feet", zero, zero, zero);
  controller->AddState("Folded", world.Own(std::move(folded)));
  auto change = std::make_unique<engine::AnimationClip>("Stance_Change_LeftFront_to_Back");
  const engine::AnimationCurve size{
      {0, 0, 0, 0}, {0.15f, 1, 0, 0}, {kShown, 1, 0, 0}, {kShown + kFold, 0, 0, 0}};
  change->SetScale("Feet", size, size, size);
  for (float side : {-1.0f, 1.0f}) {
    const float from = side == lead ? -kStep : kStep;
    const engine::AnimationCurve along{
        {0, from, 0, 0}, {0.25f, from, 0, 0}, {0.25f + kSwap, -from, 0, 0}};
    change->SetPosition(side < 0 ? "Feet/LeftFoot" : "Feet/RightFoot",
                        engine::AnimationCurve::Constant(0, kShown, side * kApart), along,
                        engine::AnimationCurve::Constant(0, kShown, 0));
  }
  controller->AddState("Stance_Change_LeftFront_to_Back", world.Own(std::move(change)));
  sign.AddComponent<engine::Animator>().SetController(controller);
}

void StanceLabel(Transform& root, const FeedbackLinks& links) {
  auto& anchor = engine::CreateObject("PlayPanelAnchor", &root);
  // Low on the left, below the side readouts, tipped up to the eyes.
  anchor.transform.SetLocalPosition(kStancePanelAt);
  anchor.transform.SetLocalEulerAngles({20, -24, 0});
  anchor.AddComponent<FollowPlayerHeight>();
  // Wide enough for the longest stance word in any language on one line.
  auto panel = Kit::Panel::Create("StancePanel", {420, 0}, "", &anchor.transform);
  Caption(panel, "INGAME_STANCE_CAPTION", "STANCE");
  auto& value = panel.Label("", Kit::TextRole::Display);
  value.EditSettings().horizontalOverflow = engine::HorizontalWrapMode::Overflow;
  value.gameObject.name = "StanceValue";
  value.SetAlignment(engine::TextAnchor::MiddleCenter);
  // The footwork of a change to the left stance and of one to the right, above the label.
  const auto sole = Sole();
  FootworkSign(anchor.transform, "Stance_Right_to_Left", -1, sole);
  FootworkSign(anchor.transform, "Stance_Left_to_Right", 1, sole);
  auto& view = anchor.AddComponent<StanceTextView>();
  view._label = value;
  if (links.stance) view._stance = *links.stance;
}

engine::Ref<engine::Mesh> Sole() {
  auto mesh = engine::World::Current().Own(std::make_unique<engine::Mesh>());
  engine::shapes::RoundedBox(*mesh, {0.11f, 0.006f, 0.27f}, 0.05f);
  return mesh;
}

/// The feet of one stance: the lead foot forward, turned a little in, the other back.
void Feet(Transform& stand, const char* name, float lead, const engine::Ref<engine::Mesh>& sole,
          const engine::Ref<engine::Material>& paint) {
  auto& feet = engine::CreateObject(name, &stand);
  for (float side : {-1.0f, 1.0f}) {
    auto& foot = engine::CreateObject(side < 0 ? "LeftFoot" : "RightFoot", &feet.transform);
    const bool leads = side == lead;
    foot.transform.SetLocalPosition({side * 0.17f, 0, leads ? 0.2f : -0.12f});
    foot.transform.SetLocalEulerAngles({0, leads ? -side * 12.0f : side * 35.0f, 0});
    auto& renderer = foot.AddComponent<engine::MeshRenderer>();
    renderer.mesh = sole;
    renderer.material = paint;
    renderer.castShadows = false;
  }
}

void FloorStand(Transform& root, const FeedbackLinks& links) {
  auto& world = engine::World::Current();
  auto& stand = engine::CreateObject("Stand", &root);
  stand.transform.SetLocalPosition({0, 0.012f, 0});
  auto paint = world.Own(std::make_unique<engine::Material>(engine::Shader::Unlit));
  paint->SetColor("_Color", glm::vec4(glm::vec3(T().palette.mutedText), 1));
  const auto sole = Sole();
  auto& feet = engine::CreateObject("Feet", &stand.transform);
  Feet(feet.transform, "Left", -1, sole, paint);
  Feet(feet.transform, "Right", 1, sole, paint);
  Feet(feet.transform, "Rest", 0, sole, paint);
  engine::CreateObject("FromCue", &feet.transform);
  auto& stands = feet.AddComponent<ChildSwitch>();

  auto& arrow = engine::CreateObject("ArrowChild", &stand.transform);
  arrow.transform.SetLocalPosition({0, 0.004f, -0.1f});
  arrow.transform.SetLocalEulerAngles({90, 0, 0});
  auto& renderer = arrow.AddComponent<engine::MeshRenderer>();
  renderer.mesh = world.Own(std::make_unique<engine::Mesh>());
  engine::shapes::Lathe(*renderer.mesh, {{0, 0}, {0.07f, 0}, {0.07f, 0}, {0, 0.16f}}, 3);
  auto arrowPaint = world.Own(std::make_unique<engine::Material>(engine::Shader::Additive));
  arrowPaint->blend = engine::BlendMode::Additive;
  arrowPaint->depthWrite = false;
  arrowPaint->SetColor("_Color", T().palette.accent);
  renderer.material = arrowPaint;
  renderer.castShadows = false;

  auto& selector = stand.AddComponent<StandSelector>();
  selector._standSwitch = stands;
  if (links.stance) selector._stance = *links.stance;
  selector.endingTweenPos = {0, 0.004f, 0.22f};
  selector.flashEasing =
      engine::AnimationCurve{{0, 0, 0, 0}, {0.15f, 1, 0, 0}, {0.7f, 1, 0, 0}, {1, 0, 0, 0}};
  selector.tweenEasing = engine::AnimationCurve{{0, 0, 0, 0}, {0.6f, 1, 0, 0}, {1, 1, 0, 0}};
}

void PowerGauge(Transform& root, const FeedbackLinks& links) {
  constexpr int kSegments = 10;
  // Short segments keep the meter as low as the stance panel it mirrors.
  constexpr float kSegmentHeight = 8;
  auto panel = Kit::Panel::Create("PowerMeter", {270, 0}, "", &root);
  // Taller than the stance panel, so its top stands higher and its foot as low.
  panel.Object().transform.SetLocalPosition(
      {-kStancePanelAt.x, kStancePanelAt.y + kPowerRaise, kStancePanelAt.z});
  panel.Object().transform.SetLocalEulerAngles({20, 24, 0});
  panel.Object().AddComponent<FollowPlayerHeight>();
  Caption(panel, "INGAME_POWER_CAPTION", "POWER");
  auto column = panel.Column("Segments");
  auto& meter = panel.Add<PowerMeter>();
  meter._locationHistory = links.powerHistory;
  // Top segment first in the column; the meter lists them lowest first.
  std::vector<engine::Ref<engine::Image>> segments(kSegments);
  for (int i = kSegments - 1; i >= 0; --i) {
    auto& segment = engine::CreateObject("Segment", &column.Object().transform);
    segment.AddComponent<engine::RectTransform>().SetSizeDelta({110, kSegmentHeight});
    auto& size = segment.AddComponent<engine::LayoutElement>();
    size.preferredHeight = kSegmentHeight;
    size.minHeight = kSegmentHeight;
    auto& image = segment.AddComponent<engine::Image>();
    image.SetCornerRadius(4);
    image.SetColor(meter.unlitColour);
    segments[static_cast<std::size_t>(i)] = image;
  }
  meter._currentPowerSlider = segments;
}

}  // namespace

GameObject& BuildInGameFeedback(Transform* parent, const FeedbackLinks& links) {
  auto& root = engine::CreateObject("InGameFeedback", parent);
  root.AddComponent<InGameOnly>();
  ScorePopup(root.transform, links);
  // The side messages stand above the side readouts and either side of the big text; the middle
  // one below that text. All are clear of the cues' lanes.
  MessagePopup(root.transform, MessagePosition::LEFT, {-0.75f, 2.05f, 2.2f});
  MessagePopup(root.transform, MessagePosition::RIGHT, {0.75f, 2.05f, 2.2f});
  MessagePopup(root.transform, MessagePosition::CENTER, {0, 1.95f, 2.3f});
  StanceLabel(root.transform, links);
  FloorStand(root.transform, links);
  PowerGauge(root.transform, links);
  // Nothing here is pressed: the laser passes through to the pause menu behind.
  for (auto* graphic : root.GetComponentsInChildren<engine::Graphic>(true)) {
    graphic->raycastTarget = false;
  }
  return root;
}

void AttachHeadHitEffects(GameObject& camera) {
  if (camera.GetComponent<HeadHitEffects>()) return;
  auto& world = engine::World::Current();
  auto& vignette = engine::CreateObject("HeadHitVignette", &camera.transform);
  vignette.transform.SetLocalPosition({0, 0, 0.05f});
  auto& renderer = vignette.AddComponent<engine::MeshRenderer>();
  // A ring that is clear in the middle and dark red towards the rim of the view.
  auto mesh = world.Own(std::make_unique<engine::Mesh>());
  constexpr int kSides = 48;
  constexpr float kInner = 0.03f, kOuter = 0.11f;
  for (int i = 0; i <= kSides; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / kSides;
    const glm::vec3 dir{std::cos(a), std::sin(a), 0};
    mesh->positions.push_back(dir * kInner);
    mesh->positions.push_back(dir * kOuter);
    mesh->colors.push_back(glm::vec4(0));
    mesh->colors.push_back(glm::vec4(1));
    mesh->uvs.push_back({0, 0});
    mesh->uvs.push_back({0, 0});
    mesh->normals.push_back({0, 0, -1});
    mesh->normals.push_back({0, 0, -1});
  }
  for (std::uint32_t i = 0; i < kSides; ++i) {
    const std::uint32_t a = 2 * i, b = a + 1, c = a + 2, d = a + 3;
    mesh->indices.insert(mesh->indices.end(), {a, b, c, c, b, d});
  }
  mesh->MarkChanged();
  renderer.mesh = mesh;
  auto material = world.Own(std::make_unique<engine::Material>(engine::Shader::Unlit));
  material->blend = engine::BlendMode::Alpha;
  material->depthWrite = false;
  material->depthTest = false;
  material->doubleSided = true;
  material->renderQueue = 5000;
  material->SetColor("_Color", glm::vec4(0.55f, 0.02f, 0.02f, 0));
  renderer.material = material;
  renderer.castShadows = false;
  auto& effects = camera.AddComponent<HeadHitEffects>();
  effects.vignette = renderer;
}

}  // namespace Zentri::Kordo::CueScene
