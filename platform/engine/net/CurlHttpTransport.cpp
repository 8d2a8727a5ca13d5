/*
 * Carries out one blocking GET per perform() call and turns the outcome into an HttpResponse. A
 * Transfer on perform()'s stack links it to curl's two callbacks: collectBody() fills the response
 * body and enforces the size limit, and checkStop() ends the transfer once the stop flag is set.
 * Afterwards the curl code is judged first and the HTTP status second, so a response succeeds when
 * both are good.
 */
#include "platform/engine/net/CurlHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/engine/base/Log.h"

namespace engine {
namespace {

// Shared by both callbacks. It borrows the response body and the stop flag, which outlive it
// because curl_easy_perform() returns before perform() does.
struct Transfer {
    std::string* body;
    size_t maxBodyBytes;
    bool tooLong = false;
    const std::atomic<bool>* stop;
};

// Returning a count other than the bytes offered makes curl fail the transfer. With a limit of
// 1048576 and 1048000 bytes held, a chunk of 1000 is refused whole; a body of exactly the limit
// passes. What was collected earlier stays in the body.
size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body->size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLong = true;
        return 0;  // ends the transfer with a write error
    }
    transfer->body->append(data, bytes);
    return bytes;
}

// A non-zero result makes curl end with CURLE_ABORTED_BY_CALLBACK, which describeFailure() reports
// as a shutdown.
int checkStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<Transfer*>(user)->stop->load() ? 1 : 0;
}

// curl reads 0 as "no limit"; a request is always bounded.
long boundedMillis(std::chrono::milliseconds value) {
    // 0 and -5 both become 1 ms.
    return static_cast<long>(std::max<std::chrono::milliseconds::rep>(value.count(), 1));
}

void initialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) log("HttpClient: libcurl could not be initialised: %s", curl_easy_strerror(code));
    });
}

std::string describeFailure(CURLcode code, const char* detail, const Transfer& transfer) {
    // Tested first, because curl itself would report just a general write error for an answer that
    // is too long.
    if (transfer.tooLong) return "the answer is longer than " + std::to_string(transfer.maxBodyBytes) + " bytes";
    if (code == CURLE_ABORTED_BY_CALLBACK) return "aborted: the client is shutting down";
    std::string text = curl_easy_strerror(code);
    if (detail[0]) text += std::string(": ") + detail;
    return text;
}

}  // namespace

CurlHttpTransport::CurlHttpTransport() { initialiseCurlOnce(); }

HttpResponse CurlHttpTransport::perform(const HttpRequestData& request, const std::atomic<bool>& stop) {
    HttpResponse response;
    response.tag = request.tag;
    if (stop.load()) {
        response.errorText = "aborted: the client is shutting down";
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.errorText = "could not start a transfer";
        return response;
    }
    Transfer transfer{&response.body, request.maxBodyBytes, false, &stop};
    char detail[CURL_ERROR_SIZE] = {0};
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect therefore comes back as a finished transfer and fails below, for example as "HTTP
    // status 301".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);  // time-outs without signals on a worker thread
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, boundedMillis(request.connectTimeout));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, boundedMillis(request.totalTimeout));
    // curl leaves progress reports off by default; without this line checkStop() would not be
    // called and a shutdown could not cut a transfer short.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, checkStop);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);

    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    // Must come before the cleanup, which frees the handle. The status stays 0 when no answer
    // arrived.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);

    response.statusCode = status;
    // curl counts a 404 as a completed transfer, so the status needs its own test.
    if (code != CURLE_OK) {
        response.errorText = describeFailure(code, detail, transfer);
    } else if (status < 200 || status > 299) {
        response.errorText = "HTTP status " + std::to_string(status);
    } else {
        response.succeeded = true;
    }
    return response;
}

}  // namespace engine
