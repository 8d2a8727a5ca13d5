/*
 * Implements the scene tree: placement, inherited colour and opacity, child ownership, and the
 * enter and exit lifecycle. Transforms are computed on demand and cached, with version counters
 * telling a node when its parent's has changed, while colour and opacity are pushed down to the
 * children as soon as they change. A parent retains its children, and they point back with a plain
 * pointer that is cleared on removal. Actions and schedules live in the director's managers, keyed
 * by node, so onEnter resumes them, onExit pauses them, and cleanup or destruction removes them.
 */
#include "platform/engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/scene/Action.h"
#include "platform/engine/scene/ActionManager.h"
#include "platform/engine/scene/Director.h"
#include "platform/engine/scene/EventDispatcher.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/Scheduler.h"

namespace engine {

namespace {
// Shared by scheduleUpdate and unscheduleUpdate; a caller's own schedule on the same node should
// use another key.
const char* const kUpdateKey = "__node_update";

// A node removed from inside its own schedule callback stays alive until the
// callback returns, as it does for actions and listeners.
std::function<void(float)> heldDuringCall(Node* node, const std::function<void(float)>& callback) {
    // An empty callback is passed on as it is; wrapped, it would look callable and throw
    // std::bad_function_call when run.
    if (!callback) return callback;
    // The node is captured as a plain pointer and retained only while the callback runs. A
    // retaining capture would let the stored schedule keep its own node alive, so the destructor
    // that unschedules it could not run.
    return [node, callback](float dt) {
        RefPtr<Node> hold(node);
        callback(dt);
    };
}
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
}  // namespace

uint64_t Node::s_globalOrderOfArrival = 0;

Node::Node() = default;

Node* Node::create() {
    Node* node = new Node();
    return autoreleasedIfInit(node, node->init());
}

bool Node::init() { return true; }

Node::~Node() {
    // Only what the base class can still touch: the derived parts are gone,
    // so actions are let go without Action::stop().
    Director* director = Director::getInstance();
    director->getActionManager()->dropAllActionsFromTarget(this);
    director->getScheduler()->unscheduleAllForTarget(this);
    director->getEventDispatcher()->removeEventListenersForTarget(this);
    // A child may outlive this node if something else retains it, so its back pointer is cleared
    // before the release. No exit or cleanup handler is called on the children here.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
}

Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }

// --- transform -------------------------------------------------------------

void Node::markTransformDirty() {
    // Only this node is flagged. Descendants are not visited; they notice the change by comparing
    // versions at their next world transform query.
    _transformDirty = true;
}

void Node::setPosition(const Vec2& position) {
    if (position == _position) return;
    _position = position;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    if (anchor == _anchorPoint) return;
    _anchorPoint = anchor;
    // The anchor in points depends on both the anchor and the content size, so both setters
    // recompute it. For size 200 x 100 and anchor (0.5, 0.5) it is (100, 50).
    _anchorPointInPoints = Vec2(_contentSize.width * anchor.x, _contentSize.height * anchor.y);
    markTransformDirty();
}

void Node::setContentSize(const Size& size) {
    if (size == _contentSize) return;
    _contentSize = size;
    _anchorPointInPoints = Vec2(size.width * _anchorPoint.x, size.height * _anchorPoint.y);
    markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
    if (scaleX == _scaleX && scaleY == _scaleY) return;
    _scaleX = scaleX;
    _scaleY = scaleY;
    markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, _scaleY); }
void Node::setScaleY(float scaleY) { setScale(_scaleX, scaleY); }

void Node::setRotation(float degrees) {
    if (degrees == _rotation) return;
    _rotation = degrees;
    markTransformDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    if (ignore == _ignoreAnchorPointForPosition) return;
    _ignoreAnchorPointForPosition = ignore;
    markTransformDirty();
}

