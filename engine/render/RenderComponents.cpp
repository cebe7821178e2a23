/*
 * Ties each drawing component's C++ type to the name content uses in its "type" field, so changing
 * a string here breaks content that names it.
 */
#include "engine/render/RenderComponents.h"

#include "engine/core/ComponentTypes.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTarget.h"

namespace engine {

void registerRenderComponents() {
    ComponentTypes::add<MeshRenderer>("MeshRenderer");
    ComponentTypes::add<BlobShadow>("BlobShadow");
    ComponentTypes::add<DirectionalLight>("DirectionalLight");
    ComponentTypes::add<RenderTarget>("RenderTarget");
}

}  // namespace engine
