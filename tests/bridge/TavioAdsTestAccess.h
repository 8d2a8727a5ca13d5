#pragma once
// Test access to TavioAds' private state (befriended by the class), so each
// test starts from the state of a fresh run with the network it needs.
#include "bridge/TavioAds.h"

struct TavioAdsTestAccess {
    static int service() { return TavioAds::_AdServiceID; }
    static void setService(int value) { TavioAds::_AdServiceID = value; }
    static bool allowBanner() { return TavioAds::_allowBanner; }
    static void setAllowBanner(bool allow) { TavioAds::_allowBanner = allow; }
};

// Restores the network setting and the banner flag when it goes out of scope.
class TavioAdsStateGuard {
public:
    TavioAdsStateGuard() : _service(TavioAdsTestAccess::service()) { TavioAdsTestAccess::setAllowBanner(true); }
    ~TavioAdsStateGuard() {
        TavioAdsTestAccess::setService(_service);
        TavioAdsTestAccess::setAllowBanner(true);
    }

private:
    int _service;
};
