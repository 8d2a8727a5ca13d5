#pragma once
// Hand-over values between screens, the voice language, small helpers for
// number labels, node placement, buttons, rectangles and random numbers, and
// the `jni` wrappers through which screens reach the Java part and the
// engine's open-URL and exit functions (those are defined in bridge/).
// Static members only; never instantiated. Main thread only.
#include <string>

#include "platform/engine/base/Types.h"

namespace engine {
class Label;
class Layer;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace engine

class GlobalVar {
public:
    GlobalVar() = delete;

    // --- Hand-over and language ------------------------------------------
    static int resultsGame;  // 1 obstacle run, 2 memory cards, 3 picture quiz
    static int resultsStar;  // 1..5
    static int language;     // 0 Indonesian voices, 1 English voices

    // Reads the stored "USER_LANG" (default 0) into `language` and returns it.
    static int getLanguage();
    // Sets `language` and stores it as "USER_LANG".
    static void setLanguage(int language);

    // --- Labels ----------------------------------------------------------
    // The value zero-padded to `digits` (1..6); other `digits` change nothing.
    static void setLabelWithValue(engine::Label* label, int value, int digits);
    // "mm:ss", minutes above 99 written whole.
    static void setLabelTimer(engine::Label* label, int seconds);

    // --- Node placement --------------------------------------------------
    // New anchor without moving the node on screen.
    static void setAnchor(engine::Node* node, const engine::Vec2& anchor);
    // true: the child's position counts from the parent's centre; false: it
    // is given in the parent's own space, for a centre-anchored parent.
    static void addChildFromParent(engine::Node* child, engine::Node* parent, bool fromCentre);
    // As above with true, then the child's local z order.
    static void addChildFromParent(engine::Node* child, engine::Node* parent, int zOrder);
    // The child's position counts from the parent's centre, moved by (dx, dy).
    static void addChildFromParent(engine::Node* child, engine::Node* parent, float dx, float dy);

    // --- Buttons ---------------------------------------------------------
    // One node on each of the button's normal, selected and disabled images.
    static void addChildNodeToButton(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                                     engine::MenuItemSprite* button, bool keepPosition, float dx, float dy);
    // The label and two copies of it.
    static void addChildNodeToButton(engine::Label* label, engine::MenuItemSprite* button, bool keepPosition,
                                     float dx, float dy);
    // The picture and two copies of it.
    static void addChildNodeToButton(engine::Sprite* picture, engine::MenuItemSprite* button, bool keepPosition,
                                     float dx, float dy);

    // --- Rectangles ------------------------------------------------------
    // The bounding box with its size scaled away from its lower-left corner.
    static engine::Rect cloneBoundingBoxWithScale(engine::Node* node, float scale);
    static engine::Rect cloneBoundingBoxWithScale(engine::Node* node, float scaleX, float scaleY, float dx, float dy);

    // Stops actions and schedules of the layer and of its direct children.
    static void layerCleanup(engine::Layer* layer);

    // --- Random numbers --------------------------------------------------
    // In place, drawn from the C library's rand().
    static void shuffle(int* array, unsigned count);
    // Uniform in [min, max], both included (ends taken in either order).
    static int getRandom(int min, int max);
    // One of "A".."Z" between two letter indices, both included.
    static std::string getRandomHuruf(int from, int to);

    // --- Platform wrappers (defined in bridge/) --------------------------
    static void jniShowRate();
    static void jniShowMore();
    static void jniShowMail();
    static std::string jniGetPackageName();
    static int jniGetDeviceCapabilityCode();
    static bool jniIsTablet();
    static bool jniHasInternet();
    static std::string jniGetUUID();
    static std::string jniGetCountry();
    static int jniGetSDKVersionInt();
    static int jniGetAndroidSDKVersion();
    static std::string jniGetStringFromURL(const char* url);
    static void jniOpenOtherApps(const char* packageName);
    static void jniDisplayToast(const char* message, int duration);
    static void jniShowLoadingDialog(const char* title, const char* message);
    static void jniHideLoadingDialog();
    static void jniShowUrl(const char* url);
    static void jniShowFB();
    static void jniShowInstagram();
    static void jniShowTwitter();
    static void jniShowGooglePlus();
    static void jniExitApp();
    static void jniShareApp();
    static void jniShareUrl(std::string text);
    static void jniCopyScreenshot(const char* fileName);
    static std::string jniGetVersion();
    static std::string jniGetName();
};
