/*
 * Sends one feature request as a blocking HTTP POST and turns whatever happens into a text for the
 * user. The address is checked before any connection is made; then libcurl runs the transfer and
 * feeds the reply through two callbacks into one Reception. Afterwards the transfer's result and
 * the Reception together choose between a network error, a timeout, an invalid reply and the
 * service's own words.
 */
#include "feedback/feedback_client.hpp"

#include <curl/curl.h>

#include <memory>

#include "feedback/feature_request_response.hpp"
#include "feedback/feedback_address.hpp"

namespace varnolith::feedback {
namespace {

struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// What arrives: whether a final response head was complete, and the body up to the limit.
struct Reception {
    std::size_t max_body = 0;
    int status = 0;
    bool head_done = false;
    bool too_long = false;
    std::string body;
};

// Called once per header line. Each status line starts a new head and replaces the status, so the
// blank line that ends a head is judged by its own status: after 100 it is ignored, after 200 the
// head is done. Returning anything but the full size would make libcurl abort.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
    auto& r = *static_cast<Reception*>(user);
    const std::string_view line(data, size * count);
    if (line.starts_with("HTTP/")) {
        const std::size_t space = line.find(' ');
        // "HTTP/1.1 404 Not Found" gives 404; without a space the status is 0, which never
        // completes a head.
        r.status = space == std::string_view::npos ? 0 : std::atoi(line.data() + space + 1);
    } else if ((line == "\r\n" || line == "\n") && r.status >= 200) {
        r.head_done = true;  // informational heads (100 Continue) are followed by another
    }
    return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& r = *static_cast<Reception*>(user);
    const std::size_t n = size * count;
    // The limit itself is allowed. With 65536 as the limit and 65000 bytes held, 536 more fit,
    // while 1000 more set too_long and abort the transfer, so the body never grows beyond the
    // limit.
    if (r.body.size() + n > r.max_body) {
        r.too_long = true;
        return 0;  // stops the transfer
    }
    r.body.append(data, n);
    return n;
}

SubmitOutcome failed(std::string text) { return {false, std::move(text)}; }
SubmitOutcome network_error(std::string_view why) {
    return failed("Network error: " + std::string(why));
}

}  // namespace

SubmitOutcome submit_feature_request(const FeatureRequest& request, const std::string& url,
                                     const ClientLimits& limits) {
    if (auto allowed = check_feedback_address(url); !allowed) return network_error(allowed.error());

    const std::unique_ptr<CURL, EasyDeleter> easy(curl_easy_init());
    if (!easy) return network_error("could not start the HTTP client");
    CURL* h = easy.get();

    const std::string body = feature_request_json(request);
    curl_slist* list = nullptr;
    // "Accept:" and "Expect:" remove what the client would add by itself.
    for (const char* header : {"Content-Type: application/json", "Accept:", "Expect:"}) {
        // On failure the append returns null and leaves the old list as it was, so the old pointer
        // must be kept to free it.
        curl_slist* grown = curl_slist_append(list, header);
        if (!grown) {
            curl_slist_free_all(list);
            return network_error("out of memory");
        }
        list = grown;
    }
    const std::unique_ptr<curl_slist, ListDeleter> headers(list);

    Reception reception;
    reception.max_body = limits.max_body;
    char error_text[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(h, CURLOPT_URL, url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    // The check above covered this address only, so a redirect to another one is not followed.
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    // Covers the whole transfer, from connecting to the last byte. To libcurl a value of 0 means
    // no limit at all.
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.whole_request.count()));
    curl_easy_setopt(h, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so `body` must stay alive and unchanged until
    // the transfer is over.
    curl_easy_setopt(h, CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, on_header);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &reception);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &reception);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, error_text);

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        // Once the head is in, any failure (a stalled body included) is a broken reply.
        if (reception.too_long || reception.head_done)
            return failed(std::string(invalid_reply_text));
        if (code == CURLE_OPERATION_TIMEDOUT) return failed(std::string(timed_out_text));
        // The buffer holds libcurl's detailed message when it wrote one; otherwise the general
        // text for the code is used.
        return network_error(error_text[0] ? error_text : curl_easy_strerror(code));
    }

    // The HTTP status is not consulted: a 400 with a readable body shows the service's own error
    // text.
    auto reply = read_feature_request_response(reception.body);
    if (!reply) return failed(std::string(invalid_reply_text));
    if (reply->success) return {true, std::move(reply->message)};
    // A refusal without an error falls back to message, which is empty if the reply left it out.
    return failed(reply->error ? std::move(*reply->error) : std::move(reply->message));
}

}  // namespace varnolith::feedback
