/*
 * Holds the GLSL text of the render passes and turns such text into linked GL programs.
 * VertexSource and FragmentSource join shared pieces (instance matrix, surface inputs, fog,
 * clipping) with a pass's own main, and GpuProgram::Build puts the dialect's preamble in front,
 * compiles both stages and links them. Location then finds uniforms by the names written in these
 * sources, so a uniform renamed here must be renamed wherever it is set.
 */
#include "engine/render/shader_programs.h"

#include <epoxy/gl.h>

namespace engine {
namespace {

// Attributes: 0 position, 1 normal, 2 uv, 3 colour, 4 uv2, 5..8 the instance's model matrix.
// Every pass that draws meshes reads the position and the model matrix.
constexpr std::string_view kInstance = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 5) in vec4 aModel0;
layout(location = 6) in vec4 aModel1;
layout(location = 7) in vec4 aModel2;
layout(location = 8) in vec4 aModel3;
uniform mat4 uViewProjection;
mat4 Model() { return mat4(aModel0, aModel1, aModel2, aModel3); }
)";

// The inverse transpose keeps normals perpendicular under uneven scale: stretched by 2 along x,
// the normal (1, 1, 0) becomes (0.5, 1, 0). Its length is not kept, so the lit fragment shader
// normalizes it. vObject stays untransformed because the clip rectangle is given in object space.
constexpr std::string_view kMeshVertex = R"(
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aUv2;
uniform mat4 uShadowMatrix;
uniform vec4 _MainTex_ST;  // scale xy, then offset zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vUv2;
out vec3 vObject;
out vec4 vShadow;
void main() {
  mat4 model = Model();
  vec4 world = model * vec4(aPosition, 1.0);
  vWorld = world.xyz;
  vNormal = transpose(inverse(mat3(model))) * aNormal;
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vColor = aColor;
  vUv2 = aUv2;
  vObject = aPosition;
  vShadow = uShadowMatrix * world;
  gl_Position = uViewProjection * world;
}
)";

// FogFactor gives 1 for a clear view and 0 for full fog. With linear fog from 10 to 50, a point 20
// away gets (50 - 20) / 40 = 0.75. The 1e-4 prevents a division by zero when start and end are
// equal.
constexpr std::string_view kFog = R"(
uniform vec3 uCameraPosition;
uniform vec4 uFogColor;   // rgb, and 1 when fog is on
uniform vec4 uFogParams;  // mode (1 linear, 2 exponential), start, end, density
float FogFactor(vec3 world) {
  if (uFogColor.a < 0.5) return 1.0;
  float d = distance(world, uCameraPosition);
  if (uFogParams.x < 1.5) return clamp((uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
  return exp(-uFogParams.w * d);
}
)";

// What every pass that shades a surface reads: its uv and vertex colour, the material's tint and
// texture.
constexpr std::string_view kSurface = R"(
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform vec4 _Color;
uniform sampler2D _MainTex;
)";

// Shadow averages nine comparisons around the point; a point outside the map counts as lit, and
// the bias grows up to fivefold as the surface turns from the sun. A local light's window reaches
// exactly zero at its range, and the 1 added to d * d keeps it finite up close: at distance 2 with
// range 4 the falloff is 0.9375² / 5, about 0.18. A spot fades in over the first fifth between its
// cone's cosine and 1. The light arrays hold four entries, so the loop stops there even if
// uLightCount is larger.
constexpr std::string_view kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec3 vObject;
in vec4 vShadow;
uniform vec4 _Emission;
uniform float _Smoothness;
uniform vec3 uSunDirection;  // where the sun's light travels
uniform vec3 uSunColor;
uniform sampler2DShadow uShadowMap;
uniform vec3 uShadowParams;  // on, texel size, bias
uniform int uLightCount;
uniform vec4 uLightPosition[4];  // xyz, range
uniform vec4 uLightColor[4];     // rgb * intensity
uniform vec4 uLightSpot[4];      // direction, cosine of the half cone (-2 for point lights)
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;

