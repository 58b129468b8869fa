// What the renderer keeps on the GPU for meshes, textures and render targets, uploaded again
// when an asset's version changes and let go once the asset is destroyed.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/object.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine {

struct GpuMesh {
  Ref<Mesh> source;
  unsigned vao = 0;
  unsigned vertexBuffer = 0;
  unsigned indexBuffer = 0;
  int indexCount = 0;
  std::uint64_t version = 0;
  int uploads = 0;  // a mesh uploaded again and again streams its buffers
};

struct GpuTexture {
  Ref<Texture> source;
  unsigned id = 0;
  std::uint64_t version = 0;
  glm::ivec2 size{0};
};

/// A multisampled colour and depth buffer, resolved into a single-sampled colour texture.
struct RenderTarget {
  glm::ivec2 size{0};
  int samples = 0;
  unsigned drawFramebuffer = 0;
  unsigned colorBuffer = 0;  // renderbuffer when multisampled
  unsigned depthBuffer = 0;
  unsigned resolveFramebuffer = 0;
  unsigned resolveTexture = 0;
  bool ownsResolveTexture = false;
};

class GpuResources {
 public:
  GpuResources();
  ~GpuResources();
  GpuResources(const GpuResources&) = delete;
  GpuResources& operator=(const GpuResources&) = delete;

  /// Binds the instance buffer to the mesh's model-matrix attributes.
  GpuMesh& MeshFor(Mesh& mesh, unsigned instanceBuffer);
  /// The GL name of a texture, uploading its pixels when they changed.
  unsigned TextureFor(Texture& texture);
  /// Texture storage for a camera to draw into; its pixels stay on the GPU.
  GpuTexture& TargetTextureFor(Texture& texture);
  /// Frees what belongs to assets that are gone.
  void Sweep();

  /// Makes `target` a `size` buffer with `samples`, resolving into `resolveTexture` (a
  /// texture this creates when zero). Does nothing when it already is.
  static void Prepare(RenderTarget& target, glm::ivec2 size, int samples, unsigned resolveTexture,
                      bool hdr);
  static void Release(RenderTarget& target);

 private:
  using MeshMap = std::unordered_map<const Mesh*, GpuMesh>;
  using TextureMap = std::unordered_map<const Texture*, GpuTexture>;
  void Upload(GpuMesh& gpu, const Mesh& mesh);
  MeshMap meshes_;
  TextureMap textures_;
  // The entries of assets that are gone, kept to hold the next ones: meshes and textures come
  // and go as a class plays, and a frame that first draws one then takes no new storage.
  std::vector<MeshMap::node_type> spareMeshes_;
  std::vector<TextureMap::node_type> spareTextures_;
};

}  // namespace engine