// position * rotation (clockwise) * scale * translate(-anchor), in y-up space.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (!_transformDirty) return _transform;
    float x = _position.x;
    float y = _position.y;
    // Adding the anchor offset here cancels the one subtracted below, which puts the lower-left
    // corner at the position. With position (0, 0), no rotation, scale 1 and an anchor of (240,
    // 160) points, x becomes 240 and tx is 240 - 240 = 0.
    if (_ignoreAnchorPointForPosition) {
        x += _anchorPointInPoints.x;
        y += _anchorPointInPoints.y;
    }
    float c = 1.f, s = 0.f;
    if (_rotation != 0.f) {
        float r = _rotation * kDegToRad;
        c = std::cos(r);
        s = std::sin(r);
    }
    AffineTransform t;
    // At 90 degrees and scale 1 this gives a = 0, b = -1, c = 1, d = 0 (up to rounding), so the
    // point (1, 0) maps to (0, -1): a clockwise turn with y up.
    t.a = c * _scaleX;
    t.b = -s * _scaleX;
    t.c = s * _scaleY;
    t.d = c * _scaleY;
    const Vec2& ap = _anchorPointInPoints;
    // Chosen so that the anchor point itself lands exactly on (x, y); rotation and scale therefore
    // pivot around it.
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    _transform = t;
    _transformDirty = false;
    // Tells getNodeToWorldTransform that its cached product is out of date. The number moves only
    // on a rebuild, so repeated queries of an unchanged node stay cheap.
    ++_localVersion;
    return _transform;
}

const AffineTransform& Node::getNodeToWorldTransform() const {
    // Must come before the version checks, because this call may rebuild the local transform and
    // raise _localVersion.
    const AffineTransform& local = getNodeToParentTransform();
    if (!_parent) {
        if (_worldBuiltFromLocal != _localVersion || _worldBuiltParent != nullptr) {
            _worldTransform = local;
            _worldBuiltFromLocal = _localVersion;
            _worldBuiltParent = nullptr;
            ++_worldVersion;
        }
        return _worldTransform;
    }
    // Recurses up to the root, so a change in any ancestor is found. The parent has to be brought
    // up to date before its _worldVersion is compared below.
    const AffineTransform& parentWorld = _parent->getNodeToWorldTransform();
    // The parent pointer is compared as well as the version, since two different parents can have
    // the same version number. If all three match, the cached matrix is returned and _worldVersion
    // stays put, which spares the children a rebuild too.
    if (_worldBuiltFromLocal != _localVersion || _worldBuiltParent != _parent ||
        _worldBuiltFromParent != _parent->_worldVersion) {
        _worldTransform = parentWorld.concat(local);
        _worldBuiltFromLocal = _localVersion;
        _worldBuiltParent = _parent;
        _worldBuiltFromParent = _parent->_worldVersion;
        ++_worldVersion;
    }
    return _worldTransform;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return getNodeToWorldTransform().apply(nodePoint);
}

// The box is in the parent's space. All four corners are checked because rotation or negative
// scale can make any of them the extreme one: a 100 x 50 node turned by 90 degrees gives a box 50
// wide and 100 high.
Rect Node::getBoundingBox() const {
    const AffineTransform& t = getNodeToParentTransform();
    const float w = _contentSize.width, h = _contentSize.height;
    const Vec2 corners[4] = {t.apply({0.f, 0.f}), t.apply({w, 0.f}), t.apply({0.f, h}), t.apply({w, h})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

// --- appearance --------------------------------------------------------------

void Node::setVisible(bool visible) { _visible = visible; }

void Node::setOpacity(uint8_t opacity) {
    _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The product is computed as int and truncated: 200 under a parent at 128 gives 25600 / 255 =
    // 100. The node's own value stays in _realOpacity, so repeated fades of the parent do not wear
    // it down.
    _displayedOpacity = static_cast<uint8_t>(_realOpacity * parentOpacity / 255);
    // Without cascading the walk stops here, and the whole subtree below keeps the values it has.
    if (!_cascadeOpacityEnabled) return;
    for (Node* child : _children) child->updateDisplayedOpacity(_displayedOpacity);
}

void Node::updateCascadeOpacity() {
    // 255 is the neutral factor, used for a root or under a parent that does not cascade.
    uint8_t parentOpacity = 255;
    if (_parent && _parent->isCascadeOpacityEnabled()) parentOpacity = _parent->getDisplayedOpacity();
    updateDisplayedOpacity(parentOpacity);
}

void Node::disableCascadeOpacity() {
    _displayedOpacity = _realOpacity;
    // Passing 255 takes this node's share out of the children; those that cascade themselves carry
    // the update further down.
    for (Node* child : _children) child->updateDisplayedOpacity(255);
}

void Node::setCascadeOpacityEnabled(bool enabled) {
    if (_cascadeOpacityEnabled == enabled) return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        disableCascadeOpacity();
    }
}

void Node::setColor(const Color3B& color) {
    _realColor = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor) {
    // Each channel is scaled separately, as for opacity: red 100 under a parent red of 51 shows as
    // 5100 / 255 = 20. White leaves the colour unchanged.
    _displayedColor.r = static_cast<uint8_t>(_realColor.r * parentColor.r / 255);
    _displayedColor.g = static_cast<uint8_t>(_realColor.g * parentColor.g / 255);
    _displayedColor.b = static_cast<uint8_t>(_realColor.b * parentColor.b / 255);
    if (!_cascadeColorEnabled) return;
    for (Node* child : _children) child->updateDisplayedColor(_displayedColor);
}

void Node::updateCascadeColor() {
    Color3B parentColor = Color3B::WHITE;
    if (_parent && _parent->isCascadeColorEnabled()) parentColor = _parent->getDisplayedColor();
    updateDisplayedColor(parentColor);
}

void Node::disableCascadeColor() {
    _displayedColor = _realColor;
    for (Node* child : _children) child->updateDisplayedColor(Color3B::WHITE);
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (_cascadeColorEnabled == enabled) return;
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        disableCascadeColor();
    }
}

