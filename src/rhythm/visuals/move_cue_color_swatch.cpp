#include "rhythm/visuals/move_cue_color_swatch.h"

namespace Zentri::Kordo {

std::vector<MoveCueColorSwatch::ColourOptions> MoveCueColorSwatch::DefaultLibrary() {
  ColourOptions standard;
  standard.name = "default";
  standard.left1 = {1.0f, 0.25f, 0.45f, 1};  // rose
  standard.left2 = {0.6f, 0.05f, 0.3f, 1};
  standard.right1 = {0.1f, 0.75f, 1.0f, 1};  // sky
  standard.right2 = {0.05f, 0.3f, 0.7f, 1};
  standard.none1 = {1.0f, 0.85f, 0.2f, 1};  // gold
  standard.none2 = {0.9f, 0.5f, 0.05f, 1};
  standard.badHitColor = {1, 0, 0, 1};
  standard.targetColor = {1, 1, 1, 1};
  // Orange against blue, with white for both hands: apart in lightness as well as in hue for
  // every common kind of colour blindness.
  ColourOptions contrast = standard;
  contrast.name = "contrast";
  contrast.left1 = {1.0f, 0.55f, 0.0f, 1};
  contrast.left2 = {0.7f, 0.3f, 0.0f, 1};
  contrast.right1 = {0.15f, 0.35f, 1.0f, 1};
  contrast.right2 = {0.05f, 0.1f, 0.6f, 1};
  contrast.none1 = {0.95f, 0.95f, 0.95f, 1};
  contrast.none2 = {0.6f, 0.6f, 0.6f, 1};
  contrast.badHitColor = {0.3f, 0.0f, 0.3f, 1};
  return {standard, contrast};
}

bool MoveCueColorSwatch::SetPlayerColours(const std::string& colourSwatchName) {
  for (const auto& swatch : swatchLibrary) {
    if (swatch.name != colourSwatchName) continue;
    colourOptions = swatch;
    onSwatchChanged->Invoke();
    return true;
  }
  return false;
}

std::pair<glm::vec4, glm::vec4> MoveCueColorSwatch::ColoursFor(const ColourOptions& swatch,
                                                               int hand) {
  if (hand == 0) return {swatch.left1, swatch.left2};
  if (hand == 1) return {swatch.right1, swatch.right2};
  return {swatch.none1, swatch.none2};
}

const MoveCueColorSwatch::ColourOptions& MoveCueColorSwatch::Current() {
  static const ColourOptions fallback = DefaultLibrary().front();
  return *instance ? (*instance)->colourOptions : fallback;
}

void MoveCueColorSwatch::Awake() {
  if (swatchLibrary.empty()) swatchLibrary = DefaultLibrary();
  if (colourOptions.name.empty()) colourOptions = swatchLibrary.front();
  instance = this;
}

void MoveCueColorSwatch::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

void KordoMoveCueMaterialManager::SetCueColours() {
  const auto& s = MoveCueColorSwatch::Current();
  const auto paint = [&](const engine::Ref<engine::Material>& material, glm::vec4 main,
                         glm::vec4 blue, glm::vec4 emission) {
    if (auto* m = material.Get()) {
      m->SetColor("_REmissionColor", main * 1.31f);
      m->SetColor("_GColor", main);
      m->SetColor("_BColor", blue);
      m->SetColor("_GEmissionColor", emission);
      m->SetFloat("_GChannelEmission", 0.25f);
    }
  };
  paint(leftCue, s.left1, s.targetColor, s.left1);
  paint(rightCue, s.right1, s.targetColor, s.right1);
  paint(blockCue, s.right1, s.targetColor, s.right1);
  paint(badhitCue, s.badHitColor, s.badHitColor, s.right1);
  const auto tint = [](const engine::Ref<engine::Material>& material, glm::vec4 colour) {
    if (auto* m = material.Get()) m->SetColor("_TintColor", colour);
  };
  tint(leftGlow, s.left1);
  tint(rightGlow, s.right1);
  tint(blockGlow, s.none1);
  tint(badhitGlow, s.badHitColor);
}

void KordoMoveCueMaterialManager::Awake() {
  instance = this;
}

void KordoMoveCueMaterialManager::OnDestroy() {
  if (*instance == this) instance = nullptr;
}

}  // namespace Zentri::Kordo
