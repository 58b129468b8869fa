/*
 * Keeps the GL copies of meshes and textures and builds the framebuffers that cameras draw into.
 * MeshFor and TextureFor look an asset up by address, check through a stored reference that it is
 * still the same object, and upload again only when its version has changed. TargetTextureFor
 * shares the texture table but allocates storage to be drawn into instead of sending pixels. Sweep
 * frees the entries of destroyed assets and returns their nodes to the spares that EntryFor draws
 * on. Everything here calls GL, so a context must be current, in the destructor too.
 */
#include "engine/render/gpu_resources.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include <epoxy/gl.h>

namespace engine {
namespace {

// Upload's packing and its sizes table must add up to this: 3 + 3 + 2 + 4 + 4 = 16 floats, a
// stride of 64 bytes.
constexpr int kVertexFloats = 16;  // position 3, normal 3, uv 2, colour 4, uv2 4

// The names in gpu stay as they were after deletion, so a caller that keeps the entry must reset
// it.
void FreeMesh(GpuMesh& gpu) {
  glDeleteVertexArrays(1, &gpu.vao);
  glDeleteBuffers(1, &gpu.vertexBuffer);
  glDeleteBuffers(1, &gpu.indexBuffer);
}

struct TextureLayout {
  GLint internalFormat;
  GLenum format;
  GLenum type;
};

TextureLayout LayoutOf(TextureFormat format) {
  switch (format) {
    case TextureFormat::RGBA8Linear:
      return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
    case TextureFormat::R8:
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case TextureFormat::RGBA16F:
      return {GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT};
    case TextureFormat::Depth24:
      return {GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT};
    // The remaining formats are stored as sRGB, so GL turns their colours linear when they are
    // sampled.
    default:
      return {GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE};
  }
}

// Acts on the texture bound to GL_TEXTURE_2D. The mipmap filters are set only when levels exist,
// since a texture without them is incomplete under such a filter and cannot be sampled properly.
void ApplySampling(const Texture& texture, bool mipmapped) {
  const GLint wrap = texture.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  GLint minFilter = GL_LINEAR;
  GLint magFilter = GL_LINEAR;
  if (texture.filter == TextureFilter::Nearest) minFilter = magFilter = GL_NEAREST;
  if (texture.filter == TextureFilter::Trilinear && mipmapped) minFilter = GL_LINEAR_MIPMAP_LINEAR;
  if (texture.filter == TextureFilter::Linear && mipmapped) minFilter = GL_LINEAR_MIPMAP_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
}

// Room for the meshes and textures of a room, its panels and its cues (a class draws some
// hundreds), so that the lookups take no storage while a class plays: a pooled cue's bursts are
// first drawn at its first hit, which may come long after the pool grew.
constexpr std::size_t kExpectedMeshes = 1024;
constexpr std::size_t kExpectedTextures = 256;

/// Makes `count` entries up front and keeps them as spares for the assets to come.
template <typename Map>
void KeepRoom(Map& map, std::vector<typename Map::node_type>& spares, std::size_t count) {
  map.reserve(count);
  spares.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Each round inserts an entry under the null key and takes its node out again, which frees the
    // key for the next round and leaves the map empty at the end.
    spares.push_back(map.extract(map.try_emplace(nullptr).first));
  }
}

/// The entry of `key`, made from a spare one where there is one.
template <typename Map>
typename Map::mapped_type& EntryFor(Map& map, std::vector<typename Map::node_type>& spares,
                                    typename Map::key_type key) {
  if (auto it = map.find(key); it != map.end()) return it->second;
  // Once the spares run out, the map allocates a node as usual.
  if (spares.empty()) return map[key];
  auto node = std::move(spares.back());
  spares.pop_back();
  node.key() = key;
  // The node may have served another asset, so its value is reset before it goes in. The insertion
  // cannot meet a duplicate, because the lookup above found none.
  node.mapped() = {};
  return map.insert(std::move(node)).position->second;
}

}  // namespace

GpuResources::GpuResources() {
  KeepRoom(meshes_, spareMeshes_, kExpectedMeshes);
  KeepRoom(textures_, spareTextures_, kExpectedTextures);
}

