/*
 * Holds the swatch in use and spreads its colours. SetPlayerColours copies a library entry into
 * colourOptions, updates the shared hand colours and then tells the listeners; other code reads
 * the result through Current. The material manager reads Current only when SetCueColours is
 * called, so its materials keep their old colours after a change until that call is made again.
 */
#include "rhythm/visuals/move_cue_color_swatch.h"

#include "vr/rig/hand_colours.h"

namespace Zentri::Kordo {

std::vector<MoveCueColorSwatch::ColourOptions> MoveCueColorSwatch::DefaultLibrary() {
  // The hands' colours are the menus' hand colours; cues for both hands are a warm white that
  // belongs to neither hand.
  ColourOptions standard;
  standard.name = "default";
  standard.left1 = engine::Hex(0xE8434F);
  standard.left2 = engine::Hex(0x8C1730);
  standard.right1 = engine::Hex(0x3B8CFF);
  standard.right2 = engine::Hex(0x123C8C);
  standard.none1 = engine::Hex(0xF4EFE6);
  standard.none2 = engine::Hex(0x9A8F80);
  standard.badHitColor = engine::Hex(0x5A0A0A);
  standard.targetColor = {1, 1, 1, 1};
  // Orange against blue: apart in lightness as well as in hue for every common kind of colour
  // blindness.
  ColourOptions contrast = standard;
  // Neutral and target colours are not set below, so they stay those of the standard swatch.
  contrast.name = "contrast";
  contrast.left1 = engine::Hex(0xE69F00);
  contrast.left2 = engine::Hex(0x7A4A00);
  contrast.right1 = engine::Hex(0x0072B2);
  contrast.right2 = engine::Hex(0x00345A);
  contrast.badHitColor = engine::Hex(0x2A2A2A);
  return {standard, contrast};
}

bool MoveCueColorSwatch::SetPlayerColours(const std::string& colourSwatchName) {
  for (const auto& swatch : swatchLibrary) {
    if (swatch.name != colourSwatchName) continue;
    colourOptions = swatch;
    Vorta::currentHandColours = Vorta::HandColours{swatch.left1, swatch.right1};
    // Raised last, so listeners that read Current or the hand colours already see the new choice.
    onSwatchChanged->Invoke();
    return true;
  }
  return false;
}

std::pair<glm::vec4, glm::vec4> MoveCueColorSwatch::ColoursFor(const ColourOptions& swatch,
                                                               int hand) {
  if (hand == 0) return {swatch.left1, swatch.left2};
  if (hand == 1) return {swatch.right1, swatch.right2};
  // Both hands (3) and any other value share the neutral pair with None.
  return {swatch.none1, swatch.none2};
}

const MoveCueColorSwatch::ColourOptions& MoveCueColorSwatch::Current() {
  // Built once and kept for the life of the program, so the returned reference stays valid. The
  // other branch refers into the component, where it follows later swatch changes and ends with
  // the component.
  static const ColourOptions fallback = DefaultLibrary().front();
  return *instance ? (*instance)->colourOptions : fallback;
}

void MoveCueColorSwatch::Awake() {
  if (swatchLibrary.empty()) swatchLibrary = DefaultLibrary();
  // An empty name marks options nobody has set; a named set from the scene is kept even if the
  // library lacks it.
  if (colourOptions.name.empty()) colourOptions = swatchLibrary.front();
  // The starting colours are published without raising onSwatchChanged.
  Vorta::currentHandColours = Vorta::HandColours{colourOptions.left1, colourOptions.right1};
  instance = this;
}

void MoveCueColorSwatch::OnDestroy() {
  // A later instance may have taken the place, and destroying an older one must not clear it.
  if (*instance == this) instance = nullptr;
}

void KordoMoveCueMaterialManager::SetCueColours() {
  const auto& s = MoveCueColorSwatch::Current();
  // What the lit shader draws is `shown`: a shield for both hands wears no hand's colour.
  const auto paint = [&](const engine::Ref<engine::Material>& material, glm::vec4 main,
                         glm::vec4 blue, glm::vec4 emission, glm::vec4 shown) {
    if (auto* m = material.Get()) {
      m->SetColor("_REmissionColor", main * 1.31f);
      m->SetColor("_GColor", main);
      m->SetColor("_BColor", blue);
      m->SetColor("_GEmissionColor", emission);
      m->SetFloat("_GChannelEmission", 0.25f);
      m->SetColor("_Color", shown);
      m->SetColor("_Emission", shown * 0.6f);
    }
  };
  paint(leftCue, s.left1, s.targetColor, s.left1, s.left1);
  paint(rightCue, s.right1, s.targetColor, s.right1, s.right1);
  // The last argument is what shows: the neutral colour, while the channel colours take the right
  // hand's.
  paint(blockCue, s.right1, s.targetColor, s.right1, s.none1);
  paint(badhitCue, s.badHitColor, s.badHitColor, s.right1, s.badHitColor);
  const auto tint = [](const engine::Ref<engine::Material>& material, glm::vec4 colour) {
    if (auto* m = material.Get()) {
      m->SetColor("_TintColor", colour);
      // Keeps the swatch's hue but fixes the alpha at 0.55, whatever alpha the swatch carries.
      m->SetColor("_Color", glm::vec4(glm::vec3(colour), 0.55f));
    }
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
  // Clears the entry only while it still points to this manager.
  if (*instance == this) instance = nullptr;
}

}  // namespace Zentri::Kordo