// --- children ------------------------------------------------------------------

void Node::setLocalZOrder(int z) {
    if (z == _localZOrder) return;
    _localZOrder = z;
    // The order is only marked stale; sortedChildren sorts when next asked, so many changes cost
    // one sort. The arrival number is kept, so among siblings of equal z the earlier-added node
    // still comes first.
    if (_parent) _parent->_sortedDirty = true;
}

// Keeps the z order the child already has. Null is passed on with 0 so that the overload below can
// log it.
void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    // Set before insertion, because insertChild may call onEnter at once and the handler can then
    // already see the tag.
    child->setTag(tag);
    insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    child->setName(name);
    insertChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
    if (child->_parent) {
        log("Node::addChild: the child already has a parent; ignored");
        return;
    }
    // Starting at this node also refuses adding a node to itself. A parentless child can still be
    // the root of this very tree, and linking it would close a loop on which upward walks such as
    // getScene never end.
    for (const Node* n = this; n; n = n->_parent) {
        if (n == child) {
            log("Node::addChild: a node cannot be its own descendant; ignored");
            return;
        }
    }
    child->retain();
    child->_parent = this;
    child->_localZOrder = z;
    // A fresh number at each insertion, so a node that is removed and added again goes behind its
    // siblings of equal z.
    child->_orderOfArrival = ++s_globalOrderOfArrival;
    child->markTransformDirty();
    _children.push_back(child);
    _sortedDirty = true;
    // The inherited opacity and colour are applied before onEnter, so the handlers find the child
    // fully linked and with its displayed values in place.
    if (_cascadeOpacityEnabled) child->updateDisplayedOpacity(_displayedOpacity);
    if (_cascadeColorEnabled) child->updateDisplayedColor(_displayedColor);
    if (_running) {
        child->onEnter();
        // A child added while the transition is still going on is not told yet; it hears when this
        // node's own onEnterTransitionDidFinish walks the children.
        if (_transitionFinished) child->onEnterTransitionDidFinish();
    }
}

