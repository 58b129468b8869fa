/*
 * Builds the home button as a stand of three cylinders with a word floating above it. Piece makes
 * each cylinder with its own mesh and material, and the cap alone also gets a trigger volume and
 * the ButtonVr that recolours it. Everything hangs below one root, so the LobbyOnly there governs
 * the whole stand.
 */
#include "scenes/startup/home_button.h"

#include <memory>

#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shapes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "scenes/kit/theme.h"
#include "scenes/menus/menu_text.h"
#include "session/feedback/in_game_only.h"
#include "vr/pointer/button_vr.h"

namespace Zentri {

namespace {

constexpr float kCapRadius = 0.055f;
constexpr float kCapHeight = 0.03f;
constexpr float kPostHeight = 0.95f;

// `shape` fills a newly made, empty mesh. The current world owns the mesh and material, so a world
// must exist before this is called, and the returned reference belongs to the new object.
engine::MeshRenderer& Piece(const char* name, engine::Transform& parent,
                            const std::function<void(engine::Mesh&)>& shape, glm::vec4 colour,
                            glm::vec3 at) {
  auto& world = engine::World::Current();
  auto& object = world.CreateObject(name, &parent);
  object.transform.SetLocalPosition(at);
  auto& renderer = object.AddComponent<engine::MeshRenderer>();
  renderer.mesh = world.Own(std::make_unique<engine::Mesh>());
  shape(*renderer.mesh);
  renderer.material = world.Own(std::make_unique<engine::Material>(engine::Shader::Lit));
  renderer.material->SetColor("_Color", colour);
  renderer.material->SetFloat("_Smoothness", 0.6f);
  return renderer;
}

}  // namespace

engine::GameObject& BuildHomeButton() {
  const auto& palette = Kit::Theme::Current().palette;
  // The menu scene stays for the whole run; the button stands only in the locker room.
  auto& root = engine::CreateObject("HomeButton");
  root.AddComponent<LobbyOnly>();
  auto& stand = engine::CreateObject("Stand", &root.transform);
  // Only x and z are taken from the position: the stand's origin is on the floor and the heights
  // stack up from kPostHeight. The post ends at 0.95, the collar at 0.97 and the cap at 1.00.
  stand.transform.SetLocalPosition({kHomeButtonPosition.x, 0, kHomeButtonPosition.z});
  // The post, its collar and the cap's ring: charcoal and the accent, as the menus are.
  Piece("Post", stand.transform, [](engine::Mesh& m) { engine::shapes::Cylinder(m, 0.03f, 1, 16); },
        palette.panel, {0, kPostHeight / 2, 0})
      .transform.SetLocalScale({1, kPostHeight, 1});
  Piece("Collar", stand.transform,
        [](engine::Mesh& m) { engine::shapes::Cylinder(m, kCapRadius + 0.012f, 0.02f, 32); },
        palette.accent, {0, kPostHeight + 0.01f, 0});

  // The cap is the button: touching it swells it and lights it in the accent.
  auto& cap =
      Piece("Cap", stand.transform,
            [](engine::Mesh& m) { engine::shapes::Cylinder(m, kCapRadius, kCapHeight, 32); },
            palette.text, {0, kPostHeight + 0.02f + kCapHeight / 2, 0});
  auto& volume = cap.gameObject.AddComponent<engine::BoxCollider>();
  volume.isTrigger = true;
  // Larger than the cap by 2 cm all round and 4 cm above and below, so a controller registers
  // slightly before it meets the visible surface.
  volume.size = {2 * kCapRadius + 0.04f, kCapHeight + 0.08f, 2 * kCapRadius + 0.04f};
  auto& button = cap.gameObject.AddComponent<Vorta::ButtonVr>();
  button._renderer = cap;
  // The same colour Piece gave the cap, so its look at rest matches the button's normal state.
  button.normalColour = palette.text;
  button.selectedColour = palette.accent;

  // Its word floats above it, turned to the player.
  auto& sign = engine::CreateObject("Sign", &stand.transform);
  sign.transform.SetLocalPosition({0, kPostHeight + 0.13f, 0});
  sign.transform.SetLocalEulerAngles({30, 12, 0});
  sign.AddComponent<engine::RectTransform>().SetSizeDelta({300, 80});
  // At half a millimetre per unit, the 300 by 80 canvas is 15 by 4 cm.
  sign.AddComponent<engine::Canvas>().SetMetresPerUnit(0.0005f);
  auto& label = engine::CreateObject("Label", &sign.transform).AddComponent<engine::Text>();
  label.GetRectTransform().SetSizeDelta({300, 80});
  label.SetFontSize(56);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetColor(palette.text);
  Localise(label, "HOMEBUTTON_LABEL", "Home");
  return root;
}

}  // namespace Zentri
