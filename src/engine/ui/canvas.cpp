/*
 * Draws the graphics below a canvas in few batches without changing what covers what. CanvasSystem
 * calls Refresh on its registered canvases; Refresh looks for stale, retinted, moved or destroyed
 * graphics and, if it finds one, calls Rebuild. Rebuild runs the layout, gathers vertices in
 * canvas space, sorts the graphics into layers and runs, and writes each run to a child renderer
 * from BatchRenderer. graphicRefs_ and builtPlacement_ run in parallel: a build fills them and the
 * next refresh compares against them.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_mask.h"

namespace engine {

namespace {
Static<glm::vec2> screenSize(glm::vec2(1280, 720));
constexpr float kUnbounded = 1e30f;
}  // namespace

glm::vec2 Canvas::ScreenSize() {
  return *screenSize;
}

void Canvas::SetScreenSize(glm::vec2 pixels) {
  screenSize = pixels;
}

// Only marks the canvas found; the work waits for the next Refresh or Graphics call, so several
// changes can share one rebuild.
void Canvas::SetDirty(GameObject& object) {
  if (auto* canvas = object.GetComponentInParent<Canvas>()) canvas->dirty_ = true;
}

Camera* Canvas::EventCamera() const {
  if (renderMode == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* camera = worldCamera.Get()) return camera;
  return Camera::Main();
}

void Canvas::SetMetresPerUnit(float metres) {
  transform.SetLocalScale(glm::vec3(metres));
}

void Canvas::Awake() {
  if (!GetComponent<RectTransform>()) gameObject.AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
  dirty_ = true;
  World::Current().GetService<CanvasSystem>().Add(*this);
}

void Canvas::OnDisable() {
  if (auto* system = World::Current().FindService<CanvasSystem>()) system->Remove(*this);
  for (auto& object : batchObjects_) {
    if (object) object->SetActive(false);
  }
  // A depth of -1 means not drawn, so graphics of a disabled canvas do not keep their place from
  // the last build.
  for (auto& ref : graphicRefs_) {
    if (Graphic* graphic = ref.Get()) graphic->depth_ = -1;
  }
}

void Canvas::OnDestroy() {
  auto& world = World::Current();
  for (auto& renderer : batches_) {
    if (!renderer) continue;
    if (renderer->mesh) world.DestroyAsset(*renderer->mesh);
    if (renderer->material) world.DestroyAsset(*renderer->material);
  }
}

const std::vector<Graphic*>& Canvas::Graphics() {
  if (dirty_) Rebuild();
  return graphics_;
}

void Canvas::Refresh() {
  const auto& time = World::Current().time;
  // The loop does not stop at the first change, because AdvanceTint has to be called on each live
  // graphic with this frame's times.
  for (auto& ref : graphicRefs_) {
    Graphic* graphic = ref.Get();
    if (!graphic || graphic->AdvanceTint(time.time, time.unscaledTime) || graphic->IsStale()) {
      dirty_ = true;
    }
  }
  // Placing comes first, so that the comparison and the build both see the canvas as it fits the
  // current screen.
  if (renderMode == RenderMode::ScreenSpaceOverlay) PlaceOnScreen();
  if (dirty_ || MovedSinceBuild()) Rebuild();
}

void Canvas::PlaceOnScreen() {
  auto& rect = *GetComponent<RectTransform>();
  if (gameObject.layer != kScreenLayer) {
    gameObject.layer = kScreenLayer;
    for (auto& object : batchObjects_) {
      if (object) object->layer = kScreenLayer;
    }
  }
  // Only on a change: setting the transform would move every child's version each frame.
  if (transform.LocalPosition() != glm::vec3(0) ||
      transform.LocalRotation() != glm::quat(1, 0, 0, 0)) {
    transform.SetLocalPositionAndRotation(glm::vec3(0), glm::quat(1, 0, 0, 0));
  }
  if (transform.LocalScale() != glm::vec3(1)) transform.SetLocalScale(glm::vec3(1));
  // A pivot of zero puts the canvas origin at its bottom-left corner, the same origin
  // MousePosition uses.
  if (rect.Pivot() != glm::vec2(0)) rect.SetPivot(glm::vec2(0));
  if (rect.AnchorMin() != rect.AnchorMax()) rect.SetAnchors(glm::vec2(0), glm::vec2(0));
  rect.SetSizeDelta(*screenSize);
}

// Compares each graphic's placement relative to the canvas with the one it was built at. Moving
// the canvas as a whole leaves these the same, apart from rounding, and the batches follow as its
// children. The comparison is exact, so even a tiny move of a graphic counts.
bool Canvas::MovedSinceBuild() {
  if (builtPlacement_.size() != graphicRefs_.size()) return true;
  const glm::mat4 toCanvas = transform.WorldToLocal();
  for (std::size_t i = 0; i < graphicRefs_.size(); ++i) {
    const Graphic* graphic = graphicRefs_[i].Get();
    if (!graphic || toCanvas * graphic->transform.LocalToWorld() != builtPlacement_[i]) return true;
  }
  return false;
}

// One graphic that a build will draw, with its ranges in the scratch vertices and indices. Its
// indices still count from its own first vertex until they are written into a batch mesh.
struct Canvas::Placed {
  Graphic* graphic;
  std::size_t firstVertex, vertexCount, firstIndex, indexCount;
  Rect bounds;
  Shader shader;
  Texture* texture;
  std::optional<Rect> clip;
  int layer = 0;

  // What graphics must share to be drawn in one call. has_value keeps "no clip" apart from a clip
  // that is an empty rect at the origin.
  auto Key() const {
    const Rect c = clip.value_or(Rect{});
    return std::make_tuple(static_cast<int>(shader), texture, clip.has_value(), c.x, c.y, c.width,
                           c.height);
  }
};

/// What one build of a canvas lists on its way.
struct Canvas::Scratch {
  std::vector<Graphic*> graphics;
  std::vector<UIVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Placed> placed;
  VertexHelper vh;
  // runKeys, runLayer and runs share one index, but runs may be longer, holding spare lists from
  // earlier builds.
  std::vector<std::tuple<int, decltype(std::declval<Placed>().Key())>> runKeys;
  std::vector<std::vector<std::size_t>> runs;
  std::vector<int> runLayer;
  std::vector<std::size_t> runOrder;
};

void Canvas::Rebuild() {
  auto* rect = GetComponent<RectTransform>();
  if (!rect) return;
  if (renderMode == RenderMode::ScreenSpaceOverlay) PlaceOnScreen();
  // The layout runs before any placement is read, since it can move graphics. dirty_ is cleared
  // after it, so marks the layout itself makes are covered by this build, while marks made later
  // in the build stay for the next one.
  LayoutRebuilder::Rebuild(*rect);
  dirty_ = false;
  ++rebuildCount_;

  // The old list is reset before it is cleared, so a graphic that has left this canvas does not
  // keep a stale depth.
  for (auto& ref : graphicRefs_) {
    if (Graphic* graphic = ref.Get()) graphic->depth_ = -1;
  }
  graphics_.clear();
  graphicRefs_.clear();
  builtPlacement_.clear();
  const glm::mat4 toCanvas = transform.WorldToLocal();
  // A label that changes each frame (a clock, a score) rebuilds its canvas each frame: the
  // lists of a build are kept for the next one (one set for each build that starts inside
  // another), so that once grown a build allocates nothing.
  static thread_local std::deque<Scratch> kept;
  static thread_local std::size_t nesting = 0;
  // A build started inside another finds nesting at 1 and takes kept[1], leaving the outer build's
  // kept[0] alone. Growing a deque at its end keeps references to its elements valid, so the outer
  // `scratch` survives this.
  if (kept.size() <= nesting) kept.emplace_back();
  Scratch& scratch = kept[nesting];
  const struct Nested {
    std::size_t& count;
    explicit Nested(std::size_t& n) : count(n) { ++count; }
    // Runs however the build ends, so the count cannot stay raised after an early exit.
    ~Nested() { --count; }
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
  } nested(nesting);
  auto& vertices = scratch.vertices;
  auto& indices = scratch.indices;
  auto& placed = scratch.placed;
  auto& vh = scratch.vh;
  vertices.clear();
  indices.clear();
  placed.clear();
  gameObject.GetComponentsInChildren(scratch.graphics);
  for (Graphic* graphic : scratch.graphics) {
    // Graphics below a nested canvas belong to that canvas and are built there.
    if (!graphic->IsActiveAndEnabled() || graphic->GetCanvas() != this) continue;
    graphics_.push_back(graphic);
    graphicRefs_.emplace_back(graphic);
    const glm::mat4 placement = toCanvas * graphic->transform.LocalToWorld();
    builtPlacement_.push_back(placement);

    vh.Clear();
    graphic->OnPopulateMesh(vh);
    // An empty graphic is not drawn, but it is already in graphicRefs_, so Refresh still notices
    // when it changes or moves.
    if (vh.Empty()) continue;
    const float alpha = CanvasGroup::AlphaFor(graphic->gameObject);
    const glm::vec4 tint = graphic->Tint() * glm::vec4(1, 1, 1, alpha);
    Placed p{graphic,
             vertices.size(),
             vh.vertices.size(),
             indices.size(),
             vh.indices.size(),
             {},
             graphic->GetShader(),
             graphic->MainTexture(),
             RectMask::ClipFor(graphic->gameObject, *this)};
    // The limits start inside out, so the first vertex sets both.
    glm::vec2 lo(kUnbounded), hi(-kUnbounded);
    for (UIVertex v : vh.vertices) {
      v.position = glm::vec3(placement * glm::vec4(v.position, 1));
      v.color *= tint;
      lo = glm::min(lo, glm::vec2(v.position));
      hi = glm::max(hi, glm::vec2(v.position));
      vertices.push_back(v);
    }
    p.bounds = Rect::FromMinMax(lo, hi);
    if (p.clip && !p.clip->Overlaps(p.bounds)) {
      // Wholly clipped away: its vertices are taken back. Its indices have not been added yet, so
      // nothing else needs undoing.
      vertices.resize(p.firstVertex);
      continue;
    }
    indices.insert(indices.end(), vh.indices.begin(), vh.indices.end());
    placed.push_back(p);
  }

  // A graphic joins the earliest layer it can: above every overlapping graphic drawn before it
  // with another material, level with those with its own. Runs of one material in one layer
  // then draw in a single call without changing what covers what.
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (!placed[j].bounds.Overlaps(placed[i].bounds)) continue;
      const bool same = placed[j].Key() == placed[i].Key();
      // Say A and C share a key, B has another, and B overlaps both. A gets layer 0, B 1 and C 2,
      // so C is drawn apart from A. Had C overlapped nothing, it would stay in layer 0 and join
      // A's batch, though it comes after B.
      placed[i].layer = std::max(placed[i].layer, placed[j].layer + (same ? 0 : 1));
    }
  }
  // A canvas has a handful of runs, so they are found by looking along them. The lists of
  // the runs keep their room from build to build: only the first `runCount` are in use.
  auto& runs = scratch.runs;
  auto& runKeys = scratch.runKeys;
  auto& runLayer = scratch.runLayer;
  runKeys.clear();
  runLayer.clear();
  std::size_t runCount = 0;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const auto key = std::make_tuple(placed[i].layer, placed[i].Key());
    const auto at = static_cast<std::size_t>(std::ranges::find(runKeys, key) - runKeys.begin());
    // A failed search gives an index equal to the size, which is where the new run is added, so
    // runs[at] below is right in both cases.
    if (at == runKeys.size()) {
      runKeys.push_back(key);
      runLayer.push_back(placed[i].layer);
      if (runs.size() <= runCount) runs.emplace_back();
      runs[runCount++].clear();
    }
    runs[at].push_back(i);
  }
  auto& runOrder = scratch.runOrder;
  runOrder.resize(runCount);
  for (std::size_t i = 0; i < runCount; ++i) runOrder[i] = i;
  // Lower layers draw first; within a layer, runs keep the order in which they were first met.
  std::sort(runOrder.begin(), runOrder.end(), [&](std::size_t a, std::size_t b) {
    return runLayer[a] != runLayer[b] ? runLayer[a] < runLayer[b] : a < b;
  });

  int depth = 0;
  for (std::size_t r = 0; r < runOrder.size(); ++r) {
    const auto& run = runs[runOrder[r]];
    MeshRenderer& renderer = BatchRenderer(r);
    // Each canvas order has its own block of kBatchesPerOrder numbers. Blocks stay apart only
    // while a canvas has no more runs than that.
    renderer.sortingOrder = sortingOrder * kBatchesPerOrder + static_cast<int>(r);
    Mesh& mesh = *renderer.mesh;
    mesh.positions.clear();
    mesh.uvs.clear();
    mesh.colors.clear();
    mesh.uvs2.clear();
    mesh.normals.clear();
    mesh.indices.clear();
    std::size_t vertexCount = 0, indexCount = 0;
    for (std::size_t index : run) {
      vertexCount += placed[index].vertexCount;
      indexCount += placed[index].indexCount;
    }
    // Room for a text to grow by a few glyphs (a stance, a counter) without taking storage.
    if (mesh.positions.capacity() < vertexCount) {
      const std::size_t room = vertexCount + vertexCount / 2;
      mesh.positions.reserve(room);
      mesh.uvs.reserve(room);
      mesh.colors.reserve(room);
      mesh.uvs2.reserve(room);
    }
    if (mesh.indices.capacity() < indexCount) mesh.indices.reserve(indexCount + indexCount / 2);
    for (std::size_t index : run) {
      const Placed& p = placed[index];
      // Counted on across runs in drawing order, so a graphic with a higher depth is drawn later.
      p.graphic->depth_ = depth++;
      // Indices are shifted by the vertices already in the mesh: after a first quad of 4, the
      // second quad's index 2 becomes 6.
      const auto base = static_cast<std::uint32_t>(mesh.positions.size());
      for (std::size_t v = p.firstVertex; v < p.firstVertex + p.vertexCount; ++v) {
        mesh.positions.push_back(vertices[v].position);
        mesh.uvs.push_back(vertices[v].uv);
        mesh.colors.push_back(vertices[v].color);
        mesh.uvs2.push_back(vertices[v].uv2);
      }
      for (std::size_t k = p.firstIndex; k < p.firstIndex + p.indexCount; ++k) {
        mesh.indices.push_back(base + indices[k]);
      }
    }
    mesh.MarkChanged();
    // A run shares one key, so its first graphic supplies the shader, texture and clip for all of
    // them.
    const Placed& first = placed[run.front()];
    Material& material = *renderer.material;
    material.shader = first.shader;
    material.renderQueue =
        renderer.sortingOrder;  // a later canvas draws over all of an earlier one
    material.SetTexture("_MainTex", Ref<Texture>(first.texture));
    const Rect clip =
        first.clip.value_or(Rect::FromMinMax(glm::vec2(-kUnbounded), glm::vec2(kUnbounded)));
    // Passed as minimum and maximum corners, not as corner and size.
    material.SetVector("_ClipRect", {clip.x, clip.y, clip.x + clip.width, clip.y + clip.height});
  }
  // Spare batch objects are hidden rather than destroyed, so a later build with more runs can use
  // them again.
  for (std::size_t r = runOrder.size(); r < batchObjects_.size(); ++r) {
    if (batchObjects_[r]) batchObjects_[r]->SetActive(false);
  }
  batches_.resize(std::min(batches_.size(), runOrder.size()));
}

// Returns the renderer for the batch at `index`, reusing its child object, or making one if there
// is none or it was destroyed. The object is a child of the canvas, which is why batch vertices
// are kept in canvas space.
MeshRenderer& Canvas::BatchRenderer(std::size_t index) {
  auto& world = World::Current();
  if (index >= batchObjects_.size() || !batchObjects_[index]) {
    GameObject& object = world.CreateObject("Canvas batch", &transform);
    object.layer = gameObject.layer;
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = world.Own(std::make_unique<Mesh>());
    renderer.mesh->name = gameObject.name;
    auto material = std::make_unique<Material>(Shader::UI);
    material->doubleSided = true;
    // Graphics often lie in one plane, so their order comes from renderQueue and they write no
    // depth. The depth test still lets nearer things hide them.
    material->depthWrite = false;
    material->depthTest = true;
    renderer.material = world.Own(std::move(material));
    renderer.castShadows = false;
    renderer.receiveShadows = false;
    if (index >= batchObjects_.size()) batchObjects_.resize(index + 1);
    batchObjects_[index] = Ref<GameObject>(object);
  }
  GameObject& object = *batchObjects_[index];
  if (!object.ActiveSelf()) object.SetActive(true);
  if (batches_.size() <= index) batches_.resize(index + 1);
  batches_[index] = Ref<MeshRenderer>(object.GetComponent<MeshRenderer>());
  return *batches_[index];
}

CanvasSystem::CanvasSystem(World& world) : world_(world) {
  system_ = world_.AddSystem(Phase::Draw, -100, [this] { RefreshAll(); });
}

CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::Add(Canvas& canvas) {
  // Adding a canvas twice has no effect, so it is refreshed once per pass.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) {
    canvases_.push_back(&canvas);
  }
}

void CanvasSystem::Remove(Canvas& canvas) {
  std::erase(canvases_, &canvas);
}

void CanvasSystem::RefreshAll() {
  // Canvases may come and go while others rebuild (a layout can activate objects). The copy
  // is kept from frame to frame, so that refreshing allocates nothing.
  static thread_local std::vector<Canvas*> canvases;
  canvases = canvases_;
  for (Canvas* canvas : canvases) {
    // A canvas in the copy may have been removed by an earlier refresh, so its pointer is only
    // compared until it is found in the live list. One added during the pass waits for the next.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) != canvases_.end()) {
      canvas->Refresh();
    }
  }
}

}  // namespace engine
