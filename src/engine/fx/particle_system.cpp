/*
 * Simulates a pool of particles and turns it into one mesh of quads. LateUpdate drives both
 * halves: Simulate ages and moves the living, then emits new ones through EmitOverTime, Emit and
 * Spawn; BuildMesh then writes four vertices and six indices per particle. Two flags carry the
 * state: emitting_ means births are still scheduled, playing_ also covers the time in which the
 * last particles live out. Particles stay in birth order, which the trimming in Simulate relies
 * on.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/fx/fx_assets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

namespace {

constexpr glm::vec3 kGravity{0, -9.81f, 0};

// Equal bounds take no number from the world's random sequence, so turning a fixed value into a
// range shifts the draws that follow.
float Draw(Random& random, const FloatRange& range) {
  return range.min == range.max ? range.min : random.Range(range.min, range.max);
}

}  // namespace

void ParticleSystem::Awake() {
  auto mesh = std::make_unique<Mesh>();
  mesh->name = gameObject.name + " particles";
  mesh_ = World::Current().Own(std::move(mesh));
  renderer_ = AttachRenderer(*this, mesh_, DefaultParticleMaterial());
  Reserve();
}

void ParticleSystem::OnEnable() {
  // Pooled effects are switched off and on again: each time they start afresh.
  if (playOnAwake) {
    Clear();
    Play();
  }
}

void ParticleSystem::OnDisable() {
  Stop(true);
}

void ParticleSystem::OnDestroy() {
  if (mesh_) World::Current().DestroyAsset(*mesh_);
}

// Runs again from Emit because maxParticles may have been raised since Awake. The capacity of
// positions stands for all four mesh arrays, which are reserved together.
void ParticleSystem::Reserve() {
  const auto limit = static_cast<std::size_t>(std::max(0, maxParticles));
  if (particles_.capacity() < limit) particles_.reserve(limit);
  if (Mesh* mesh = mesh_.Get(); mesh && mesh->positions.capacity() < limit * 4) {
    mesh->positions.reserve(limit * 4);
    mesh->uvs.reserve(limit * 4);
    mesh->colors.reserve(limit * 4);
    mesh->indices.reserve(limit * 6);
  }
}

void ParticleSystem::Play() {
  // Calling Play while already emitting leaves the cycle and its pending bursts alone; only a
  // stopped system starts again from zero.
  if (!emitting_) {
    time_ = 0;
    emissionDebt_ = 0;
    cycleStart_ = true;
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) Clear();
  // With particles still alive playing_ stays true, and Simulate clears it once the last one has
  // died.
  if (particles_.empty()) playing_ = false;
}

void ParticleSystem::Clear() {
  particles_.clear();
  if (Mesh* mesh = mesh_.Get()) mesh->Clear();
}

void ParticleSystem::Emit(int count) {
  Reserve();
  for (int i = 0; i < count && ParticleCount() < maxParticles; ++i) Spawn();
}

void ParticleSystem::Spawn() {
  Random& random = World::Current().random;
  glm::vec3 position{0};
  glm::vec3 direction{0, 0, 1};
  switch (shape.kind) {
    case EmitterShape::Kind::Sphere: {
      const glm::vec3 dir = random.OnUnitSphere();
      // The cube root spreads births evenly through the volume: half the radius encloses an eighth
      // of it, and a draw of 0.125 gives exactly 0.5.
      position = dir * shape.radius * (shape.shell ? 1.0f : std::cbrt(random.Value()));
      direction = dir;
      break;
    }
    case EmitterShape::Kind::Cone: {
      // Evenly over the base disc; the farther out, the more the direction leans out.
      const float r = std::sqrt(random.Value());
      const float turn = random.Range(0.0f, glm::two_pi<float>());
      const glm::vec3 radial{std::cos(turn), std::sin(turn), 0};
      position = radial * (r * shape.radius);
      // The lean grows with r: with angle 25, a birth halfway out (r = 0.5) leans 12.5 degrees.
      // The direction keeps unit length, as radial is perpendicular to z, so the drawn speed is
      // not altered by it.
      const float lean = glm::radians(std::clamp(shape.angle, 0.0f, 90.0f)) * r;
      direction = glm::vec3(0, 0, std::cos(lean)) + radial * std::sin(lean);
      break;
    }
    case EmitterShape::Kind::Box:
      position = glm::vec3(random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f),
                           random.Range(-0.5f, 0.5f)) *
                 shape.boxSize;
      break;
  }
  Particle p;
  // The floor keeps age / lifetime finite in Simulate and BuildMesh.
  p.lifetime = std::max(1e-3f, Draw(random, startLifetime));
  const float speed = Draw(random, startSpeed);
  // World particles take the object's pose once, at birth, and then go their own way; local ones
  // are stored untransformed and follow the object when the mesh is built.
  if (simulationSpace == SimulationSpace::World) {
    p.position = transform.TransformPoint(position);
    p.velocity = transform.TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  p.size = Draw(random, startSize);
  p.rotation = Draw(random, startRotation);
  p.color = glm::mix(startColor.a, startColor.b, random.Value());
  particles_.push_back(p);
}

void ParticleSystem::EmitOverTime(float from, float to, float seconds) {
  // The fraction of a birth is carried over, or low rates would emit nothing: a rate of 10 at 1/72
  // s adds 0.139 a step, so the eighth step reaches 1.11, births one and keeps 0.11.
  emissionDebt_ += rateOverTime * seconds;
  const int due = static_cast<int>(emissionDebt_);
  emissionDebt_ -= static_cast<float>(due);
  int births = due;
  for (const auto& burst : bursts) {
    for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
      // The window excludes from and includes to, so a burst falling on the border of two steps
      // goes off once, in the earlier one. A burst with time 0.5, 3 cycles and interval 0.2 is due
      // at 0.5, 0.7 and 0.9.
      const float at = burst.time + static_cast<float>(cycle) * burst.interval;
      // What is due at the very start goes off on the cycle's first frame.
      if ((at > from || (cycleStart_ && at == from)) && at <= to) births += burst.count;
    }
  }
  cycleStart_ = false;
  Emit(births);
}

void ParticleSystem::Simulate(float seconds) {
  if (maxParticles < ParticleCount()) {
    // Keep the youngest when the limit is lowered.
    const auto drop = particles_.size() - static_cast<std::size_t>(std::max(0, maxParticles));
    particles_.erase(particles_.begin(), particles_.begin() + static_cast<std::ptrdiff_t>(drop));
  }
  // Age and move first, so that what is born this frame starts where it is born.
  const glm::vec3 gravity =
      (simulationSpace == SimulationSpace::World ? kGravity
                                                 : transform.InverseTransformDirection(kGravity)) *
      gravityModifier;
  // Velocity is updated before position. The speed curve scales only the distance moved, not the
  // stored velocity, so its effect does not build up from frame to frame.
  std::erase_if(particles_, [&](Particle& p) {
    p.age += seconds;
    if (p.age >= p.lifetime) return true;
    p.velocity += gravity * seconds;
    const float speed = speedOverLifetime ? speedOverLifetime->Evaluate(p.age / p.lifetime) : 1;
    p.position += p.velocity * speed * seconds;
    return false;
  });

  if (emitting_) {
    // With a length of zero the steps below would be zero too, and a looping system would never
    // use up the time left.
    const float length = std::max(duration, 1e-3f);
    float left = seconds;
    // A long frame may cross the end of a cycle; each part emits in its own cycle.
    do {
      // With duration 5 and time_ at 4.9, a frame of 0.3 s emits 0.1 s up to the end of the cycle
      // and, when looping, 0.2 s from the start of the next.
      const float step = std::min(left, length - time_);
      EmitOverTime(time_, time_ + step, step);
      time_ += step;
      left -= step;
      if (time_ >= length) {
        if (!looping) {
          emitting_ = false;
          break;
        }
        time_ = 0;
        cycleStart_ = true;
      }
    } while (left > 0);
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::BuildMesh(glm::vec3 right, glm::vec3 up) {
  Mesh* mesh = mesh_.Get();
  if (!mesh) return;
  const std::size_t n = particles_.size();
  mesh->positions.resize(n * 4);
  mesh->uvs.resize(n * 4);
  mesh->colors.resize(n * 4);
  mesh->indices.resize(n * 6);
  mesh->normals.clear();
  // Quads are made in world space, then brought into the space the renderer draws the mesh in.
  const bool world = simulationSpace == SimulationSpace::World;
  const glm::mat4 toLocal = transform.WorldToLocal();
  const glm::mat4& toWorld = transform.LocalToWorld();
  for (std::size_t i = 0; i < n; ++i) {
    const Particle& p = particles_[i];
    const float life = p.age / p.lifetime;
    const float size = p.size * (sizeOverLifetime ? sizeOverLifetime->Evaluate(life) : 1);
    const glm::vec4 color =
        p.color * (colorOverLifetime ? colorOverLifetime->Evaluate(life) : glm::vec4(1));
    const float turn = glm::radians(p.rotation);
    // Half extents turned by the rotation: size 0.2 at 90 degrees gives c = 0 and s = 0.1, so r
    // points along up and u along minus right.
    const float c = std::cos(turn) * 0.5f * size;
    const float s = std::sin(turn) * 0.5f * size;
    const glm::vec3 r = right * c + up * s;
    const glm::vec3 u = up * c - right * s;
    // The object's rotation and scale move the centre of a local particle but neither turn nor
    // stretch its quad, since the corners are offset in world space.
    const glm::vec3 centre = world ? p.position : glm::vec3(toWorld * glm::vec4(p.position, 1));
    const glm::vec3 corners[4] = {centre - r - u, centre + r - u, centre + r + u, centre - r + u};
    static constexpr glm::vec2 kUvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
      mesh->positions[i * 4 + k] = glm::vec3(toLocal * glm::vec4(corners[k], 1));
      mesh->uvs[i * 4 + k] = kUvs[k];
      mesh->colors[i * 4 + k] = color;
    }
    const auto base = static_cast<std::uint32_t>(i * 4);
    // Two triangles share the diagonal from corner 0 to corner 2; the second particle, with base
    // 4, gets 4, 5, 6 and 4, 6, 7.
    const std::uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    std::copy(quad, quad + 6, mesh->indices.begin() + static_cast<std::ptrdiff_t>(i * 6));
  }
  mesh->MarkChanged();
}

void ParticleSystem::LateUpdate() {
  Simulate(static_cast<float>(engine::Time().deltaTime));
  glm::vec3 right{1, 0, 0};
  glm::vec3 up{0, 1, 0};
  if (const Camera* camera = Camera::Main()) {
    right = camera->transform.Right();
    up = camera->transform.Up();
  }
  BuildMesh(right, up);
}

}  // namespace engine