// The spares need no freeing: their values are empty or were reset by Sweep after their GL objects
// were deleted.
GpuResources::~GpuResources() {
  for (auto& [_, gpu] : meshes_) FreeMesh(gpu);
  for (auto& [_, gpu] : textures_) glDeleteTextures(1, &gpu.id);
}

// Returns the up-to-date GL mesh with its vertex array and instanceBuffer bound, which
// DrawInstances relies on when it sets the matrix pointers.
GpuMesh& GpuResources::MeshFor(Mesh& mesh, unsigned instanceBuffer) {
  auto& gpu = EntryFor(meshes_, spareMeshes_, &mesh);
  if (gpu.source.Get() != &mesh) {
    // A new mesh, or a new one where a destroyed one lived.
    if (gpu.vao) FreeMesh(gpu);
    gpu = GpuMesh{};
    gpu.source = Ref<Mesh>(mesh);
  }
  if (!gpu.vao) {
    glGenVertexArrays(1, &gpu.vao);
    glGenBuffers(1, &gpu.vertexBuffer);
    glGenBuffers(1, &gpu.indexBuffer);
  }
  if (gpu.version != mesh.Version()) Upload(gpu, mesh);
  glBindVertexArray(gpu.vao);
  // Upload leaves the mesh's own vertex buffer bound, so this must come after it.
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
  return gpu;
}

void GpuResources::Upload(GpuMesh& gpu, const Mesh& mesh) {
  const std::size_t count = mesh.positions.size();
  // Kept from one upload to the next: a canvas whose text changes uploads its mesh each frame.
  static thread_local std::vector<float> vertices;
  static thread_local std::vector<std::uint32_t> indices;
  vertices.resize(count * kVertexFloats);
  for (std::size_t i = 0; i < count; ++i) {
    float* v = &vertices[i * kVertexFloats];
    // Attribute lists may be shorter than the positions. What is missing becomes an upward normal,
    // uv 0, white and a zero second uv, so each vertex still fills its 16 floats.
    const glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec2 uv = i < mesh.uvs.size() ? mesh.uvs[i] : glm::vec2(0);
    const glm::vec4 c = i < mesh.colors.size() ? mesh.colors[i] : glm::vec4(1);
    const glm::vec4 uv2 = i < mesh.uvs2.size() ? mesh.uvs2[i] : glm::vec4(0);
    const float all[kVertexFloats] = {mesh.positions[i].x,
                                      mesh.positions[i].y,
                                      mesh.positions[i].z,
                                      n.x,
                                      n.y,
                                      n.z,
                                      uv.x,
                                      uv.y,
                                      c.r,
                                      c.g,
                                      c.b,
                                      c.a,
                                      uv2.x,
                                      uv2.y,
                                      uv2.z,
                                      uv2.w};
    std::memcpy(v, all, sizeof(all));
  }
  // Indices that point past the vertices would read outside the buffer: drop those triangles.
  indices.clear();
  indices.reserve(mesh.indices.size());
  // A trailing partial triangle is dropped as well: 7 indices give triangles at 0 and 3, and the
  // seventh is ignored.
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    if (mesh.indices[i] < count && mesh.indices[i + 1] < count && mesh.indices[i + 2] < count) {
      indices.insert(indices.end(), mesh.indices.begin() + static_cast<std::ptrdiff_t>(i),
                     mesh.indices.begin() + static_cast<std::ptrdiff_t>(i) + 3);
    }
  }
  // The first two uploads are marked static; from the third on, the mesh counts as one that keeps
  // changing.
  const GLenum usage = ++gpu.uploads > 2 ? GL_STREAM_DRAW : GL_STATIC_DRAW;
  glBindVertexArray(gpu.vao);
  glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
  // Orphaning first lets the driver hand out fresh storage instead of waiting on the last draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), nullptr,
               usage);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), usage);
  const GLsizei stride = kVertexFloats * sizeof(float);
  // Components per attribute, in the order packed above; the float offsets come out as 0, 3, 6, 8
  // and 12.
  const int sizes[] = {3, 3, 2, 4, 4};
  std::size_t offset = 0;
  for (GLuint attribute = 0; attribute < 5; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset * sizeof(float)));
    offset += sizes[attribute];
  }
  // The vertex array remembers its index buffer, so it must be bound while gpu.vao is.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), nullptr, usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
               usage);
  for (GLuint column = 0; column < 4; ++column) {
    glEnableVertexAttribArray(5 + column);
    // A divisor of 1 moves to the next matrix per instance, not per vertex. Only this is set here;
    // DrawInstances sets the pointers at each draw.
    glVertexAttribDivisor(5 + column, 1);
  }
  // Counts the indices kept, which can be fewer than mesh.indices holds.
  gpu.indexCount = static_cast<int>(indices.size());
  gpu.version = mesh.Version();
}

