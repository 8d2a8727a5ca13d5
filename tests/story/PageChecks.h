#pragma once
// Checks the story pages' tests share beyond the rest pose: the mirror and
// the sheet frame of each part, the page's picture parts, and the page turn
// or fade that a page leaves by.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/Layer.h"
#include "platform/engine/scene/Transition.h"

namespace pagecheck {

struct SheetPose {
    bool flippedX;
    engine::Rect frame;
    engine::Color3B colour;
};

// The sentences' font, so that their labels carry their texts.
inline void copySentenceFont(const std::string& assets) {
    const std::filesystem::path to = assets + "fonts/gothicB.ttf";
    std::error_code ignored;
    std::filesystem::create_directories(to.parent_path(), ignored);
    std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", to,
                               std::filesystem::copy_options::overwrite_existing, ignored);
    ASSERT_TRUE(std::filesystem::exists(to)) << "fonts-dejavu-core is needed";
}

// The page's picture parts: its sprite children (the text panel included).
inline std::vector<engine::Sprite*> parts(engine::Layer* page) {
    std::vector<engine::Sprite*> out;
    for (engine::Node* child : page->getChildren())
        if (auto* s = dynamic_cast<engine::Sprite*>(child)) out.push_back(s);
    return out;
}

inline std::vector<SheetPose> sheetPoses(const std::vector<engine::Sprite*>& sprites) {
    std::vector<SheetPose> out;
    for (engine::Sprite* s : sprites) out.push_back({s->isFlippedX(), s->getTextureRect(), s->getColor()});
    return out;
}

inline void expectSameSheetPoses(const std::vector<engine::Sprite*>& sprites, const std::vector<SheetPose>& rest) {
    ASSERT_EQ(sprites.size(), rest.size());
    const std::vector<SheetPose> now = sheetPoses(sprites);
    for (size_t i = 0; i < now.size(); ++i) {
        EXPECT_EQ(now[i].flippedX, rest[i].flippedX) << "part " << i;
        EXPECT_EQ(now[i].frame.origin, rest[i].frame.origin) << "part " << i;
        EXPECT_EQ(now[i].frame.size, rest[i].frame.size) << "part " << i;
        EXPECT_TRUE(now[i].colour.r == rest[i].colour.r && now[i].colour.g == rest[i].colour.g &&
                    now[i].colour.b == rest[i].colour.b)
            << "part " << i;
    }
}

inline std::vector<engine::ParticleSystem*> particleSystems(engine::Layer* page) {
    std::vector<engine::ParticleSystem*> out;
    for (engine::Node* child : page->getChildren())
        if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) out.push_back(p);
    return out;
}

// The transition that is running, of that kind and direction, 1.0 s long,
// bringing in a scene whose screen is a T.
template <class T>
void expectLeavingTo(engine::TransitionScene::Kind kind, bool backwards) {
    engine::TransitionScene* t = engine::Director::getInstance()->getRunningTransition();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getKind(), kind);
    if (kind == engine::TransitionScene::Kind::PAGE_TURN) {
        EXPECT_EQ(t->isBackwards(), backwards);
    }
    EXPECT_FLOAT_EQ(t->getDuration(), 1.0f);
    ASSERT_NE(t->getInScene(), nullptr);
    EXPECT_NE(dynamic_cast<T*>(t->getInScene()->getChildByTag(1)), nullptr);
}

}  // namespace pagecheck
