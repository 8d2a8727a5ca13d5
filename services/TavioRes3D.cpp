// 3D models and their textures, below the resources root.
#include "platform/engine/base/FileUtils.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/render/Sprite3D.h"
#include "services/TavioRes.h"

using namespace engine;

Sprite3D* TavioRes::createSprite3D(std::string name, bool raw) {
    const std::string path = respath + (raw ? "" : _resolutionFolder()) + name;
    if (!FileUtils::getInstance()->isFileExist(path)) {
        engine::log("HILANG %s", path.c_str());
        // Models write the plain setting, not the scrambled entry pictures use.
        UserDefault::getInstance()->setBoolForKey("assetLoaded", false);
    }
    return Sprite3D::create(path);
}

void TavioRes::initSprite3D(Sprite3D* model, std::string name, bool) {
    if (model) model->initWithFile(respath + name);
}

void TavioRes::setSprite3DTexture(Sprite3D* model, std::string name) {
    if (model) model->setTexture(respath + name);
}

void TavioRes::setMeshTexture(Mesh* mesh, std::string name) {
    if (mesh) mesh->setTexture(respath + name);
}