// Returns the GL name for the texture, uploading its pixels when they are newer than the copy. The
// upload binds to the active texture unit, so a caller must choose the unit first.
unsigned GpuResources::TextureFor(Texture& texture) {
  auto& gpu = EntryFor(textures_, spareTextures_, &texture);
  if (gpu.source.Get() != &texture) {
    if (gpu.id) glDeleteTextures(1, &gpu.id);
    gpu = GpuTexture{};
    gpu.source = Ref<Texture>(texture);
  }
  if (!gpu.id) glGenTextures(1, &gpu.id);
  const std::size_t expected =
      static_cast<std::size_t>(texture.Width()) * texture.Height() * texture.BytesPerPixel();
  // Pixels of the wrong size are not sent, since GL would read past their end; a 2 by 3 RGBA
  // texture needs 24 bytes. The version is left alone then, so the next call tries again, and the
  // name returned keeps its earlier content, if it had any.
  if (gpu.version == texture.Version() || texture.pixels.size() != expected ||
      texture.Width() <= 0 || texture.Height() <= 0) {
    return gpu.id;
  }
  const TextureLayout layout = LayoutOf(texture.Format());
  // Our pixels run from the top row; GL's from the bottom, where uv (0, 0) is.
  const std::size_t row = static_cast<std::size_t>(texture.Width()) * texture.BytesPerPixel();
  // A texture that changes while the game runs (the glyph atlas) is flipped into a list that is
  // kept, so that uploading it again takes no storage; a larger one is flipped into its own.
  constexpr std::size_t kKeptFlip = std::size_t{8} << 20;
  static thread_local std::vector<std::uint8_t> kept;
  std::vector<std::uint8_t> own;
  // The limit is 8 MiB, inclusive: 2048 by 1024 at 4 bytes a pixel still uses the kept list, while
  // 2048 by 2048 takes its own, which is freed on return.
  auto& flipped = texture.pixels.size() <= kKeptFlip ? kept : own;
  flipped.resize(texture.pixels.size());
  for (int y = 0; y < texture.Height(); ++y) {
    // With a height of 3, rows 0, 1 and 2 are filled from rows 2, 1 and 0.
    std::memcpy(&flipped[y * row], &texture.pixels[(texture.Height() - 1 - y) * row], row);
  }
  glBindTexture(GL_TEXTURE_2D, gpu.id);
  // Rows are packed without padding. A one-byte format 5 pixels wide has 5-byte rows, where GL's
  // default alignment of 4 would step by 8 and skew the image.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, texture.Width(), texture.Height(), 0,
               layout.format, layout.type, flipped.data());
  const bool mipmapped = texture.mipmaps && texture.Format() != TextureFormat::Depth24;
  if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
  ApplySampling(texture, mipmapped);
  gpu.version = texture.Version();
  gpu.size = {texture.Width(), texture.Height()};
  return gpu.id;
}

// Gives a texture storage to draw into, at least 1 by 1, and reallocates only for a new texture or
// size. Marking the version as current keeps TextureFor from writing CPU pixels over what was
// drawn.
GpuTexture& GpuResources::TargetTextureFor(Texture& texture) {
  auto& gpu = EntryFor(textures_, spareTextures_, &texture);
  if (gpu.source.Get() != &texture) {
    if (gpu.id) glDeleteTextures(1, &gpu.id);
    gpu = GpuTexture{};
    gpu.source = Ref<Texture>(texture);
  }
  const glm::ivec2 size(std::max(texture.Width(), 1), std::max(texture.Height(), 1));
  if (!gpu.id || gpu.size != size) {
    if (gpu.id) glDeleteTextures(1, &gpu.id);
    glGenTextures(1, &gpu.id);
    glBindTexture(GL_TEXTURE_2D, gpu.id);
    // Only RGBA16F keeps its format; others fall back to RGBA8, which can be a colour attachment.
    const TextureLayout layout = LayoutOf(
        texture.Format() == TextureFormat::RGBA16F ? TextureFormat::RGBA16F : TextureFormat::RGBA8);
    glTexImage2D(GL_TEXTURE_2D, 0, layout.internalFormat, size.x, size.y, 0, layout.format,
                 layout.type, nullptr);
    ApplySampling(texture, false);
    gpu.size = size;
  }
  // Drawn pixels are newer than whatever the CPU side holds.
  gpu.version = texture.Version();
  return gpu;
}

