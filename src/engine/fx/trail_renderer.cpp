/*
 * Turns the recent path of an object into ribbon geometry. LateUpdate drops expired points, adds
 * one when the object has moved far enough, then rebuilds the mesh that Awake created and gave to
 * the renderer. Points are kept in world space, so WorldToLocal goes along to BuildRibbon with
 * them.
 */
#include "engine/fx/trail_renderer.h"

#include <algorithm>
#include <memory>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/fx/fx_assets.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void TrailRenderer::Awake() {
  auto mesh = std::make_unique<Mesh>();
  mesh->name = gameObject.name + " trail";
  mesh_ = World::Current().Own(std::move(mesh));
  renderer_ = AttachRenderer(*this, mesh_, DefaultRibbonMaterial());
}

void TrailRenderer::OnEnable() {
  // A trail that was switched off does not join its old end to where the object is now.
  Clear();
}

void TrailRenderer::OnDestroy() {
  if (mesh_) World::Current().DestroyAsset(*mesh_);
}

void TrailRenderer::Clear() {
  points_.clear();
  if (mesh_) mesh_->Clear();
}

void TrailRenderer::LateUpdate() {
  const double now = Time().time;
  // The floor keeps the age division below finite when `time` is zero or negative.
  const double life = std::max(time, 1e-4f);
  std::erase_if(points_, [&](const Point& p) { return now - p.born >= life; });

  const glm::vec3 here = transform.Position();
  if (emitting &&
      (points_.empty() || glm::distance(points_.back().position, here) >= minVertexDistance)) {
    points_.push_back({here, now});
  }
  if (!mesh_) return;

  // Newest first, with the object itself at the head.
  ribbon_.clear();
  if (emitting) ribbon_.push_back({here, 0});
  for (auto it = points_.rbegin(); it != points_.rend(); ++it) {
    // A point dropped in this call sits exactly at the head, so it is skipped rather than doubled.
    if (emitting && it == points_.rbegin() && glm::distance(it->position, here) < 1e-6f) continue;
    // With a life of 0.5 s, a point 0.1 s old gets 0.2.
    ribbon_.push_back({it->position, static_cast<float>((now - it->born) / life)});
  }
  BuildRibbon(ribbon_, transform.WorldToLocal(), EyePosition(), widthCurve, widthMultiplier,
              colorGradient, false, *mesh_);
}

}  // namespace engine