const std::vector<Node*>& Node::sortedChildren() const {
    if (_sortedDirty) {
        _sortedChildren = _children;
        std::sort(_sortedChildren.begin(), _sortedChildren.end(), [](const Node* a, const Node* b) {
            if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
            // std::sort does not keep equal elements in order, so arrival decides. Children given
            // as (z, arrival) (0, 5), (0, 3), (-1, 9) come out as (-1, 9), (0, 3), (0, 5).
            return a->_orderOfArrival < b->_orderOfArrival;
        });
        _sortedDirty = false;
    }
    return _sortedChildren;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == INVALID_TAG) return nullptr;
    // Searches in the order of adding, not of drawing, so with duplicate tags the child added
    // first is found. INVALID_TAG never matches.
    for (Node* child : _children) {
        if (child->_tag == tag) return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    if (name.empty()) return nullptr;
    for (Node* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

void Node::detachChild(size_t index, bool cleanup) {
    Node* child = _children[index];
    // The exit handlers and cleanup run while the child is still linked, so they can reach the
    // parent and the scene. Without cleanup, the child's actions and schedules stay paused and go
    // on when it enters again.
    if (child->_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    // The exit handlers may have rearranged the children.
    auto it = std::find(_children.begin(), _children.end(), child);
    // If a handler has already removed or moved the child, its link and reference were dealt with
    // there; going on would release it twice.
    if (it == _children.end() || child->_parent != this) return;
    _children.erase(it);
    _sortedDirty = true;
    child->_parent = nullptr;
    child->markTransformDirty();
    // Comes last, as this may be the final reference and destroy the child.
    child->release();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child) return;
    auto it = std::find(_children.begin(), _children.end(), child);
    // A node that is not a direct child is ignored.
    if (it == _children.end()) return;
    detachChild(static_cast<size_t>(it - _children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    Node* child = getChildByName(name);
    if (child) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!_children.empty()) removeChild(_children.back(), cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    // The parent's reference may be the last one, so a caller should not use the node afterwards
    // unless it holds its own.
    if (_parent) _parent->removeChild(this, cleanup);
}

// --- actions ---------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action ignored");
        return nullptr;
    }
    // A target marks an action as in use, so one action object cannot drive two nodes at the same
    // time.
    if (action->getTarget()) {
        log("Node::runAction: the action is already running; ignored");
        return nullptr;
    }
    // A node that is not running hands its action over as paused; resume() in onEnter sets it
    // going. The schedule methods below pass !_running for the same reason.
    getActionManager()->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }
void Node::stopAction(Action* action) { getActionManager()->removeActionFromTarget(action, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }

size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// --- schedules -------------------------------------------------------------------

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key) {
    getScheduler()->schedule(heldDuringCall(this, callback), this, interval, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, const std::string& key) {
    getScheduler()->schedule(heldDuringCall(this, callback), this, 0.f, !_running, key);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    getScheduler()->schedule(heldDuringCall(this, callback), this, interval, repeat, delay, !_running, key);
}

void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key) {
    getScheduler()->scheduleOnce(heldDuringCall(this, callback), this, delay, !_running, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }
void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }
bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

void Node::scheduleUpdate() {
    // The lambda calls the virtual update, so a subclass only needs to override it.
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void Node::unscheduleUpdate() { unschedule(kUpdateKey); }

void Node::update(float) {}

// --- lifecycle -------------------------------------------------------------------

void Node::onEnter() {
    _transitionFinished = false;
    // Children enter first, while _running is still false, so a child that a handler adds to this
    // node is not entered by insertChild. The loop rereads the size and reaches it instead, once.
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->onEnter();
    _running = true;
    resume();
}

void Node::onEnterTransitionDidFinish() {
    _transitionFinished = true;
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->onExitTransitionDidStart();
}

void Node::onExit() {
    // Work stops before the children's exit handlers run. With _running already false, a child
    // added to this node by one of them does not get onEnter from insertChild.
    pause();
    _running = false;
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->onExit();
}

void Node::cleanup() {
    // Unlike the destructor, this runs on a complete object, so actions are removed the regular
    // way rather than dropped. The loop below repeats it all for the whole subtree.
    stopAllActions();
    unscheduleAllCallbacks();
    getEventDispatcher()->removeEventListenersForTarget(this);
    for (size_t i = 0; i < _children.size(); ++i) _children[i]->cleanup();
}

void Node::pause() {
    // Only schedules and actions are paused. Listeners need nothing here, since the dispatcher
    // skips nodes outside the running scene.
    getScheduler()->pauseTarget(this);
    getActionManager()->pauseTarget(this);
}

void Node::resume() {
    getScheduler()->resumeTarget(this);
    getActionManager()->resumeTarget(this);
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->_parent) root = root->_parent;
    // Null when the topmost node is not a Scene, as in a detached subtree; a Scene at the root
    // returns itself.
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

// Draws nothing, so a plain Node serves as a container.
void Node::draw(Renderer&, const AffineTransform&) {}

}  // namespace engine
