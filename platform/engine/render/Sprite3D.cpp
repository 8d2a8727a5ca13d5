/*
 * Implements a model node whose meshes carry its texture. Loading a path builds one mesh named
 * after the resolved path, and the texture setters pass the texture on to the meshes, so the node
 * itself stores none and reads it back from the first mesh.
 */
#include "platform/engine/render/Sprite3D.h"

#include "platform/engine/base/FileUtils.h"
#include "platform/engine/render/TextureCache.h"

namespace engine {

Mesh* Mesh::create(const std::string& name) {
    auto* m = new Mesh();
    m->_name = name;
    m->autorelease();
    return m;
}

void Mesh::setTexture(const std::string& filename) {
    if (Texture2D* tex = TextureCache::getInstance()->addImage(filename)) _texture = tex;
}

Sprite3D* Sprite3D::create(const std::string& modelPath) {
    auto* s = new Sprite3D();
    if (!s->init() || !s->initWithFile(modelPath)) {
        delete s;
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool Sprite3D::initWithFile(const std::string& modelPath) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(modelPath);
    if (full.empty()) return false;
    // This reference has to be taken before the meshes are cleared, because the old first mesh may
    // be the last holder of the texture. On a first load there are no meshes, so it is null.
    RefPtr<Texture2D> keep(getTexture());  // a re-initialised model keeps its texture
    _modelPath = full;
    _meshes.clear();
    _meshes.emplace_back(Mesh::create(full));
    if (keep) _meshes.front()->setTexture(keep.get());
    return true;
}

void Sprite3D::setTexture(Texture2D* texture) {
    for (auto& m : _meshes) m->setTexture(texture);
}

void Sprite3D::setTexture(const std::string& filename) {
    if (Texture2D* tex = TextureCache::getInstance()->addImage(filename)) setTexture(tex);
}

Texture2D* Sprite3D::getTexture() const { return _meshes.empty() ? nullptr : _meshes.front()->getTexture(); }

}  // namespace engine
