// A test of the grid generator that the glove hints bend: while its switch is on it builds a
// grid of `dimX` x `dimZ` cells every frame and shows it in place of the one before.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace Zentri::Robot {

/// Each point's normal from the triangles around it, weighted by their areas.
void RecalculateNormals(engine::Mesh& mesh);

class GridMeshTest : public engine::Component {
 public:
  bool GENERATE_MESH = true;
  int dimX = 10;
  int dimZ = 10;
  /// Found on the object, or added to it, on first use.
  engine::Ref<engine::MeshRenderer> _meshRenderer;

  /// Builds the grid now and puts it on the renderer; the previous grid is released.
  void Generate();
  void Update() override;
};

}  // namespace Zentri::Robot
