/*
 * Works out the address that feature requests are posted to and decides whether it may be used. An
 * optional base from the environment is joined with the fixed path, and the check splits an
 * address with libcurl's URL parser, so scheme and host are read as the library that sends the
 * request reads them.
 */
#include "feedback/feedback_address.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <cstdlib>
#include <memory>

namespace varnolith::feedback {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct PartDeleter {
    void operator()(char* part) const { curl_free(part); }
};
using Part = std::unique_ptr<char, PartDeleter>;

// Copies one part out of the parsed address; libcurl allocates it, so Part frees it with
// curl_free. Null means the part is missing or could not be read.
Part url_part(CURLU* url, CURLUPart which) {
    char* out = nullptr;
    if (curl_url_get(url, which, &out, 0) != CURLUE_OK) return nullptr;
    return Part(out);
}

bool loopback_host(std::string host) {
    if (host == "localhost") return true;
    // libcurl returns an IPv6 host in brackets, which inet_pton does not accept: "[::1]" becomes
    // "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    in6_addr v6{};
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    return false;
}

}  // namespace

std::string feature_request_url(const std::optional<std::string>& configured_base) {
    // An empty setting counts as not set. Slashes at the end of the base are dropped because the
    // path brings its own leading one.
    std::string base(configured_base && !configured_base->empty() ? *configured_base
                                                                  : default_feedback_base);
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(feature_request_path);
}

std::optional<std::string> configured_feedback_base() {
    const char* value = std::getenv("VARNOLITH_FEEDBACK_URL");
    if (!value) return std::nullopt;
    return std::string(value);
}

Result<void, std::string> check_feedback_address(std::string_view text) {
    const std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    // libcurl needs a terminated string, which a string_view does not promise.
    const std::string owned(text);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, owned.c_str(), 0) != CURLUE_OK)
        return Unexpected{std::string("invalid address")};
    const Part scheme = url_part(url.get(), CURLUPART_SCHEME);
    const Part host = url_part(url.get(), CURLUPART_HOST);
    if (!scheme || !host) return Unexpected{std::string("invalid address")};
    const std::string_view s(scheme.get());
    if (s == "https") return {};
    if (s == "http" && loopback_host(host.get())) return {};
    return Unexpected{std::string("insecure address")};
}

}  // namespace varnolith::feedback
