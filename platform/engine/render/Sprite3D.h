#pragma once
// 3D models as far as this system needs them: a node made from a model file
// (it must exist; its geometry is not read), re-initialised from another, and
// given a texture. Nothing is drawn.
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/render/Texture2D.h"
#include "platform/engine/scene/Node.h"

namespace engine {

class Mesh : public Ref {
public:
    static Mesh* create(const std::string& name);
    void setTexture(Texture2D* texture) { _texture = texture; }
    // From the texture cache; a missing file leaves the texture unchanged.
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const { return _texture.get(); }
    const std::string& getName() const { return _name; }

protected:
    Mesh() = default;
    std::string _name;
    RefPtr<Texture2D> _texture;
};

class Sprite3D : public Node {
public:
    // Null when no file exists at the path.
    static Sprite3D* create(const std::string& modelPath);
    // On failure the old model stays and the answer is false.
    virtual bool initWithFile(const std::string& modelPath);

    // Every mesh gets the texture.
    void setTexture(Texture2D* texture);
    void setTexture(const std::string& filename);
    Texture2D* getTexture() const;

    const std::string& getModelPath() const { return _modelPath; }
    Mesh* getMesh() const { return _meshes.empty() ? nullptr : _meshes.front().get(); }
    size_t getMeshCount() const { return _meshes.size(); }
    Mesh* getMeshByIndex(size_t index) const { return index < _meshes.size() ? _meshes[index].get() : nullptr; }

protected:
    Sprite3D() = default;
    std::string _modelPath;
    std::vector<RefPtr<Mesh>> _meshes;
};

}  // namespace engine
