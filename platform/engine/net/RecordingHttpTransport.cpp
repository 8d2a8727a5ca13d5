/*
 * Answers requests from a preset response, without a network, and records what it was asked.
 * perform() runs on the worker while another thread sets the response, holds or releases requests
 * and reads the record, all under one mutex. _changed signals both new requests and a release.
 */
#include "platform/engine/net/RecordingHttpTransport.h"

namespace engine {
namespace {
// How often a held request looks at the stop flag.
constexpr std::chrono::milliseconds kStopPoll{5};
}  // namespace

HttpResponse RecordingHttpTransport::defaultResponse() {
    HttpResponse response;
    response.succeeded = true;
    response.statusCode = 200;
    return response;
}

HttpResponse RecordingHttpTransport::perform(const HttpRequestData& request, const std::atomic<bool>& stop) {
    std::unique_lock<std::mutex> lock(_mutex);
    // Recorded before any hold, so waitForRequests() can see a request that is still held.
    _requests.push_back(request);
    _changed.notify_all();
    // The wait gives up the mutex, so release() can get in. It is cut into short polls because
    // setting the stop flag does not signal _changed.
    if (_holding) {
        ++_waiting;
        while (_holding && !stop.load()) _changed.wait_for(lock, kStopPoll);
        --_waiting;
    }
    // Read after the hold, so a response set while a request is held applies to it.
    HttpResponse response = _response;
    if (stop.load()) {
        response = HttpResponse();
        response.errorText = "aborted: the client is shutting down";
    }
    response.tag = request.tag;
    return response;
}

void RecordingHttpTransport::setResponse(const HttpResponse& response) {
    std::lock_guard<std::mutex> lock(_mutex);
    _response = response;
}

void RecordingHttpTransport::hold() {
    std::lock_guard<std::mutex> lock(_mutex);
    _holding = true;
}

void RecordingHttpTransport::release() {
    std::lock_guard<std::mutex> lock(_mutex);
    _holding = false;
    _changed.notify_all();
}

std::vector<HttpRequestData> RecordingHttpTransport::requests() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _requests;
}

std::vector<std::string> RecordingHttpTransport::urls() const {
    std::vector<std::string> urls;
    // requests() locks and returns a copy; taking the mutex here as well would deadlock.
    for (const HttpRequestData& request : requests()) urls.push_back(request.url);
    return urls;
}

size_t RecordingHttpTransport::waitingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _waiting;
}

// Counts everything recorded since the last clear(): with 2 already recorded, waiting for 2
// returns at once. False means the time ran out first.
bool RecordingHttpTransport::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(_mutex);
    return _changed.wait_for(lock, timeout, [&] { return _requests.size() >= count; });
}

void RecordingHttpTransport::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _requests.clear();
}

}  // namespace engine