float Shadow(vec3 normal) {
#ifdef PLAIN_LIGHTING
  return 1.0;
#else
  if (uShadowParams.x < 0.5) return 1.0;
  vec3 p = vShadow.xyz / vShadow.w;
  if (p.x < 0.0 || p.x > 1.0 || p.y < 0.0 || p.y > 1.0 || p.z > 1.0) return 1.0;
  float slope = 1.0 - clamp(dot(normal, -uSunDirection), 0.0, 1.0);
  float bias = uShadowParams.z * (1.0 + 4.0 * slope);
  float lit = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      vec2 offset = vec2(float(x), float(y)) * uShadowParams.y * 1.25;
      lit += texture(uShadowMap, vec3(p.xy + offset, p.z - bias));
    }
  }
  return lit / 9.0;
#endif
}

vec3 Light(vec3 n, vec3 v, vec3 l, vec3 radiance, vec3 albedo, float smoothness) {
  float diffuse = max(dot(n, l), 0.0);
#ifdef MATTE
  return radiance * diffuse * albedo;
#endif
  vec3 h = normalize(l + v);
  float power = exp2(10.0 * smoothness + 1.0);
  float specular = pow(max(dot(n, h), 0.0), power) * (power + 8.0) / 25.0 * smoothness * 0.25;
  return radiance * diffuse * (albedo + vec3(specular));
}

void main() {
  vec4 base = _Color * texture(_MainTex, vUv) * vColor;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCameraPosition - vWorld);
  float up = n.y;
  vec3 ambient = up >= 0.0 ? mix(uAmbientEquator, uAmbientSky, up)
                           : mix(uAmbientEquator, uAmbientGround, -up);
  vec3 color = ambient * base.rgb;
  color += Light(n, v, -uSunDirection, uSunColor * Shadow(n), base.rgb, _Smoothness);
#ifdef PLAIN_LIGHTING
  const int kMostLights = 1;
#else
  const int kMostLights = 4;
#endif
  for (int i = 0; i < kMostLights; ++i) {
    if (i >= uLightCount) break;
    vec3 toLight = uLightPosition[i].xyz - vWorld;
    float d = length(toLight);
    vec3 l = toLight / max(d, 1e-4);
    float window = clamp(1.0 - pow(d / uLightPosition[i].w, 4.0), 0.0, 1.0);
    float falloff = window * window / (d * d + 1.0);
    if (uLightSpot[i].w > -1.5) {
      float c = dot(-l, uLightSpot[i].xyz);
      falloff *= smoothstep(uLightSpot[i].w, mix(uLightSpot[i].w, 1.0, 0.2), c);
    }
    color += Light(n, v, l, uLightColor[i].rgb * falloff, base.rgb, _Smoothness);
  }
  color += _Emission.rgb;
  color = mix(uFogColor.rgb, color, FogFactor(vWorld));
  fragColor = vec4(color, base.a);
}
)";

// Fog blends the colour but leaves alpha alone, so a transparent surface stays as transparent in
// the distance.
constexpr std::string_view kUnlitFragment = R"(
in vec3 vWorld;
void main() {
  vec4 c = _Color * texture(_MainTex, vUv) * vColor;
  fragColor = vec4(mix(uFogColor.rgb, c.rgb, FogFactor(vWorld)), c.a);
}
)";

// Fog fades this colour to black instead of to the fog's own colour: adding black changes nothing,
// while adding the fog colour would brighten what lies behind.
constexpr std::string_view kAdditiveFragment = R"(
in vec3 vWorld;
void main() {
  vec4 c = _Color * texture(_MainTex, vUv) * vColor;
  fragColor = vec4(c.rgb * FogFactor(vWorld), c.a);
}
)";

// Points on the rectangle's border are kept. A uniform that was never set reads as zero, which
// discards everything except the object's origin, so unclipped drawing also needs a rectangle, one
// large enough to hold the whole mesh.
constexpr std::string_view kClip = R"(
uniform vec4 _ClipRect;  // xmin, ymin, xmax, ymax in object space
void Clip(vec3 p) {
  if (p.x < _ClipRect.x || p.y < _ClipRect.y || p.x > _ClipRect.z || p.y > _ClipRect.w) discard;
}
)";

constexpr std::string_view kUiFragment = R"(
in vec3 vObject;
void main() {
  Clip(vObject);
  fragColor = texture(_MainTex, vUv) * vColor * _Color;
}
)";

