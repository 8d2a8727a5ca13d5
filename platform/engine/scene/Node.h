#pragma once
// The scene-graph node: transform, colour, children, actions, schedules.
//
// Ownership: a parent retains its children; create() returns an autoreleased
// object. Actions and schedules of a node wait (paused) until the node is in
// the running scene, and go away when the node is cleaned up or destroyed, as
// do its event listeners.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"

namespace engine {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    static Node* create();
    virtual bool init();
    ~Node() override;

    // --- transform -------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return _position; }
    void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
    void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }
    float getPositionX() const { return _position.x; }
    float getPositionY() const { return _position.y; }

    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return _anchorPoint; }
    // The anchor in content units (anchor x content size).
    const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }

    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }

    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    float getScale() const { return _scaleX; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Degrees, positive turns clockwise on screen.
    virtual void setRotation(float degrees);
    float getRotation() const { return _rotation; }

    // Scenes, layers and menus place their lower-left corner at the position
    // (the anchor still pivots rotation and scale).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }

    // Axis-aligned box of the transformed content rectangle, in the parent's
    // space.
    virtual Rect getBoundingBox() const;
    const AffineTransform& getNodeToParentTransform() const;
    const AffineTransform& getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;

    // --- appearance ------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return _visible; }

    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return _realOpacity; }
    uint8_t getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return _realColor; }
    const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }

    // --- identity --------------------------------------------------------
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setName(const std::string& name) { _name = name; }
    const std::string& getName() const { return _name; }

    // --- children --------------------------------------------------------
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return _localZOrder; }
    // Increases with every addChild; breaks ties of equal z in draw order.
    uint64_t getOrderOfArrival() const { return _orderOfArrival; }

    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);

    // Insertion order.
    const std::vector<Node*>& getChildren() const { return _children; }
    size_t getChildrenCount() const { return _children.size(); }
    // Draw order: z, then insertion order. The reference stays valid until the
    // children change; copy it before changing them.
    const std::vector<Node*>& sortedChildren() const;
    Node* getChildByTag(int tag) const;  // first match in insertion order
    Node* getChildByName(const std::string& name) const;
    Node* getParent() const { return _parent; }

    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);

    // --- actions ---------------------------------------------------------
    // Retains the action; answers it (null for a null or already running one).
    Action* runAction(Action* action);
    void stopAllActions();
    void stopActionByTag(int tag);  // first match in start order
    void stopAllActionsByTag(int tag);
    // Stops the action if it is one of this node's own; compares pointers
    // only, so it is safe for a finished or freed action.
    void stopAction(Action* action);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;

    // --- schedules -------------------------------------------------------
    // First call one interval after scheduling; an interval of 0 runs every
    // tick. Scheduling an existing key again replaces it.
    void schedule(const std::function<void(float)>& callback, float interval,
                  const std::string& key);
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval,
                  unsigned repeat, float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay,
                      const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;
    // Per-tick update() through the scheduler (particles and the like).
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt);

    // --- lifecycle -------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and schedules and removes listeners, recursively.
    virtual void cleanup();
    // Pause/resume this node's actions and schedules (not the children's).
    void pause();
    void resume();
    bool isRunning() const { return _running; }
    // The scene this node is in (walking up the parents), or null.
    Scene* getScene() const;

    Scheduler* getScheduler() const;
    ActionManager* getActionManager() const;
    EventDispatcher* getEventDispatcher() const;

    // Drawing hook for the renderer; the default draws nothing.
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld);

protected:
    Node();

    void markTransformDirty();
    void updateCascadeOpacity();
    void updateCascadeColor();
    void disableCascadeOpacity();
    void disableCascadeColor();
    void detachChild(size_t index, bool cleanup);
    void insertChild(Node* child, int z);

    Vec2 _position;
    Vec2 _anchorPoint{0.5f, 0.5f};
    Vec2 _anchorPointInPoints;
    Size _contentSize;
    float _scaleX = 1.f;
    float _scaleY = 1.f;
    float _rotation = 0.f;
    bool _ignoreAnchorPointForPosition = false;
    bool _visible = true;

    uint8_t _realOpacity = 255;
    uint8_t _displayedOpacity = 255;
    Color3B _realColor;
    Color3B _displayedColor;
    bool _cascadeOpacityEnabled = false;
    bool _cascadeColorEnabled = false;

    int _tag = INVALID_TAG;
    std::string _name;
    int _localZOrder = 0;
    uint64_t _orderOfArrival = 0;

    Node* _parent = nullptr;
    std::vector<Node*> _children;
    bool _running = false;
    bool _transitionFinished = false;

private:
    mutable std::vector<Node*> _sortedChildren;
    mutable bool _sortedDirty = true;

    mutable AffineTransform _transform;
    mutable AffineTransform _worldTransform;
    mutable bool _transformDirty = true;
    mutable uint64_t _localVersion = 1;       // bumps when the local transform changes
    mutable uint64_t _worldVersion = 0;       // bumps when the world transform changes
    mutable uint64_t _worldBuiltFromLocal = 0;
    mutable uint64_t _worldBuiltFromParent = 0;
    mutable const Node* _worldBuiltParent = nullptr;

    // Filled by the event dispatcher's draw-order walk.
    friend class EventDispatcher;
    uint64_t _dispatchStamp = 0;
    size_t _dispatchOrder = 0;

    static uint64_t s_globalOrderOfArrival;
};

}  // namespace engine
