#include "shell/StartReports.h"

#include <string>

#include "platform/engine/base/Log.h"
#include "platform/engine/base/UserDefault.h"
#include "platform/engine/net/HttpClient.h"
#include "platform/engine/net/HttpRequest.h"
#include "platform/engine/net/UrlEncoding.h"
#include "services/GlobalVar.h"
#include "shell/ContentServerConfig.h"

void StartReports::sendOnStart() {
    if (!ContentServerConfig::isConfigured()) {
        _logNotConfigured("no reports sent");
        return;
    }
    engine::UserDefault* store = engine::UserDefault::getInstance();
    if (store->getBoolForKey(kFirstStartKey, true)) {
        // The flag is down on disk before the install report leaves, so it
        // is sent at most once; when it cannot be written the report waits
        // for a start that can.
        store->setBoolForKey(kFirstStartKey, false);
        if (store->flush()) {
            sendInstallReport();
        } else {
            engine::log("StartReports: \"%s\" could not be stored; %s not sent", kFirstStartKey, kInstallPath);
        }
    }
    sendStartReport();
}

void StartReports::sendInstallReport() { _send(kInstallPath); }

void StartReports::sendStartReport() { _send(kStartPath); }

void StartReports::_send(const char* path) {
    if (!ContentServerConfig::isConfigured()) {
        _logNotConfigured((std::string(path) + " not sent").c_str());
        return;
    }
    const std::string package = GlobalVar::jniGetPackageName();
    auto* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(_address(ContentServerConfig::baseAddress(), path, ContentServerConfig::apiKey(), package));
    request->setTag(path);
    engine::HttpClient::getInstance()->send(request);
    request->release();  // the client copied what it needs
    engine::log("StartReports: %s queued", path);
}

std::string StartReports::_address(const std::string& base, const char* path, const std::string& key,
                                   const std::string& package) {
    std::string address = base;
    while (!address.empty() && address.back() == '/') address.pop_back();
    return address + path + "?key=" + engine::percentEncode(key) +
           "&platform=android&package=" + engine::percentEncode(package);
}

void StartReports::_logNotConfigured(const char* what) {
    engine::log("StartReports: %s: no valid content-server address and API key configured", what);
}