// The texture's red channel is read as a distance field whose outline lies at 0.5. If it changes
// by 0.1 across a pixel, w is 0.075 and the edge 0.474, so coverage rises from 0 at about 0.399 to
// 1 at about 0.549. The 1e-3 floor keeps the two limits of smoothstep apart where the texture is
// flat. The texture gives only coverage; the colour comes from the vertices and the material.
constexpr std::string_view kTextFragment = R"(
in vec3 vObject;
void main() {
  Clip(vObject);
  float w = max(fwidth(texture(_MainTex, vUv).r) * 0.75, 1e-3);
  // Every stroke is drawn a quarter of a pixel wider on each side: nothing beside a heading's, but
  // it keeps the stems of small text, near a pixel wide, whole.
  float edge = 0.5 - w * 0.35;
  // Four looks inside the pixel: a small glyph's thin strokes, a crossbar thinner than a pixel
  // among them, fall between the pixels' centres and would drop out seen from one.
  vec2 dx = dFdx(vUv) * 0.25;
  vec2 dy = dFdy(vUv) * 0.25;
  float coverage = smoothstep(edge - w, edge + w, texture(_MainTex, vUv - dx - dy).r) +
                   smoothstep(edge - w, edge + w, texture(_MainTex, vUv + dx - dy).r) +
                   smoothstep(edge - w, edge + w, texture(_MainTex, vUv - dx + dy).r) +
                   smoothstep(edge - w, edge + w, texture(_MainTex, vUv + dx + dy).r);
  float alpha = coverage * 0.25 * vColor.a * _Color.a;
  fragColor = vec4(vColor.rgb * _Color.rgb, alpha);
}
)";

// The sky: a full-view triangle at the far plane, or a mesh (a dome) when uFullView is 0.
constexpr std::string_view kSkyVertex = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform float uFullView;
out vec3 vDirection;
void main() {
  if (uFullView > 0.5) {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vDirection = far.xyz / far.w - uCameraPosition;
    gl_Position = vec4(p, 1.0, 1.0);
  } else {
    vec4 world = Model() * vec4(aPosition, 1.0);
    vDirection = world.xyz - uCameraPosition;
    gl_Position = uViewProjection * world;
  }
}
)";

// The horizon's colour gives way quickly: at d.y = 0.1 the sky is already 45 percent of the way to
// uSkyTop, and the ground falls off at a similar rate below. The power of 900 draws the sun's
// small disc and the power of 12 the wide glow around it.
constexpr std::string_view kSkyFragment = R"(
in vec3 vDirection;
out vec4 fragColor;
uniform vec3 uSkyTop;
uniform vec3 uSkyHorizon;
uniform vec3 uSkyGround;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform float uSunGlow;
void main() {
  vec3 d = normalize(vDirection);
  vec3 color = d.y >= 0.0 ? mix(uSkyHorizon, uSkyTop, 1.0 - exp(-6.0 * d.y))
                          : mix(uSkyHorizon, uSkyGround, pow(-d.y, 0.35));
  float s = max(dot(d, -uSunDirection), 0.0);
  color += uSunColor * uSunGlow * (pow(s, 900.0) * 6.0 + pow(s, 12.0) * 0.35);
  fragColor = vec4(color, 1.0);
}
)";

// Uses the same uViewProjection name as the mesh passes, but RenderShadowMap sets it to the sun's
// matrix.
constexpr std::string_view kShadowVertex = R"(
void main() { gl_Position = uViewProjection * Model() * vec4(aPosition, 1.0); }
)";

// Depth is written without the shader's help, so the shadow test reads nothing of this colour.
constexpr std::string_view kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// Needs no vertex buffer, just a draw of three vertices. IDs 0, 1 and 2 give uv (0, 0), (2, 0) and
// (0, 2), hence corners (-1, -1), (3, -1) and (-1, 3): one triangle that covers the whole view,
// with uv running from 0 to 1 inside it.
constexpr std::string_view kPresentVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr std::string_view kPresentFragment = R"(
in vec2 vUv;
out vec4 fragColor;
uniform sampler2D uImage;
void main() { fragColor = texture(uImage, vUv); }
)";

// The order of the parts matters, since GLSL wants a name declared before it is used.
std::string Joined(std::initializer_list<std::string_view> parts) {
  std::string out;
  for (auto part : parts) out += part;
  return out;
}

}  // namespace

// An object that was never built holds 0 and makes no GL call; otherwise the context that owns the
// program must be current here.
GpuProgram::~GpuProgram() {
  if (id_) glDeleteProgram(id_);
}

