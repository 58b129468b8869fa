#include "scenes/kit/portraits.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/statics.h"
#include "engine/core/world.h"

namespace Kit {

namespace {

using glm::vec2;
using glm::vec3;

constexpr int kPortraitPixels = 512;
constexpr int kAvatarPixels = 256;

// Where the face sits, in picture units (0 to 1 each way, y up).
constexpr vec2 kHead{0.5f, 0.575f};
constexpr vec2 kHeadRadii{0.15f, 0.19f};

vec3 Rgb(std::uint32_t hex) {
  return vec3((hex >> 16) & 0xFF, (hex >> 8) & 0xFF, hex & 0xFF) / 255.0f;
}

struct Named {
  const char* name;
  Look look;
};

// The six trainers the game ships, each told apart at a glance: skin, hair, kit and colour.
const std::array<Named, 6> kTrainers{{
    {"Mara Quint",
     {Rgb(0xF0C6A4), Rgb(0xA8482A), Hair::Ponytail, false, Rgb(0x1F8A86), Rgb(0xF3EDE4), Top::Tank,
      Headwear::Headband, Rgb(0xF3EDE4), Rgb(0xC8743A)}},
    {"Dario Vance",
     {Rgb(0xC68E62), Rgb(0x231814), Hair::Curls, false, Rgb(0x243A6B), Rgb(0xF1ECE2),
      Top::Tracksuit, Headwear::None, vec3(0), Rgb(0xB5652F)}},
    {"Ewan Calder",
     {Rgb(0xF3CFB3), Rgb(0xD7A75A), Hair::Swept, false, Rgb(0x4F6B4A), Rgb(0xE9E2D2), Top::Hoodie,
      Headwear::None, vec3(0), Rgb(0xB97E43)}},
    {"Tobias Renk",
     {Rgb(0x6E452D), Rgb(0x17100C), Hair::Shaved, true, Rgb(0xD69A2A), Rgb(0x2A211C), Top::Tank,
      Headwear::None, vec3(0), Rgb(0xA8512E)}},
    {"Priya Solano",
     {Rgb(0xA8704A), Rgb(0x1A1210), Hair::Long, false, Rgb(0x7A2E5C), Rgb(0xF2E6EC), Top::Hoodie,
      Headwear::None, vec3(0), Rgb(0xC4683F)}},
    {"Jonas Hale",
     {Rgb(0xE3AE8A), Rgb(0x9C948C), Hair::Crop, true, Rgb(0xB3262A), Rgb(0xF5F1EA), Top::Tracksuit,
      Headwear::Cap, Rgb(0x1E1C1E), Rgb(0xB86A34)}},
}};

float Smooth(float edge0, float edge1, float x) {
  const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// Signed distances, negative inside.
float Ellipse(vec2 p, vec2 centre, vec2 radii) {
  return (glm::length((p - centre) / radii) - 1) * std::min(radii.x, radii.y);
}

float RoundBox(vec2 p, vec2 centre, vec2 half, float radius) {
  const vec2 q = glm::abs(p - centre) - half + radius;
  return glm::length(glm::max(q, vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

float Segment(vec2 p, vec2 a, vec2 b, float half) {
  const vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
  return glm::distance(p, a + ab * t) - half;
}

float SmoothUnion(float a, float b, float k) {
  const float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
  return glm::mix(b, a, h) - k * h * (1 - h);
}

/// The head, narrowing a little towards the chin.
float HeadShape(vec2 p, float grow = 0) {
  const float below = std::clamp((kHead.y - p.y) / kHeadRadii.y, 0.0f, 1.0f);
  const vec2 radii{kHeadRadii.x * (1 - 0.2f * below * below) + grow, kHeadRadii.y + grow};
  return Ellipse(p, kHead, radii);
}

// The shoulders and what is worn on them are drawn about this point, raised by this much.
constexpr vec2 kBodyRaise{0, 0.08f};

float Shoulders(vec2 p) {
  return RoundBox(p - kBodyRaise, {0.5f, -0.02f}, {0.37f, 0.22f}, 0.17f);
}

float Neck(vec2 p) {
  return RoundBox(p, {0.5f, 0.36f}, {0.062f, 0.1f}, 0.04f);
}

/// Light falls from the upper left: 1 on the lit side, lower on the far side.
float Lit(vec2 p, vec2 centre, float reach) {
  const float across = (p.x - centre.x) - 0.5f * (p.y - centre.y);
  return 1 - 0.28f * Smooth(-reach * 0.4f, reach, across);
}

/// What paints the picture, layer over layer; `px` is one pixel in picture units.
class Painter {
 public:
  explicit Painter(float px) : px_(px) {}

  vec3 colour{0};

  /// The share of this pixel inside a shape of distance `d`.
  float Cover(float d) const { return std::clamp(0.5f - d / px_, 0.0f, 1.0f); }
  void Fill(float d, vec3 paint, float opacity = 1) {
    colour = glm::mix(colour, paint, Cover(d) * opacity);
  }
  /// A soft-edged fill, `blur` picture units wide.
  void Wash(float d, vec3 paint, float opacity, float blur) {
    colour = glm::mix(colour, paint, (1 - Smooth(-blur, blur, d)) * opacity);
  }

 private:
  float px_;
};

vec3 Backdrop(vec2 p, vec3 light) {
  const vec3 deep = Rgb(0x140E0B);
  // A softbox up to the left, its glow falling off into the dark.
  const float glow = 1 - Smooth(0.05f, 0.85f, glm::distance(p, vec2(0.34f, 0.7f)));
  vec3 colour = glm::mix(deep, light * 0.62f, glow * glow);
  // The ropes of a ring behind, out of focus.
  for (const float rope : {0.3f, 0.47f}) {
    const float band = 1 - Smooth(0.0f, 0.018f, std::abs(p.y - rope));
    colour = glm::mix(colour, light * 0.85f, band * 0.22f);
  }
  // A halo about the head, so the hair stands clear of the ground.
  colour += light * 0.16f * (1 - Smooth(0.12f, 0.42f, glm::distance(p, kHead + vec2(0, 0.04f))));
  // And the corners darker.
  colour *= 1 - 0.45f * Smooth(0.45f, 0.8f, glm::distance(p, vec2(0.5f)));
  return colour;
}

/// The hair over the head, as a distance; the hairline differs by style.
float HairCap(const Look& look, vec2 p) {
  const float side = std::abs(p.x - kHead.x);
  switch (look.hairStyle) {
    case Hair::Crop:
    case Hair::Shaved: {
      const float cap = HeadShape(p, 0.012f);
      const float line = (kHead.y + 0.07f - 0.09f * Smooth(0.09f, 0.15f, side)) - p.y;
      return std::max(cap, line);
    }
    case Hair::Swept: {
      // Raised over the brow and swept to the left.
      const float volume = Ellipse(p, kHead + vec2(-0.01f, 0.065f), {0.168f, 0.16f});
      const float cap = std::min(HeadShape(p, 0.014f), volume);
      const float line =
          kHead.y + 0.075f - 0.07f * (p.x - kHead.x) / 0.15f - 0.08f * Smooth(0.1f, 0.15f, side);
      return std::max(cap, line - p.y);
    }
    case Hair::Curls: {
      const vec2 d = p - (kHead + vec2(0, 0.05f));
      const float angle = std::atan2(d.y, d.x);
      const float bumps = 0.011f * std::sin(angle * 13);
      const float volume = Ellipse(p, kHead + vec2(0, 0.06f), {0.182f, 0.175f}) + bumps;
      const float line = (kHead.y + 0.075f - 0.085f * Smooth(0.09f, 0.15f, side)) - p.y;
      return std::max(std::min(volume, HeadShape(p, 0.02f)), line);
    }
    case Hair::Ponytail: {
      const float cap = HeadShape(p, 0.01f);
      const float line = (kHead.y + 0.085f - 0.08f * Smooth(0.08f, 0.15f, side)) - p.y;
      return std::max(cap, line);
    }
    case Hair::Long: {
      // Parted in the middle, falling in curtains beside the face.
      const float cap = HeadShape(p, 0.018f);
      const float part = kHead.y + 0.11f - 0.05f * Smooth(0.0f, 0.1f, side);
      const float curtain = 0.118f - side;  // inside this, the face shows
      const float line = std::min(part - p.y, curtain);
      const float sides = RoundBox(p, {kHead.x, 0.44f}, {0.175f, 0.1f}, 0.06f);
      return std::min(std::max(cap, line), std::max(sides, curtain));
    }
  }
  return 1;
}

/// Hair that hangs behind the head and shoulders.
float HairBehind(const Look& look, vec2 p) {
  switch (look.hairStyle) {
    case Hair::Long:
      return std::min(RoundBox(p, {kHead.x, 0.42f}, {0.2f, 0.22f}, 0.12f),
                      Ellipse(p, kHead + vec2(0, 0.03f), {0.19f, 0.21f}));
    case Hair::Ponytail:  // high on the crown, swinging out to the right
      return SmoothUnion(Ellipse(p, {0.655f, 0.67f}, {0.06f, 0.1f}),
                         Ellipse(p, {0.6f, 0.76f}, {0.05f, 0.04f}), 0.03f);
    default:
      return 1;
  }
}

void PaintTop(Painter& paint, const Look& look, vec2 p) {
  const float body = Shoulders(p + kBodyRaise);
  const vec3 cloth = look.top * Lit(p, {0.5f, 0.15f}, 0.45f);
  const vec3 fold = look.top * 0.62f;
  switch (look.topStyle) {
    case Top::Tracksuit: {
      paint.Fill(body, cloth);
      // Two stripes down each sleeve.
      for (const float s : {-1.0f, 1.0f}) {
        for (const float off : {0.0f, 0.028f}) {
          const vec2 a{0.5f + s * (0.27f + off), 0.2f - off * 0.4f};
          const vec2 b{0.5f + s * (0.35f + off), -0.02f};
          paint.Fill(std::max(Segment(p, a, b, 0.007f), body),
                     look.trim * Lit(p, {0.5f, 0.15f}, 0.45f));
        }
      }
      // The stand-up collar and the zip.
      paint.Fill(RoundBox(p, {0.5f, 0.225f}, {0.1f, 0.035f}, 0.03f), look.top * 0.8f);
      paint.Fill(Segment(p, {0.5f, -0.02f}, {0.5f, 0.25f}, 0.0045f), look.trim * 0.9f);
      paint.Fill(RoundBox(p, {0.5f, 0.175f}, {0.007f, 0.014f}, 0.004f), look.trim);
      break;
    }
    case Top::Tank: {
      // Bare shoulders; the vest's body with a scooped neck, held up by straps.
      paint.Fill(body, look.skin * Lit(p, {0.5f, 0.15f}, 0.45f));
      paint.Wash(std::max(Ellipse(p, {0.5f, 0.24f}, {0.14f, 0.05f}), body), look.skin * 0.7f, 0.35f,
                 0.04f);
      const float vest = std::max(
          {body, std::abs(p.x - 0.5f) - 0.2f, -Ellipse(p, {0.5f, 0.2f}, {0.095f, 0.085f})});
      paint.Fill(vest, cloth);
      for (const float s : {-1.0f, 1.0f}) {
        paint.Fill(
            std::max(Segment(p, {0.5f + s * 0.16f, 0.1f}, {0.5f + s * 0.13f, 0.23f}, 0.028f), body),
            cloth);
        paint.Fill(
            std::max(Segment(p, {0.5f + s * 0.135f, 0.1f}, {0.5f + s * 0.1f, 0.23f}, 0.005f), body),
            look.trim * 0.85f);
      }
      break;
    }
    case Top::Hoodie: {
      paint.Fill(body, cloth);
      // The hood lies in folds behind the neck.
      paint.Fill(Ellipse(p, {0.5f, 0.235f}, {0.17f, 0.075f}), fold);
      paint.Fill(Ellipse(p, {0.5f, 0.225f}, {0.15f, 0.055f}), look.top * 0.85f);
      break;
    }
  }
}

void PaintHoodieFront(Painter& paint, const Look& look, vec2 p) {
  // The opening under the chin and its drawstrings.
  paint.Fill(std::max(Ellipse(p, {0.5f, 0.2f}, {0.085f, 0.06f}), -(p.y - 0.19f)), look.top * 0.7f);
  for (const float s : {-1.0f, 1.0f}) {
    paint.Fill(Segment(p, {0.5f + s * 0.05f, 0.19f}, {0.5f + s * 0.058f, 0.07f}, 0.0055f),
               look.trim);
    paint.Fill(Ellipse(p, {0.5f + s * 0.058f, 0.066f}, {0.009f, 0.013f}), look.trim * 0.9f);
  }
  // The pocket's seam.
  paint.Fill(std::abs(RoundBox(p, {0.5f, -0.04f}, {0.16f, 0.06f}, 0.04f)) - 0.003f,
             look.top * 0.72f);
}

void PaintFace(Painter& paint, const Look& look, vec2 p) {
  const vec3 skin = look.skin;
  const vec3 shade = skin * vec3(0.72f, 0.62f, 0.6f);
  const vec3 ink = glm::mix(Rgb(0x1A110D), look.hair, 0.15f);
  // Brows, in the hair's colour though a little darker, so fair hair still draws them.
  const vec3 brow = glm::mix(look.hair * 0.7f, ink, 0.35f);
  for (const float s : {-1.0f, 1.0f}) {
    const vec2 inner{0.5f + s * 0.035f, 0.634f}, top{0.5f + s * 0.063f, 0.643f},
        outer{0.5f + s * 0.092f, 0.632f};
    paint.Fill(std::min(Segment(p, inner, top, 0.0085f), Segment(p, top, outer, 0.0075f)), brow);
    // Eyes: dark, with a catch of light, under a lid's shadow.
    const vec2 eye{0.5f + s * 0.064f, 0.592f};
    paint.Wash(Ellipse(p, eye + vec2(0, 0.008f), {0.03f, 0.018f}), shade, 0.35f, 0.012f);
    paint.Fill(Ellipse(p, eye, {0.0155f, 0.019f}), ink);
    paint.Fill(Ellipse(p, eye + vec2(0.005f, 0.007f), {0.005f, 0.005f}), vec3(0.97f));
    // A warm flush on the cheeks.
    paint.Wash(Ellipse(p, {0.5f + s * 0.088f, 0.525f}, {0.03f, 0.022f}), Rgb(0xE0675A), 0.14f,
               0.02f);
  }
  // The nose: a shade down its far side and a soft shadow under it.
  paint.Wash(Segment(p, {0.512f, 0.585f}, {0.518f, 0.53f}, 0.006f), shade, 0.45f, 0.01f);
  paint.Wash(Ellipse(p, {0.505f, 0.518f}, {0.026f, 0.009f}), shade, 0.65f, 0.006f);
  paint.Wash(Ellipse(p, {0.497f, 0.535f}, {0.008f, 0.01f}), glm::min(skin * 1.12f, vec3(1)), 0.4f,
             0.008f);
  // A broad smile: the grin's shape, teeth along its top, a lip shade beneath.
  const vec2 mouth{0.5f, 0.483f};
  const float grin = std::max(Ellipse(p, mouth, {0.043f, 0.028f}), p.y - mouth.y);
  paint.Wash(Ellipse(p, mouth - vec2(0, 0.034f), {0.03f, 0.008f}), shade, 0.35f, 0.008f);
  const vec3 lips = glm::mix(Rgb(0x5A1E1A), skin * 0.5f, 0.3f);
  paint.Fill(grin - 0.0035f, lips);
  paint.Fill(std::max(grin, mouth.y - 0.012f - p.y), Rgb(0xF4EEE6));
}

void PaintBeard(Painter& paint, const Look& look, vec2 p) {
  // Short, thicker at the chin and thinning up the cheeks.
  const float jaw = std::max(HeadShape(p), p.y - 0.545f);
  const float clear = Ellipse(p, {0.5f, 0.475f}, {0.05f, 0.034f});
  const float thick = 0.35f + 0.35f * Smooth(0.53f, 0.42f, p.y);
  paint.Fill(std::max(jaw, -clear), look.hair * 0.9f, thick);
  // The moustache over the grin.
  paint.Fill(Ellipse(p, {0.5f, 0.5f}, {0.05f, 0.011f}), look.hair * 0.85f, 0.85f);
}

void PaintHeadwear(Painter& paint, const Look& look, vec2 p) {
  const vec3 lit = look.headwearColour * Lit(p, kHead, 0.2f);
  switch (look.headwear) {
    case Headwear::None:
      break;
    case Headwear::Headband: {
      const float band =
          std::max(HeadShape(p, 0.014f), std::abs(p.y - (kHead.y + 0.092f)) - 0.019f);
      paint.Fill(band, lit);
      paint.Fill(std::max(band, std::abs(p.y - (kHead.y + 0.092f)) - 0.004f), look.top, 0.9f);
      break;
    }
    case Headwear::Cap: {
      const float crown =
          std::max(Ellipse(p, kHead + vec2(0, 0.055f), {0.168f, 0.16f}), kHead.y + 0.085f - p.y);
      paint.Fill(crown, lit);
      // Its button and seam, and the brim towards us, a shade lighter on top.
      paint.Fill(Segment(p, kHead + vec2(0, 0.1f), kHead + vec2(0, 0.21f), 0.003f),
                 look.headwearColour * 0.6f);
      paint.Fill(Ellipse(p, {0.5f, kHead.y + 0.16f}, {0.05f, 0.045f}) + 0.01f,
                 look.top * 0.95f);  // the badge, in the tracksuit's colour
      const float brim = Ellipse(p, kHead + vec2(0.0f, 0.083f), {0.178f, 0.03f});
      paint.Fill(brim, look.headwearColour * 1.3f + vec3(0.04f));
      paint.Wash(Ellipse(p, kHead + vec2(0, 0.058f), {0.15f, 0.02f}), look.skin * 0.45f, 0.45f,
                 0.015f);  // its shadow over the brow
      break;
    }
  }
}

vec3 PortraitAt(const Look& look, vec2 p, float px) {
  Painter paint(px);
  paint.colour = Backdrop(p, look.backdrop);
  const vec3 rim = look.backdrop * 1.15f;

  const vec2 body = p - kBodyRaise;
  paint.Fill(HairBehind(look, p), look.hair * 0.78f);
  PaintTop(paint, look, body);

  // The neck, shadowed under the jaw.
  const float neck = Neck(p);
  vec3 neckColour = look.skin * Lit(p, {0.5f, 0.33f}, 0.1f) * 0.9f;
  neckColour *= 1 - 0.3f * Smooth(0.36f, 0.45f, p.y);
  paint.Fill(neck, neckColour);
  if (look.topStyle == Top::Hoodie) PaintHoodieFront(paint, look, body);
  if (look.topStyle == Top::Tracksuit) {
    // The collar stands in front of the neck's foot.
    paint.Fill(std::max(RoundBox(body, {0.5f, 0.225f}, {0.1f, 0.035f}, 0.03f),
                        -Ellipse(body, {0.5f, 0.26f}, {0.07f, 0.03f})),
               look.top * 0.82f);
    paint.Fill(Segment(body, {0.5f, 0.19f}, {0.5f, 0.256f}, 0.0045f), look.trim * 0.9f);
  }

  // Ears, then the head, shaded away from the light and darker at its rim.
  for (const float s : {-1.0f, 1.0f}) {
    const vec2 ear{0.5f + s * 0.147f, 0.56f};
    paint.Fill(Ellipse(p, ear, {0.028f, 0.042f}), look.skin * (s < 0 ? 0.95f : 0.78f));
    paint.Wash(Ellipse(p, ear, {0.012f, 0.022f}), look.skin * 0.62f, 0.5f, 0.008f);
  }
  const float head = HeadShape(p);
  vec3 face = look.skin * Lit(p, kHead, 0.16f);
  face *= 1 - 0.18f * Smooth(-0.035f, 0.0f, head);
  paint.Fill(head, face);
  PaintFace(paint, look, p);
  if (look.beard) PaintBeard(paint, look, p);

  // Hair over the head: lit towards the light, with a sheen across the crown.
  const float cap = HairCap(look, p);
  vec3 hair = look.hair * (0.85f + 0.25f * (1 - Smooth(-0.1f, 0.15f, p.x - 0.45f)));
  if (look.hairStyle == Hair::Shaved) hair = glm::mix(look.skin * 0.9f, look.hair, 0.45f);
  hair += vec3(0.1f) * (1 - Smooth(0.0f, 0.05f, std::abs(glm::distance(p, kHead) - 0.16f))) *
          Smooth(0.66f, 0.72f, p.y) * (look.hairStyle == Hair::Shaved ? 0.3f : 1.0f);
  paint.Fill(cap, hair);
  // A touch of the backdrop's light round the head's left edge.
  const float figure = std::min(HeadShape(p), cap);
  paint.Wash(std::max(figure, -(figure + 0.006f)) + std::max(0.0f, p.x - 0.4f) * 0.5f, rim, 0.3f,
             0.004f);
  PaintHeadwear(paint, look, p);
  return paint.colour;
}

/// The unnamed card: a figure in shadow against the same warm light.
vec3 UnnamedAt(vec2 p, float px) {
  Painter paint(px);
  const vec3 light = Rgb(0x9A7458);
  paint.colour = Backdrop(p, light);
  const vec3 figure = Rgb(0x2A2220);
  const float body = std::min({Shoulders(p), Neck(p), HeadShape(p, 0.01f),
                               Ellipse(p, kHead + vec2(0, 0.05f), {0.165f, 0.16f})});
  paint.Fill(body, figure * Lit(p, kHead, 0.3f));
  paint.Wash(std::max(body, -(body + 0.01f)) + std::max(0.0f, p.x - 0.42f), light * 1.3f, 0.5f,
             0.005f);
  return paint.colour;
}

std::uint32_t Pack(vec3 c) {
  const auto byte = [](float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | 0xFF;
}

template <typename At>
std::unique_ptr<engine::Texture> Paint(int size, At at) {
  auto texture = std::make_unique<engine::Texture>(size, size);
  const float px = 1.0f / static_cast<float>(size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const vec2 p{(static_cast<float>(x) + 0.5f) * px, 1 - (static_cast<float>(y) + 0.5f) * px};
      texture->SetPixel(x, y, Pack(at(p, px)));
    }
  }
  texture->filter = engine::TextureFilter::Trilinear;
  return texture;
}

// The colours a profile's picture stands on, and the figure's shapes, one of each per number.
constexpr std::array<std::uint32_t, 8> kAvatarGrounds{0xC0552F, 0x2F6F78, 0x7A3B63, 0xB88A2E,
                                                      0x3F5C8C, 0x5E7A3A, 0x9C3A3A, 0x6A5648};

vec3 AvatarAt(int index, vec2 p, float px) {
  Painter paint(px);
  const vec3 ground = Rgb(kAvatarGrounds[static_cast<std::size_t>(index) % kAvatarGrounds.size()]);
  paint.colour =
      glm::mix(ground * 1.18f, ground * 0.7f, Smooth(0.0f, 1.2f, 1.1f - p.y + p.x * 0.3f));
  const vec3 figure = Rgb(0xF6EEE4);
  const vec2 head{0.5f, 0.58f};
  float shape = std::min({RoundBox(p, {0.5f, -0.04f}, {0.34f, 0.24f}, 0.2f),
                          RoundBox(p, {0.5f, 0.32f}, {0.06f, 0.1f}, 0.04f),
                          Ellipse(p, head, {0.15f, 0.18f})});
  // Cut apart from the shoulders by a thin line of the ground, so the head reads.
  const float collar = std::abs(Ellipse(p, {0.5f, 0.22f}, {0.13f, 0.07f})) - 0.012f;
  switch ((index / static_cast<int>(kAvatarGrounds.size()) + index) % 4) {
    case 0:  // short hair, nothing else
      break;
    case 1:  // a ponytail swinging out
      shape = std::min(shape, Ellipse(p, {0.68f, 0.66f}, {0.06f, 0.1f}));
      break;
    case 2:  // a cap and its brim
      shape = std::min(shape, Ellipse(p, head + vec2(0.06f, 0.07f), {0.19f, 0.03f}));
      break;
    case 3:  // a bun on top
      shape = std::min(shape, Ellipse(p, head + vec2(0, 0.2f), {0.07f, 0.06f}));
      break;
  }
  paint.Fill(shape, figure);
  paint.Fill(std::max(collar, p.y - 0.27f), ground * 0.9f);
  return paint.colour;
}

}  // namespace

const Look* TrainerLook(std::string_view name) {
  for (const auto& trainer : kTrainers) {
    if (name == trainer.name) return &trainer.look;
  }
  return nullptr;
}

std::unique_ptr<engine::Texture> PaintPortrait(const Look* look, int size) {
  auto texture = look ? Paint(size, [look](vec2 p, float px) { return PortraitAt(*look, p, px); })
                      : Paint(size, UnnamedAt);
  texture->name = "TrainerPortrait";
  return texture;
}

engine::Ref<engine::Texture> TrainerPortrait(std::string_view name) {
  static engine::Static<std::map<const Look*, engine::Ref<engine::Texture>>> made;
  auto& cache = *made;
  const Look* look = TrainerLook(name);
  if (auto found = cache.find(look); found != cache.end() && found->second) return found->second;
  auto owned = engine::World::Current().Own(PaintPortrait(look, kPortraitPixels));
  cache[look] = owned;
  return owned;
}

std::unique_ptr<engine::Texture> PaintAvatar(int index, int size) {
  const int number = std::max(index, 0);
  auto texture = Paint(size, [number](vec2 p, float px) { return AvatarAt(number, p, px); });
  texture->name = "ProfileAvatar";
  return texture;
}

engine::Ref<engine::Texture> ProfileAvatar(int index) {
  static engine::Static<std::map<int, engine::Ref<engine::Texture>>> made;
  auto& cache = *made;
  if (auto found = cache.find(index); found != cache.end() && found->second) return found->second;
  auto owned = engine::World::Current().Own(PaintAvatar(index, kAvatarPixels));
  cache[index] = owned;
  return owned;
}

}  // namespace Kit
