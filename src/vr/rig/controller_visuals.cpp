/*
 * Three independent components. The material override looks its renderers up once on waking and
 * applies the material then and after each successful model load. The pair switch funnels every
 * change of index through ToggleVisuals, which hides models before showing the chosen pair. The
 * trigger volume raises its event for colliders with one tag.
 */
#include "vr/rig/controller_visuals.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"

namespace Vorta {
namespace {

// The pair a scene shows first: the fourth, the family most players hold.
constexpr int kFirstPair = 3;

}  // namespace

void OverrideControllerMaterial::Awake() {
  InitRendererChildrenArray();
  UpdateControllerTexture();
}

void OverrideControllerMaterial::InitRendererChildrenArray() {
  // Refilling with null first keeps slot i matched to name i, and leaves it empty where no child
  // or renderer is found.
  rendererChildren.assign(rendererNames.size(), nullptr);
  for (std::size_t i = 0; i < rendererNames.size(); ++i) {
    if (auto* child = transform.Find(rendererNames[i])) {
      rendererChildren[i] = child->gameObject.GetComponent<engine::MeshRenderer>();
    }
  }
}

void OverrideControllerMaterial::UpdateControllerTexture() {
  for (const auto& slot : rendererChildren) {
    if (auto* renderer = slot.Get(); renderer && renderer->material != material) {
      renderer->material = material;
    }
  }
}

void OverrideControllerMaterial::OnControllerLoaded(bool success) {
  if (success) UpdateControllerTexture();
}

void ToggleControllerVisuals::Start() {
  // With fewer than four pairs this index is out of range and no model shows until another is
  // chosen.
  curIndex = kFirstPair;
  ToggleVisuals();
}

void ToggleControllerVisuals::ChangeIndex(int index) {
  curIndex = index;
  ToggleVisuals();
}

void ToggleControllerVisuals::ShowNext() {
  ++curIndex;
  // With three left models, index 2 steps to 3 and wraps to 0.
  if (curIndex >= static_cast<int>(theControllersL.size())) curIndex = 0;
  ToggleVisuals();
}

void ToggleControllerVisuals::ToggleVisuals() {
  for (std::size_t i = 0; i < theControllersL.size(); ++i) {
    for (const auto* list : {&theControllersL, &theControllersR}) {
      if (i < list->size()) {
        if (auto* model = (*list)[i].Get(); model && model->ActiveInHierarchy()) {
          model->SetActive(false);
        }
      }
    }
  }
  const auto index = static_cast<std::size_t>(curIndex);
  // Checked after the hiding, so an index outside either list leaves no pair shown; the sign test
  // is on the int, since a negative value turns into a huge size_t.
  if (curIndex < 0 || index >= theControllersL.size() || index >= theControllersR.size()) return;
  if (auto* left = theControllersL[index].Get()) left->SetActive(true);
  if (auto* right = theControllersR[index].Get()) right->SetActive(true);
}

void TriggerVolumeControllers::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject.CompareTag("Finish")) theEvent.Invoke();
}

}  // namespace Vorta
