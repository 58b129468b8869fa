/*
 * Draws the kit's icons from formulas instead of image files. Each icon is a yes-or-no test of a
 * point in a unit square with y up, put together from discs, arcs, lines, boxes and polygons.
 * Rasterise samples such a test into a white texture whose alpha is the coverage, so that the
 * image showing it can give the colour. IconTexture does this when an icon is first asked for and
 * keeps a reference for later calls, while the current world owns the texture.
 */
#include "scenes/kit/icons.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace Kit {

namespace {

constexpr int kIconPixels = 128;
constexpr float kPi = 3.14159265358979f;
constexpr float kStroke = 0.085f;  // half the width of a line, in icon units

using glm::vec2;

bool Disc(vec2 p, vec2 centre, float radius) {
  return glm::distance(p, centre) <= radius;
}

/// A ring of `radius` and half width `half`; with `from`/`to` (degrees, anticlockwise from the
/// right) only that arc of it.
bool Ring(vec2 p, vec2 centre, float radius, float half, float from = 0, float to = 360) {
  const float d = glm::distance(p, centre);
  // Tested first, so the angle is worked out only for points already within the band.
  if (std::abs(d - radius) > half) return false;
  float angle = std::atan2(p.y - centre.y, p.x - centre.x) * 180 / kPi;
  // atan2 gives -180 to 180 degrees, while the arcs are given in 0 to 360.
  if (angle < 0) angle += 360;
  // An arc with `from` above `to` runs through 0 degrees. The Exit icon's 125 to 55 covers 125 to
  // 360 and 0 to 55, which leaves the opening about the top at 90.
  if (from <= to) return angle >= from && angle <= to;
  return angle >= from || angle <= to;
}

/// A line from a to b with round ends.
bool Line(vec2 p, vec2 a, vec2 b, float half = kStroke) {
  const vec2 ab = b - a;
  // Finds the nearest place on the segment, 0 at a and 1 at b. The clamp makes points past an end
  // measure their distance to that end, which gives the round caps. a and b must differ, because
  // the squared length is the divisor.
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::distance(p, a + ab * t) <= half;
}

bool Box(vec2 p, vec2 min, vec2 max) {
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

/// Inside a polygon of any winding, by the crossings of a ray to the right.
bool Polygon(vec2 p, const std::vector<vec2>& points) {
  bool inside = false;
  // j trails i by one and starts at the last point, so the closing edge is included. For an empty
  // list the start value wraps round, but the loop never runs and the answer is false.
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const vec2 a = points[i], b = points[j];
    // Only an edge with its ends on different sides of the point's height counts. That leaves out
    // horizontal edges, so the division by b.y - a.y is never by zero, and a corner shared by two
    // edges is not counted twice as the ray passes through.
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

bool Chevron(vec2 p, float direction) {
  // A direction of 1 puts the tip at 0.64 and the tail at 0.36, pointing right; -1 swaps them.
  const float tip = 0.5f + 0.14f * direction, tail = 0.5f - 0.14f * direction;
  return Line(p, {tail, 0.78f}, {tip, 0.5f}) || Line(p, {tip, 0.5f}, {tail, 0.22f});
}

bool Gear(vec2 p) {
  const vec2 c{0.5f, 0.5f};
  const vec2 d = p - c;
  const float r = glm::length(d);
  if (r < 0.15f) return false;  // the axle's hole
  if (r <= 0.3f) return true;
  if (r > 0.44f) return false;
  // Eight teeth, each a band about its spoke.
  const float angle = std::atan2(d.y, d.x);
  // Snaps the angle to the nearest multiple of 45 degrees: a point at 50 degrees is measured
  // against the spoke at 45.
  const float spoke = std::round(angle / (kPi / 4)) * (kPi / 4);
  const vec2 along{std::cos(spoke), std::sin(spoke)};
  // The cross product with a unit vector is the distance from the spoke's line, so each tooth is
  // 0.15 wide along its whole length.
  const float across = std::abs(d.x * along.y - d.y * along.x);
  return across <= 0.075f;
}

std::vector<vec2> StarPoints() {
  std::vector<vec2> points;
  for (int i = 0; i < 10; ++i) {
    const float radius = i % 2 == 0 ? 0.46f : 0.19f;
    // Starts at the top and goes anticlockwise in steps of 36 degrees, with tips at even and
    // notches at odd steps. The first point is {0.5, 0.94}.
    const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
    points.push_back({0.5f + radius * std::cos(angle), 0.48f + radius * std::sin(angle)});
  }
  return points;
}

}  // namespace

// The coordinates run from 0 to 1 with y up. Shapes are joined with || and cut out with && !, so
// the brackets decide what a hole is cut from.
bool IconCovers(Icon icon, vec2 p) {
  switch (icon) {
    case Icon::Play:
      return Polygon(p, {{0.3f, 0.16f}, {0.84f, 0.5f}, {0.3f, 0.84f}});
    case Icon::Back:
      return Line(p, {0.2f, 0.5f}, {0.8f, 0.5f}) || Line(p, {0.2f, 0.5f}, {0.46f, 0.76f}) ||
             Line(p, {0.2f, 0.5f}, {0.46f, 0.24f});
    case Icon::Next:
      return Chevron(p, 1);
    case Icon::Previous:
      return Chevron(p, -1);
    case Icon::Up:  // the sideways chevrons turned a quarter, y up
      return Chevron({p.y, p.x}, 1);
    case Icon::Down:
      return Chevron({p.y, p.x}, -1);
    case Icon::Exit:  // the power sign: an open ring and its stroke
      return Ring(p, {0.5f, 0.46f}, 0.32f, kStroke, 125, 55) ||
             Line(p, {0.5f, 0.5f}, {0.5f, 0.88f});
    case Icon::Help:
      return Ring(p, {0.5f, 0.64f}, 0.2f, kStroke, 300, 200) ||
             Line(p, {0.6f, 0.47f}, {0.5f, 0.38f}) || Line(p, {0.5f, 0.38f}, {0.5f, 0.32f}) ||
             Disc(p, {0.5f, 0.14f}, 0.075f);
    case Icon::Settings:
      return Gear(p);
    case Icon::Clock:
      return Ring(p, {0.5f, 0.5f}, 0.38f, kStroke * 0.8f) ||
             Line(p, {0.5f, 0.5f}, {0.5f, 0.74f}, kStroke * 0.8f) ||
             Line(p, {0.5f, 0.5f}, {0.67f, 0.4f}, kStroke * 0.8f);
    case Icon::Flame: {
      const bool outer = Disc(p, {0.5f, 0.36f}, 0.26f) ||
                         Polygon(p, {{0.26f, 0.42f}, {0.56f, 0.94f}, {0.76f, 0.4f}});
      const bool inner =
          Disc(p, {0.5f, 0.3f}, 0.11f) || Polygon(p, {{0.4f, 0.32f}, {0.52f, 0.6f}, {0.61f, 0.3f}});
      // The inner shape is cut from the whole outline, so the flame has a see-through heart.
      return outer && !inner;
    }
    case Icon::Star:
      return Polygon(p, StarPoints());
    case Icon::Lock:
      // The keyhole is cut from the body alone. The shackle is the upper half of a ring, whose
      // ends at x 0.3 and 0.7 are carried down by two short boxes into the body, which reaches up
      // to 0.54.
      return (Box(p, {0.2f, 0.1f}, {0.8f, 0.54f}) && !Disc(p, {0.5f, 0.36f}, 0.07f) &&
              !Box(p, {0.47f, 0.18f}, {0.53f, 0.36f})) ||
             Ring(p, {0.5f, 0.58f}, 0.2f, kStroke * 0.8f, 0, 180) ||
             Box(p, {0.3f - kStroke * 0.8f, 0.5f}, {0.3f + kStroke * 0.8f, 0.6f}) ||
             Box(p, {0.7f - kStroke * 0.8f, 0.5f}, {0.7f + kStroke * 0.8f, 0.6f});
    case Icon::Check:
      return Line(p, {0.18f, 0.5f}, {0.4f, 0.28f}) || Line(p, {0.4f, 0.28f}, {0.82f, 0.72f});
    case Icon::Close:
      return Line(p, {0.22f, 0.22f}, {0.78f, 0.78f}) || Line(p, {0.22f, 0.78f}, {0.78f, 0.22f});
    case Icon::Music:
      return Disc(p, {0.34f, 0.24f}, 0.13f) || Line(p, {0.45f, 0.26f}, {0.45f, 0.84f}, 0.05f) ||
             Polygon(p, {{0.45f, 0.84f}, {0.76f, 0.72f}, {0.76f, 0.58f}, {0.45f, 0.7f}});
    case Icon::Person:
      // The shoulders are the upper half of an ellipse centred at {0.5, 0.1}; its height of 0.32
      // puts their top at 0.42.
      return Disc(p, {0.5f, 0.68f}, 0.18f) ||
             (p.y <= 0.42f && p.y >= 0.1f &&
              glm::length((p - vec2(0.5f, 0.1f)) / vec2(0.36f, 0.32f)) <= 1);
    case Icon::Heart: {  // the curve (x² + y² - 1)³ = x² y³, two lobes over a point
      const float x = (p.x - 0.5f) / 0.36f;
      const float y = (p.y - 0.44f) / 0.36f;
      const float r = x * x + y * y - 1;
      return r * r * r - x * x * y * y * y <= 0;
    }
    case Icon::Ring:
      // The band reaches out to 0.49, just inside the square. The radial gauge uses this icon for
      // both its track and its fill.
      return Ring(p, {0.5f, 0.5f}, 0.44f, 0.05f);
    case Icon::Globe: {  // the outline, one meridian as an ellipse, the equator
      const float stroke = kStroke * 0.7f;
      const vec2 d = (p - vec2(0.5f, 0.5f)) / vec2(0.17f, 0.38f);
      // Distance is measured in units of the ellipse's radii, then multiplied by the horizontal
      // one, so the stroke has its stated width where the meridian crosses the equator.
      const bool meridian = std::abs(glm::length(d) - 1) * 0.17f <= stroke && glm::length(d) > 0;
      return Ring(p, {0.5f, 0.5f}, 0.38f, stroke) || meridian ||
             (Line(p, {0.12f, 0.5f}, {0.88f, 0.5f}, stroke) && Disc(p, {0.5f, 0.5f}, 0.38f));
    }
    case Icon::Swatch:
      // The right disc is cut with a circle 0.06 larger than the left disc, which leaves a gap of
      // that width between the two.
      return Disc(p, {0.34f, 0.5f}, 0.22f) ||
             (Disc(p, {0.66f, 0.5f}, 0.22f) && !Disc(p, {0.34f, 0.5f}, 0.28f));
    case Icon::Glove:  // the padded fist with its thumb, over the cuff
      return Disc(p, {0.52f, 0.6f}, 0.26f) || Disc(p, {0.26f, 0.5f}, 0.11f) ||
             Box(p, {0.3f, 0.1f}, {0.72f, 0.3f});
    case Icon::Screen:
      return (Box(p, {0.12f, 0.3f}, {0.88f, 0.8f}) && !Box(p, {0.2f, 0.38f}, {0.8f, 0.72f})) ||
             Box(p, {0.46f, 0.18f}, {0.54f, 0.3f}) || Box(p, {0.3f, 0.12f}, {0.7f, 0.18f});
  }
  // A value that matches no case covers nothing, so its texture would be fully transparent.
  return false;
}

std::unique_ptr<engine::Texture> Rasterise(int size, const std::function<bool(vec2)>& inside) {
  auto texture = std::make_unique<engine::Texture>(size, size);
  constexpr int kSamples = 4;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          // Samples lie at the centres of a 4 by 4 grid in each pixel. Texture rows are counted
          // from the top while icons have y up, hence the 1 minus; without it the icons would
          // stand on their heads.
          const vec2 p{(static_cast<float>(x) + (sx + 0.5f) / kSamples) / size,
                       1 - (static_cast<float>(y) + (sy + 0.5f) / kSamples) / size};
          if (inside(p)) ++covered;
        }
      }
      // The product is taken before the division to keep whole numbers exact enough: 8 of 16
      // samples give 127, and all 16 give 255. The result goes into the lowest byte, under white.
      const auto alpha = static_cast<std::uint32_t>(covered * 255 / (kSamples * kSamples));
      texture->SetPixel(x, y, 0xFFFFFF00u | alpha);
    }
  }
  return texture;
}

engine::Ref<engine::Texture> IconTexture(Icon icon) {
  static engine::Static<std::map<Icon, engine::Ref<engine::Texture>>> made;
  auto& cache = *made;
  // An entry can outlive its texture, so the reference is tested as well; an emptied one is drawn
  // again and replaced below. The cache matters because one icon takes 128 x 128 x 16 = 262144
  // point tests.
  if (auto found = cache.find(icon); found != cache.end() && found->second) return found->second;
  auto texture = Rasterise(kIconPixels, [icon](vec2 p) { return IconCovers(icon, p); });
  texture->name = "Icon";
  texture->filter = engine::TextureFilter::Trilinear;
  // The name and filter are set before this, since the move leaves `texture` empty. From here on
  // the world owns the texture and the cache only refers to it.
  auto owned = engine::World::Current().Own(std::move(texture));
  cache[icon] = owned;
  return owned;
}

}  // namespace Kit
