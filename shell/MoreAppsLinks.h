#pragma once
// What the more-apps page's navigations may do. Pure functions of the
// address, safe on any thread (the web view asks from its own).
#include <string>

class MoreAppsLinks {
public:
    MoreAppsLinks() = delete;

    // The address of the maker's page: https, the configured host,
    // "/brand/nilo", and "?lang=en" for any language but Indonesian (0).
    static std::string pageAddress(int language);
    // The address contains the close marker, anywhere.
    static bool isClose(const std::string& url);
    // http, https or the store's own scheme (case-insensitive). Anything
    // else (javascript:, file:, intent:, data:, no scheme) neither loads in
    // the view nor reaches the browser.
    static bool isAllowed(const std::string& url);
};
