/*
 * Builds the triangles for a rectangle that may be rounded, fitted to its texture's proportions
 * and partly filled. DrawnRect fixes the area, Outline traces it and clips it for straight fills,
 * and OnPopulateMesh fans the outline into triangles. A radial fill leaves the outline whole and
 * instead casts rays from the centre to its edge. The fans rely on the outline being convex and
 * anticlockwise, which rounding and clipping both preserve. Scratch vectors are thread-local, so
 * each thread reuses its own storage.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Each rounded corner gets nine points, both ends of its quarter circle included.
constexpr int kCornerSegments = 8;
constexpr float kTau = 6.28318530718f;

// Positive when b lies anticlockwise of a; the ray and angle calculations depend on this sign.
float Cross(glm::vec2 a, glm::vec2 b) {
  return a.x * b.y - a.y * b.x;
}

/// Keeps the part of a convex polygon where dot(p, normal) <= limit.
void ClipHalfPlane(const std::vector<glm::vec2>& polygon, glm::vec2 normal, float limit,
                   std::vector<glm::vec2>& out) {
  out.clear();
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float da = glm::dot(a, normal) - limit, db = glm::dot(b, normal) - limit;
    if (da <= 0) out.push_back(a);
    // An edge that crosses the limit gains a point at the crossing: with da = -3 and db = 1 it
    // lies 3/4 of the way from a to b.
    if ((da < 0) != (db < 0) && da != db) out.push_back(a + (b - a) * (da / (da - db)));
  }
}

/// Where a ray from `from`, inside the convex polygon, leaves it.
glm::vec2 Exit(const std::vector<glm::vec2>& polygon, glm::vec2 from, glm::vec2 direction) {
  float best = 1e30f;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const glm::vec2 a = polygon[i], edge = polygon[(i + 1) % polygon.size()] - a;
    const float denominator = Cross(direction, edge);
    // An edge parallel to the ray has no single crossing and would divide by almost zero.
    if (std::abs(denominator) < 1e-9f) continue;
    const float t = Cross(a - from, edge) / denominator;
    const float k = Cross(a - from, direction) / denominator;
    // t is the distance along the ray and k the position along the edge, 0 to 1. The slack on k
    // keeps a ray through a corner from slipping between its two edges.
    if (t > 1e-6f && k >= -1e-5f && k <= 1 + 1e-5f) best = std::min(best, t);
  }
  // If no edge was met, the start point comes back, giving a triangle without area.
  return best < 1e29f ? from + direction * best : from;
}

}  // namespace

void Image::SetTexture(Ref<Texture> texture) {
  texture_ = texture;
  SetVerticesDirty();
}

void Image::SetCornerRadius(float radius) {
  cornerRadius_ = std::max(0.0f, radius);
  SetVerticesDirty();
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  SetVerticesDirty();
}

void Image::SetFillAmount(float amount) {
  // Clamped before the comparison, so setting 1.5 on a full image counts as no change and causes
  // no rebuild.
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount == fillAmount_) return;
  fillAmount_ = amount;
  SetVerticesDirty();
}

void Image::SetPreserveAspect(bool preserve) {
  preserveAspect_ = preserve;
  SetVerticesDirty();
}

float Image::PreferredSize(int axis) const {
  const Texture* texture = texture_.Get();
  if (!texture) return 0;
  return static_cast<float>(axis == 0 ? texture->Width() : texture->Height());
}

Rect Image::DrawnRect() const {
  Rect r = GetRectTransform().GetRect();
  const Texture* texture = texture_.Get();
  if (!preserveAspect_ || !texture || texture->Height() == 0 || r.height <= 0) return r;
  const float aspect = static_cast<float>(texture->Width()) / static_cast<float>(texture->Height());
  const glm::vec2 pivot = GetRectTransform().Pivot();
  // The rect is wider than the texture, so the height is kept. A 200 by 100 texture in a 300 by
  // 100 rect is drawn 200 wide; of the 100 left over, a pivot of 0.5 puts 50 on the left. The
  // other branch does the same vertically.
  if (r.width / r.height > aspect) {
    const float width = r.height * aspect;
    r.x += (r.width - width) * pivot.x;
    r.width = width;
  } else {
    const float height = r.width / aspect;
    r.y += (r.height - height) * pivot.y;
    r.height = height;
  }
  return r;
}

std::vector<glm::vec2> Image::Outline() const {
  std::vector<glm::vec2> outline;
  Outline(outline);
  return outline;
}

void Image::Outline(std::vector<glm::vec2>& outline) const {
  const Rect r = DrawnRect();
  // At most half the shorter side, so that opposite corners can't overlap: radius 50 on a 100 by
  // 20 rect becomes 10.
  const float radius = std::min({cornerRadius_, r.width * 0.5f, r.height * 0.5f});
  outline.clear();
  if (radius <= 0) {
    outline.insert(outline.end(), {r.Min(), {r.x + r.width, r.y}, r.Max(), {r.x, r.y + r.height}});
  } else {
    const glm::vec2 centres[4] = {{r.x + radius, r.y + radius},
                                  {r.x + r.width - radius, r.y + radius},
                                  {r.x + r.width - radius, r.y + r.height - radius},
                                  {r.x + radius, r.y + r.height - radius}};
    for (int corner = 0; corner < 4; ++corner) {
      // The bottom-left corner starts at half a turn and each next one a quarter later, so the
      // arcs join into one anticlockwise outline.
      const float start = kTau * 0.25f * static_cast<float>(corner + 2);
      for (int s = 0; s <= kCornerSegments; ++s) {
        const float angle = start + kTau * 0.25f * static_cast<float>(s) / kCornerSegments;
        outline.push_back(centres[corner] + radius * glm::vec2(std::cos(angle), std::sin(angle)));
      }
    }
  }
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    const int axis = fillMethod_ == FillMethod::Horizontal ? 0 : 1;
    glm::vec2 normal(0);
    normal[axis] = fillOrigin == 0 ? 1.0f : -1.0f;
    const float extent = r.Size()[axis] * fillAmount_;
    // From the far side the normal is negative, so the limit is negated too. For x from 0 to 100
    // filled 0.25 from the right, -x <= -75 keeps x >= 75.
    const float limit = fillOrigin == 0 ? r.Min()[axis] + extent : -(r.Max()[axis] - extent);
    static thread_local std::vector<glm::vec2> whole;
    // Swapping hands the full outline over as clip input without copying, and both vectors keep
    // their storage.
    whole.swap(outline);
    ClipHalfPlane(whole, normal, limit, outline);
  }
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  if (fillMethod_ != FillMethod::None && fillAmount_ <= 0) return;
  const Rect r = DrawnRect();
  // An empty area must stop here, because the texture coordinates below divide by its size.
  if (r.width <= 0 || r.height <= 0) return;
  // Kept from one image to the next: a canvas rebuilds all its images when one text changes.
  static thread_local std::vector<glm::vec2> outline;
  static thread_local std::vector<float> angles;
  Outline(outline);
  if (outline.size() < 3) return;
  UIVertex v;
  v.color = color_;
  auto add = [&](glm::vec2 p) {
    v.position = glm::vec3(p, 0);
    // Coordinates span the whole drawn area, so a partial fill reveals part of the texture instead
    // of squeezing it.
    v.uv = (p - r.Min()) / r.Size();
    return vh.AddVert(v);
  };
  if (fillMethod_ != FillMethod::Radial360 || fillAmount_ >= 1) {
    const auto first = add(outline[0]);
    for (std::size_t i = 1; i < outline.size(); ++i) add(outline[i]);
    // One fan from the first point covers a convex outline: n points give n - 2 triangles.
    for (std::uint32_t i = 1; i + 1 < outline.size(); ++i)
      vh.AddTriangle(first, first + i, first + i + 1);
    return;
  }
  // A radial fill is a fan from the centre through the outline, from the start direction
  // round by the fill's angle; between two of its angles the outline is one straight edge.
  const glm::vec2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
  const glm::vec2 start = starts[std::clamp(fillOrigin, 0, 3)];
  const glm::vec2 centre = r.Center();
  const float sweep = fillAmount_ * kTau;
  // The angle from the start direction in the direction of filling, from 0 up to a full turn.
  // Clockwise from the bottom, a point straight to the left is at a quarter turn. directionAt is
  // the inverse.
  auto angleOf = [&](glm::vec2 u) {
    float a = fillClockwise ? std::atan2(Cross(u, start), glm::dot(u, start))
                            : std::atan2(Cross(start, u), glm::dot(u, start));
    if (a < 0) a += kTau;
    return a;
  };
  auto directionAt = [&](float a) {
    const float c = std::cos(a), s = fillClockwise ? -std::sin(a) : std::sin(a);
    return glm::vec2(start.x * c - start.y * s, start.x * s + start.y * c);
  };
  angles.clear();
  angles.push_back(0);
  angles.push_back(sweep);
  // Outline corners within the sweep get their own ray, or the fan would cut straight across them.
  // A square filled 0.25 from the bottom has rays at 0, 45 and 90 degrees, hence two triangles.
  for (const glm::vec2& p : outline) {
    const float a = angleOf(p - centre);
    if (a > 0 && a < sweep) angles.push_back(a);
  }
  std::sort(angles.begin(), angles.end());
  const auto hub = add(centre);
  std::uint32_t previous = add(Exit(outline, centre, directionAt(angles[0])));
  for (std::size_t i = 1; i < angles.size(); ++i) {
    const auto next = add(Exit(outline, centre, directionAt(angles[i])));
    // Going clockwise, the two outer points are swapped so that the triangles wind the same way as
    // in the plain fan.
    if (fillClockwise) {
      vh.AddTriangle(hub, next, previous);
    } else {
      vh.AddTriangle(hub, previous, next);
    }
    previous = next;
  }
}

}  // namespace engine
