// What effects draw with unless told otherwise: a soft round sprite, made in code once per
// world, and an additive material that shows it in the vertex colours.
#pragma once

#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class Component;
class MeshRenderer;
class Mesh;

/// A white disc whose alpha falls smoothly from the centre to nothing at the rim.
Ref<Texture> SoftSpriteTexture();
/// Additive, double-sided, no depth writes, with the soft sprite as "_MainTex".
Ref<Material> DefaultParticleMaterial();
/// Additive and double-sided, untextured: trails and lines.
Ref<Material> DefaultRibbonMaterial();

/// The renderer on `owner`'s object that draws `mesh`: the one there, or a new one, given the
/// mesh and, when it has none, `fallback`.
MeshRenderer& AttachRenderer(Component& owner, Ref<Mesh> mesh, Ref<Material> fallback);

}  // namespace engine
