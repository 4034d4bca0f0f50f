/*
 * Keeps one process-wide list of live renderers: the constructor appends the object, the
 * destructor erases it, and All hands the list out by reference, still in creation order.
 */
#include "platform/render/MeshRenderer.h"

#include <algorithm>

namespace orvo {

namespace {
std::vector<MeshRenderer*>& Registry() {
    static std::vector<MeshRenderer*> renderers = [] {
        std::vector<MeshRenderer*> v;
        v.reserve(4096);
        return v;
    }();
    return renderers;
}
}  // namespace

MeshRenderer::MeshRenderer(PrimitiveMesh m, Color c) : mesh(m), materials{Material{c}} {
    Registry().push_back(this);
}

MeshRenderer::~MeshRenderer() {
    std::erase(Registry(), this);
}

const std::vector<MeshRenderer*>& MeshRenderer::All() {
    return Registry();
}

}  // namespace orvo
