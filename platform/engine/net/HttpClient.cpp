/*
 * Turns a sent request into a plain job for the worker and brings the answer back to the request's
 * handler. send() files the request under a fresh id in _awaiting and queues a job whose answer
 * knows the id and a weak handle; deliver() later uses them to find the request. Destroying the
 * client drops _awaiting, so an answer still on its way then ends in deliver() without a call.
 */
#include "platform/engine/net/HttpClient.h"

#include <utility>

#include "platform/engine/base/Log.h"
#include "platform/engine/base/Trace.h"
#include "platform/engine/net/CurlHttpTransport.h"

namespace engine {

namespace {

const char* methodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::GET: return "GET";
    }
    return "GET";
}

}  // namespace

// Returns a reference, so getInstance() and destroyInstance() can set the one static pointer.
HttpClient*& HttpClient::instance() {
    static HttpClient* client = nullptr;
    return client;
}

HttpClient* HttpClient::getInstance() {
    HttpClient*& client = instance();
    if (!client) client = new HttpClient();
    return client;
}

bool HttpClient::destroyInstance(std::chrono::milliseconds wait) {
    HttpClient*& client = instance();
    if (!client) return true;
    HttpClient* old = client;
    // Cleared before the teardown, so a getInstance() call reached from it makes a new client
    // instead of returning the one being deleted.
    client = nullptr;
    // Stopped here because the worker's own destructor would wait 0 ms; after this call that
    // destructor finds no thread to stop.
    const bool ended = old->_worker.stop(wait);
    delete old;  // releases the requests still waiting for an answer
    return ended;
}

HttpClient::HttpClient() : _transport(std::make_shared<CurlHttpTransport>()) {}

// Replaces all settings, then repairs the time-outs one by one: a connect time-out of -1 becomes
// 10000 ms while a valid total is kept. maxBodyBytes is taken as given.
void HttpClient::setSettings(const HttpClientSettings& settings) {
    const HttpClientSettings defaults;
    _settings = settings;
    if (_settings.connectTimeout.count() <= 0) {
        log("HttpClient: connect time-out %lld ms ignored", static_cast<long long>(settings.connectTimeout.count()));
        _settings.connectTimeout = defaults.connectTimeout;
    }
    if (_settings.totalTimeout.count() <= 0) {
        log("HttpClient: total time-out %lld ms ignored", static_cast<long long>(settings.totalTimeout.count()));
        _settings.totalTimeout = defaults.totalTimeout;
    }
}

// Jobs already queued share ownership of the previous transport, so it lives until they are gone.
void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    _transport = transport ? std::move(transport) : std::make_shared<CurlHttpTransport>();
}

HttpRequestData HttpClient::plainCopy(const HttpRequest& request) const {
    HttpRequestData data;
    data.method = request.getRequestType();
    data.url = request.getUrl();
    data.tag = request.getTag();
    data.connectTimeout = _settings.connectTimeout;
    data.totalTimeout = _settings.totalTimeout;
    data.maxBodyBytes = _settings.maxBodyBytes;
    return data;
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        log("HttpClient: null request ignored");
        return;
    }
    // The trace keeps the address's path only: the query carries keys.
    Trace::http(methodName(request->getRequestType()), request->getUrl());
    HttpWorker::Job job;
    job.request = plainCopy(*request);
    job.transport = _transport;
    const uint64_t id = _nextId++;
    // Decided at send time: a handler set afterwards gets no answer for this send.
    const bool wantsAnswer = static_cast<bool>(request->getResponseCallback());
    if (wantsAnswer) {
        // The answer holds only a weak handle and the id: safe to drop on the worker.
        job.answer = [awaiting = std::weak_ptr<Awaiting>(_awaiting), id](const HttpResponse& response) {
            deliver(awaiting, id, response);
        };
        _awaiting->requests.emplace(id, RefPtr<HttpRequest>(request));
    }
    // No answer will come for a refused job, so its entry must go or the request would be held
    // until shutdown. Without a handler there is no entry and the erase does nothing.
    if (!_worker.enqueue(std::move(job))) {
        log("HttpClient: request \"%s\" not sent: the client is not running", request->getTag().c_str());
        _awaiting->requests.erase(id);
    }
}

void HttpClient::deliver(const std::weak_ptr<Awaiting>& awaiting, uint64_t id, const HttpResponse& response) {
    std::shared_ptr<Awaiting> waiting = awaiting.lock();
    if (!waiting) return;
    auto it = waiting->requests.find(id);
    if (it == waiting->requests.end()) return;
    // Taken out of the map before the handler runs, since the handler may call send() or
    // destroyInstance() and change or free the map. This local reference keeps the request alive
    // until the handler returns.
    RefPtr<HttpRequest> request = std::move(it->second);
    waiting->requests.erase(it);
    // A copy: the handler may replace the request's handler while it runs.
    HttpRequest::ResponseCallback callback = request->getResponseCallback();
    // The handler may have been cleared since the request was sent.
    if (callback) callback(response);
}

}  // namespace engine