// An entry is dead when its reference no longer leads to the address it is filed under. Its GL
// objects go first, then its value is reset, so that a spare holds no names.
void GpuResources::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.Get() == it->first) {
      ++it;
      continue;
    }
    FreeMesh(it->second);
    it->second = {};
    // Taken before the extraction, which removes the node from the map and leaves its iterator
    // unfit for stepping on.
    auto next = std::next(it);
    spareMeshes_.push_back(meshes_.extract(it));
    it = next;
  }
  for (auto it = textures_.begin(); it != textures_.end();) {
    if (it->second.source.Get() == it->first) {
      ++it;
      continue;
    }
    glDeleteTextures(1, &it->second.id);
    it->second = {};
    auto next = std::next(it);
    spareTextures_.push_back(textures_.extract(it));
    it = next;
  }
}

// Gives the target a draw framebuffer of renderbuffers and a second framebuffer around the resolve
// texture. A resolveTexture of 0 asks for a texture the target owns; any other name is borrowed.
// When nothing needs rebuilding it returns without binding a framebuffer, so callers bind the one
// they want, as DrawCamera does.
void GpuResources::Prepare(RenderTarget& target, glm::ivec2 size, int samples,
                           unsigned resolveTexture, bool hdr) {
  size = glm::max(size, glm::ivec2(1));
  const bool sameTexture =
      resolveTexture == 0 ? target.ownsResolveTexture : target.resolveTexture == resolveTexture;
  if (target.drawFramebuffer && target.size == size && target.samples == samples && sameTexture) {
    return;
  }
  // Release resets the whole struct, so the size and samples must be set after it.
  Release(target);
  target.size = size;
  target.samples = samples;
  const GLenum colorFormat = hdr ? GL_RGBA16F : GL_SRGB8_ALPHA8;
  if (resolveTexture == 0) {
    glGenTextures(1, &target.resolveTexture);
    glBindTexture(GL_TEXTURE_2D, target.resolveTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(colorFormat), size.x, size.y, 0, GL_RGBA,
                 hdr ? GL_HALF_FLOAT : GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    target.ownsResolveTexture = true;
  } else {
    target.resolveTexture = resolveTexture;
  }
  glGenFramebuffers(1, &target.resolveFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.resolveFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.resolveTexture,
                         0);

  glGenFramebuffers(1, &target.drawFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.drawFramebuffer);
  glGenRenderbuffers(1, &target.colorBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, target.colorBuffer);
  // One sample or fewer becomes 0, which asks for plain storage. The depth buffer below uses the
  // same count, since a framebuffer with mixed counts is incomplete.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, colorFormat, size.x,
                                   size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                            target.colorBuffer);
  glGenRenderbuffers(1, &target.depthBuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depthBuffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, GL_DEPTH_COMPONENT24,
                                   size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                            target.depthBuffer);
}

void GpuResources::Release(RenderTarget& target) {
  if (target.drawFramebuffer) glDeleteFramebuffers(1, &target.drawFramebuffer);
  if (target.resolveFramebuffer) glDeleteFramebuffers(1, &target.resolveFramebuffer);
  if (target.colorBuffer) glDeleteRenderbuffers(1, &target.colorBuffer);
  if (target.depthBuffer) glDeleteRenderbuffers(1, &target.depthBuffer);
  // A borrowed texture belongs to someone else, such as the textures_ table, and deleting it here
  // would pull it from under its owner.
  if (target.ownsResolveTexture) glDeleteTextures(1, &target.resolveTexture);
  target = RenderTarget{};
}

}  // namespace engine
