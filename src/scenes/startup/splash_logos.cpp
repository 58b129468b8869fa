/*
 * Draws two logos from shape tests and prepares them as slides for a FadeAnimController. Each test
 * answers whether a point of the unit square is inside a shape; Picture turns the answers into a
 * texture and Layer shows it in one colour. Two parts share the fade: the animator's clips set
 * scale and timing, and LogoColourFade turns the state's progress into alpha. The state names
 * therefore have to agree between FadeAnimations and LateUpdate.
 */
#include "scenes/startup/splash_logos.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glm/glm.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "scenes/kit/icons.h"
#include "scenes/kit/theme.h"
#include "vr/startup/fade_anim_controller.h"

namespace Zentri {

namespace {

using glm::vec2;

constexpr float kFadeSeconds = 0.7f;
constexpr int kLogoPixels = 512;
constexpr float kLogoSize = 260;

// Gives the squared distance from the centre measured in radii: below 1 is inside, 1 is on the
// edge. For the fist, the point (0.64, 0.6) is half a radius out and gives 0.25.
float Ellipse(vec2 p, vec2 centre, vec2 radii) {
  const vec2 d = (p - centre) / radii;
  return glm::dot(d, d);
}

// Distances are taken from the middle of the unit square, so an outer radius above 0.5 would be
// cut off at the sides.
bool InRing(vec2 p, float inner, float outer) {
  const float r = glm::length(p - vec2(0.5f));
  return r >= inner && r <= outer;
}

/// A boxing glove seen from the side, knuckles up: the padded fist, the thumb curled along its
/// front with a seam between them, and the cuff below with its lace line.
bool InGlove(vec2 p) {
  const float fist = Ellipse(p, {0.54f, 0.6f}, {0.2f, 0.18f});
  const float thumb = Ellipse(p, {0.33f, 0.52f}, {0.085f, 0.14f});
  const bool cuff = p.x > 0.4f && p.x < 0.66f && p.y > 0.2f && p.y < 0.45f;
  // Must come before the seam test, whose limit of 1.45 also covers the thumb itself and would
  // erase it.
  if (thumb <= 1) return true;
  // The root of 1.45 is about 1.2, so the gap reaches some 20% of a radius beyond the thumb: about
  // 0.017 sideways and 0.029 upwards.
  const bool seam = thumb <= 1.45f;
  const bool lace = cuff && std::abs(p.y - 0.4f) < 0.014f;
  return (fist <= 1 || cuff) && !seam && !lace;
}

/// A cue's target: a ring and its core, and the four beats around it.
bool InTarget(vec2 p) {
  if (InRing(p, 0.2f, 0.25f)) return true;
  if (glm::length(p - vec2(0.5f)) < 0.1f) return true;
  for (const vec2 dir : {vec2(1, 0), vec2(-1, 0), vec2(0, 1), vec2(0, -1)}) {
    // Splits the offset into a part along the beat's direction and a part across it. For (0.9,
    // 0.51) and direction (1, 0) these are 0.4 and 0.01, which is inside the right-hand bar.
    const vec2 d = p - vec2(0.5f);
    const float along = glm::dot(d, dir);
    const float across = std::abs(glm::dot(d, vec2(-dir.y, dir.x)));
    if (along > 0.33f && along < 0.45f && across < 0.025f) return true;
  }
  return false;
}

engine::Ref<engine::Texture> Picture(const std::function<bool(vec2)>& inside) {
  auto texture = Kit::Rasterise(kLogoPixels, inside);
  texture->name = "Logo";
  texture->filter = engine::TextureFilter::Trilinear;
  // The world takes ownership, so the name and filter are set first; after the move the local
  // pointer is empty.
  return engine::World::Current().Own(std::move(texture));
}

std::shared_ptr<engine::AnimatorController> FadeAnimations() {
  auto& world = engine::World::Current();
  auto controller = std::make_shared<engine::AnimatorController>();
  // The colour does the fading; the mark grows by a breath as it comes up, so it lives.
  auto in = std::make_unique<engine::AnimationClip>("FadeInColour");
  const engine::AnimationCurve grow{{0, 0.94f, 0, 0}, {kFadeSeconds, 1, 0, 0}};
  in->SetScale("", grow, grow, engine::AnimationCurve::Constant(0, kFadeSeconds, 1));
  controller->AddState("FadeInColour", world.Own(std::move(in)));
  // The scale rests at 1 throughout; the clip is there to give the state its 0.7 seconds, over
  // which the alpha falls.
  auto out = std::make_unique<engine::AnimationClip>("FadeOutColour");
  out->SetScale("", engine::AnimationCurve::Constant(0, kFadeSeconds, 1),
                engine::AnimationCurve::Constant(0, kFadeSeconds, 1),
                engine::AnimationCurve::Constant(0, kFadeSeconds, 1));
  controller->AddState("FadeOutColour", world.Own(std::move(out)));
  return controller;
}

engine::GameObject& Logo(engine::Transform& parent, const char* name) {
  auto& logo = engine::CreateObject(name, &parent);
  logo.AddComponent<engine::RectTransform>().SetSizeDelta({kLogoSize, kLogoSize});
  // Starts clear, so that a logo switched on before its first fade step does not flash up at full
  // strength.
  logo.AddComponent<engine::CanvasGroup>().SetAlpha(0);
  logo.AddComponent<engine::Animator>().SetController(FadeAnimations());
  logo.AddComponent<LogoColourFade>();
  logo.SetActive(false);
  return logo;
}

engine::Image& Layer(engine::GameObject& logo, const char* name,
                     const std::function<bool(vec2)>& inside, glm::vec4 colour) {
  auto& image = engine::CreateObject(name, &logo.transform).AddComponent<engine::Image>();
  image.GetRectTransform().SetSizeDelta({kLogoSize, kLogoSize});
  image.SetTexture(Picture(inside));
  image.SetColor(colour);
  return image;
}

}  // namespace

void LogoColourFade::LateUpdate() {
  auto* animator = gameObject.GetComponent<engine::Animator>();
  auto* group = gameObject.GetComponent<engine::CanvasGroup>();
  if (!animator || !group) return;
  // Clamped so that progress past the end holds the final alpha. Halfway through, at 0.35 of 0.7
  // seconds, t is 0.5 in either direction; in any other state the alpha is left alone.
  const float t = std::clamp(animator->NormalizedTime(), 0.0f, 1.0f);
  const std::string& state = animator->CurrentStateName();
  if (state == "FadeInColour") group->SetAlpha(t);
  if (state == "FadeOutColour") group->SetAlpha(1 - t);
}

engine::GameObject& BuildSplashLogos(engine::Transform& parent) {
  const auto& theme = Kit::Theme::Current();
  auto& show = engine::CreateObject("Logos", &parent);
  show.AddComponent<engine::RectTransform>().SetSizeDelta({kLogoSize, kLogoSize});
  // Slides are listed in the order they are added, the glove before the target.
  auto& slides = show.AddComponent<Vorta::FadeAnimController>();

  auto& glove = Logo(show.transform, "GloveMark");
  Layer(glove, "Ring", [](vec2 p) { return InRing(p, 0.42f, 0.47f); }, theme.palette.accent);
  Layer(glove, "Glove", &InGlove, theme.palette.text);
  slides.anims.emplace_back(glove);

  auto& target = Logo(show.transform, "BeatMark");
  Layer(target, "Target", &InTarget, theme.palette.text);
  // Uses the same 0.1 radius as the core in InTarget, so the accent disc matches it; change both
  // together.
  Layer(
      target, "Core", [](vec2 p) { return glm::length(p - vec2(0.5f)) < 0.1f; },
      theme.palette.accent);
  slides.anims.emplace_back(target);
  return show;
}

}  // namespace Zentri
