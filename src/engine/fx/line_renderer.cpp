/*
 * Turns a list of points into a strip mesh, rebuilt in LateUpdate. The setters only change the
 * stored points, so edits show from the next LateUpdate on. Points are taken to world space,
 * measured along their length and passed to BuildRibbon, which returns them to the object's space.
 * The mesh belongs to the world, so OnDestroy has to hand it back.
 */
#include "engine/fx/line_renderer.h"

#include <memory>
#include <stdexcept>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/fx/fx_assets.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

void LineRenderer::Awake() {
  auto mesh = std::make_unique<Mesh>();
  mesh->name = gameObject.name + " line";
  mesh_ = World::Current().Own(std::move(mesh));
  renderer_ = AttachRenderer(*this, mesh_, DefaultRibbonMaterial());
}

void LineRenderer::OnDestroy() {
  if (mesh_) World::Current().DestroyAsset(*mesh_);
}

void LineRenderer::SetPositions(std::vector<glm::vec3> positions) {
  positions_ = std::move(positions);
}

void LineRenderer::SetPosition(int index, glm::vec3 position) {
  if (index < 0 || index >= PositionCount()) throw std::out_of_range("no line point at that index");
  positions_[index] = position;
}

void LineRenderer::SetPositionCount(int count) {
  positions_.resize(static_cast<std::size_t>(std::max(0, count)));
}

void LineRenderer::LateUpdate() {
  if (!mesh_) return;
  const glm::mat4& toWorld = transform.LocalToWorld();
  ribbon_.clear();
  float total = 0;
  for (std::size_t i = 0; i < positions_.size(); ++i) {
    const glm::vec3 p =
        useWorldSpace ? positions_[i] : glm::vec3(toWorld * glm::vec4(positions_[i], 1));
    if (i > 0) total += glm::distance(ribbon_.back().position, p);
    ribbon_.push_back({p, total});
  }
  // Counting the closing edge leaves the last point short of 1: points at x = 0, 1 and 4 get 0,
  // 0.125 and 0.5 with loop, but 0, 0.25 and 1 without. The size test matches the one BuildRibbon
  // uses to close a strip.
  if (loop && ribbon_.size() > 2)
    total += glm::distance(ribbon_.back().position, ribbon_.front().position);
  for (auto& point : ribbon_) point.along = total > 0 ? point.along / total : 0;
  BuildRibbon(ribbon_, transform.WorldToLocal(), EyePosition(), widthCurve, widthMultiplier,
              colorGradient, loop, *mesh_);
}

}  // namespace engine
