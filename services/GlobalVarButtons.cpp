// GlobalVar's button decorations: a node (or a label or picture with two
// copies) put on each of a menu-item button's three pictures.
#include "platform/engine/render/Label.h"
#include "platform/engine/render/MenuItem.h"
#include "platform/engine/render/Sprite.h"
#include "services/GlobalVar.h"

using namespace engine;

namespace {

// Decorates a button by hanging one node on each of its state images. A node can have only one
// parent, so the label and picture overloads copy the original twice and pass all three to the
// node overload, which does the parenting and placing. The original goes on the normal image, the
// copies on the selected and disabled ones. Copies are separate nodes: later changes to the
// original do not reach them.
Label* copyLabel(Label* from) {
    Label* copy = Label::createWithTTF(from->getTTFConfig(), from->getString(), from->getHorizontalAlignment(), 0);
    if (!copy) return nullptr;
    const Size dimensions = from->getDimensions();
    copy->setDimensions(dimensions.width, dimensions.height);
    copy->setVerticalAlignment(from->getVerticalAlignment());
    copy->setColor(from->getColor());
    copy->setTextColor(from->getTextColor());
    copy->setPosition(from->getPosition());
    copy->setOverflow(from->getOverflow());
    copy->setTag(from->getTag());
    return copy;
}

// Uses the same sprite frame as the original, so no picture is loaded again.
Sprite* copyPicture(Sprite* from) {
    Sprite* copy = Sprite::createWithSpriteFrame(from->getSpriteFrame());
    if (!copy) return nullptr;
    copy->setScaleX(from->getScaleX());
    copy->setScaleY(from->getScaleY());
    copy->setPosition(from->getPosition());
    copy->setColor(from->getColor());
    copy->setRotation(from->getRotation());
    copy->setLocalZOrder(from->getLocalZOrder());
    copy->setName(from->getName());
    copy->setOpacity(from->getOpacity());
    copy->setVisible(from->isVisible());
    return copy;
}

}  // namespace

void GlobalVar::addChildNodeToButton(Node* normal, Node* selected, Node* disabled, MenuItemSprite* button,
                                     bool keepPosition, float dx, float dy) {
    Node* images[] = {button->getNormalImage(), button->getSelectedImage(), button->getDisabledImage()};
    // With cascading on, a decoration takes over the tint and opacity of the image it sits on.
    for (Node* image : images)
        if (image) image->setCascadeColorEnabled(true);
    for (Node* image : images)
        if (image) image->setCascadeOpacityEnabled(true);
    const Size size = button->getContentSize();
    const Vec2 at = button->getPosition();
    // Same order as `images`: the index pairs each node with its state.
    Node* nodes[] = {normal, selected, disabled};
    for (int i = 0; i < 3; ++i) {
        // A button may lack a selected or disabled picture; that copy has no place then.
        if (!images[i] || !nodes[i]) continue;
        images[i]->addChild(nodes[i]);
        const Vec2 p = nodes[i]->getPosition();
        // The node's position was given in the button's parent space; this converts it to the
        // image's space, which starts at the lower-left corner. Button at (300, 200), size 100 x
        // 40, node at (310, 205): the result is (60, 25), still 10 right of and 5 above the
        // centre. dx and dy are not used here.
        if (keepPosition) nodes[i]->setPosition(size.width / 2 - at.x + p.x, size.height / 2 - at.y + p.y);
        else nodes[i]->setPosition(size.width / 2 + dx, size.height / 2 + dy);
    }
}

void GlobalVar::addChildNodeToButton(Label* label, MenuItemSprite* button, bool keepPosition, float dx, float dy) {
    // Both copies are made before the call moves the original, so all three enter with the same
    // position. A copy that came back null is skipped there.
    addChildNodeToButton(label, copyLabel(label), copyLabel(label), button, keepPosition, dx, dy);
}

void GlobalVar::addChildNodeToButton(Sprite* picture, MenuItemSprite* button, bool keepPosition, float dx,
                                     float dy) {
    addChildNodeToButton(picture, copyPicture(picture), copyPicture(picture), button, keepPosition, dx, dy);
}
