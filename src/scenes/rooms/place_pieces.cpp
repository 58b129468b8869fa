/*
 * Sets room pieces in motion by attaching and filling in the components that carry it out. Stream
 * and Turn work on a renderer already placed, and a second call adds a second component; Bobbing
 * and Slung create their own object under the room's root.
 */
#include "scenes/rooms/place_pieces.h"

#include "engine/fx/line_renderer.h"

namespace Zentri {

void Stream(engine::MeshRenderer& piece, float speed) {
  // RoomBuilder::Place marks pieces static so that batching merges them; a piece that changes on
  // its own has to stay out of that.
  piece.isStatic = false;
  auto& stream = piece.gameObject.AddComponent<ScrollTex>();
  stream.ScrollX = 0;
  stream.ScrollY = speed;
}

void Turn(engine::MeshRenderer& piece, TransformRotator::AxisType axis, float speed,
          TransformRotator::Space space) {
  piece.isStatic = false;
  auto& turn = piece.gameObject.AddComponent<TransformRotator>();
  turn.Target = piece.gameObject;
  turn.Axis = axis;
  turn.SimulationSpace = space;
  turn.RotationSpeed = speed;
}

void Bobbing(RoomBuilder& room, const std::string& name, float amplitude,
             const std::function<engine::GameObject&(int i, engine::Transform& group)>& make) {
  auto& group = room.World().CreateObject(name, &room.Root());
  auto& prism = group.AddComponent<PrismBehaviour>();
  prism.amplitude = amplitude;
  // S1 to S3 receive pieces 0 to 2 in order. `isStatic` is not cleared here, so `make` has to do
  // it for pieces that come from Place.
  engine::Ref<engine::GameObject>* slots[] = {&prism.S1, &prism.S2, &prism.S3};
  for (int i = 0; i < 3; ++i) *slots[i] = make(i, group.transform);
}

void Slung(RoomBuilder& room, const std::string& name, float width, glm::vec3 from, glm::vec3 to,
           const std::vector<glm::vec3>& points, const std::string& pointName) {
  auto& object = room.World().CreateObject(name, &room.Root());
  auto& line = object.AddComponent<engine::LineRenderer>();
  line.widthMultiplier = width;
  line.colorGradient = engine::Gradient({{from, 0}, {to, 1}}, {{1, 0}, {1, 1}});
  auto& path = object.AddComponent<CircuitsBehaviour>();
  path.lr = line;
  // The points are children of the line's object, so their positions are relative to it, and they
  // join the path in the order given.
  for (const auto& at : points) {
    auto& point = room.World().CreateObject(pointName, &object.transform);
    point.transform.SetLocalPosition(at);
    path.Connections.emplace_back(point);
  }
}

}  // namespace Zentri