// Call it once per object, with the GL context current: id_ and the cached locations belong to a
// single program. `error` is written only on failure.
bool GpuProgram::Build(platform::GlDialect dialect, std::string_view vertex,
                       std::string_view fragment, std::string& error) {
  const std::string preamble = platform::ShaderPreamble(dialect);
  auto compile = [&](GLenum type, std::string_view body) -> GLuint {
    // The preamble goes ahead even of the #define lines some fragment sources begin with, because
    // GLSL accepts a #version line only at the top.
    const std::string source = preamble + std::string(body);
    const char* text = source.c_str();
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      // A longer log is cut to fit; the zeroed buffer reads as an empty text if the driver writes
      // nothing.
      char log[2048] = {};
      glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
      error = std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
              " shader does not compile: " + log;
      glDeleteShader(shader);
      return 0;
    }
    return shader;
  };
  GLuint vs = compile(GL_VERTEX_SHADER, vertex);
  if (!vs) return false;
  GLuint fs = compile(GL_FRAGMENT_SHADER, fragment);
  if (!fs) {
    // The vertex shader has compiled by now and is not attached to a program, so it must be freed
    // here.
    glDeleteShader(vs);
    return false;
  }
  id_ = glCreateProgram();
  glAttachShader(id_, vs);
  glAttachShader(id_, fs);
  glLinkProgram(id_);
  // Deleting an attached shader only marks it; GL frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id_, sizeof(log), nullptr, log);
    error = std::string("program does not link: ") + log;
    // id_ keeps the program that failed to link so that the destructor deletes it. Judge success
    // by the result, not by a nonzero Id().
    return false;
  }
  return true;
}

// Ask only after Build has succeeded, as locations exist only in a linked program. A result of -1
// is cached too, so an absent uniform costs one driver query, and GL ignores values set at -1.
int GpuProgram::Location(const char* uniform) {
  auto it = locations_.find(std::string_view(uniform));
  if (it != locations_.end()) return it->second;
  const int location = glGetUniformLocation(id_, uniform);
  // The key is a copy of the name, so the caller's string need not outlive the call.
  locations_.emplace(uniform, location);
  return location;
}

// The joined texts are built on the first call and live as long as the process, so the returned
// views stay valid. Lit, unlit, additive, UI and text programs all fall to the default and share
// the mesh shader.
std::string_view VertexSource(PassProgram program) {
  static const std::string mesh = Joined({kInstance, kMeshVertex});
  static const std::string sky = Joined({kInstance, kSkyVertex});
  static const std::string shadow = Joined({kInstance, kShadowVertex});
  switch (program) {
    case PassProgram::Sky:
      return sky;
    case PassProgram::ShadowDepth:
      return shadow;
    case PassProgram::Present:
      return kPresentVertex;
    default:
      return mesh;
  }
}

std::string_view FragmentSource(PassProgram program) {
  // kFog must precede kLitFragment, which calls FogFactor and also reads the uCameraPosition
  // declared there.
  static const std::string lit = Joined({kSurface, kFog, kLitFragment});
  // A software renderer runs every branch of a shader for every pixel: at the quality without
  // shadows and with one light, those branches are not compiled at all.
  static const std::string litPlain =
      Joined({"#define PLAIN_LIGHTING\n", kSurface, kFog, kLitFragment});
  // MATTE makes Light return before its specular part, which spares a normalize, an exp2 and a pow
  // per light.
  static const std::string litMatte =
      Joined({"#define PLAIN_LIGHTING\n#define MATTE\n", kSurface, kFog, kLitFragment});
  static const std::string unlit = Joined({kSurface, kFog, kUnlitFragment});
  static const std::string additive = Joined({kSurface, kFog, kAdditiveFragment});
  // UI and text take kClip in place of kFog, so fog never tints them.
  static const std::string ui = Joined({kSurface, kClip, kUiFragment});
  static const std::string text = Joined({kSurface, kClip, kTextFragment});
  switch (program) {
    case PassProgram::Lit:
      return lit;
    case PassProgram::LitPlain:
      return litPlain;
    case PassProgram::LitMatte:
      return litMatte;
    case PassProgram::Unlit:
      return unlit;
    case PassProgram::Additive:
      return additive;
    case PassProgram::UI:
      return ui;
    case PassProgram::Text:
      return text;
    case PassProgram::Sky:
      return kSkyFragment;
    case PassProgram::ShadowDepth:
      return kShadowFragment;
    default:
      return kPresentFragment;
  }
}

}  // namespace engine
