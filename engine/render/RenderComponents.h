// Registers the drawing components (MeshRenderer, BlobShadow, DirectionalLight,
// RenderTarget) so content can name them.
#pragma once

namespace engine {
void registerRenderComponents();
}
