#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Nimbus {

/// The statuses that the client tells apart.
namespace HttpStatus {
inline constexpr int Ok = 200;
inline constexpr int PartialContent = 206;
inline constexpr int FirstError = 400;
inline constexpr int NotFound = 404;
inline constexpr int RangeNotSatisfiable = 416;
} // namespace HttpStatus

struct HttpRequest {
    /// http or https; certificates are verified.
    std::string url;
    /// With a body it is a POST.
    std::optional<std::string> body;
    /// Each as "Name: value".
    std::vector<std::string> headers;
    /// "first-last" or "first-", in bytes.
    std::string range;
    /// For the whole transfer, redirects included; 0 means none. Both time-outs follow the steady clock.
    std::chrono::milliseconds timeout{0};
    /// For connecting, and for any silence after that.
    std::chrono::milliseconds silenceTimeout = std::chrono::seconds(60);
    /// The most bytes the answer's body may have; 0 means no limit. A longer one fails before it is handed on.
    std::int64_t maxBytes = 0;
};

struct HttpHead {
    /// 0 when no answer came.
    int status = 0;
    /// Of this body, when the server announced it.
    std::optional<std::int64_t> length;
    /// Where a partial answer says that it starts.
    std::optional<std::int64_t> rangeStart;
};

/// All are optional, and run on the calling thread. Returning false from the first two ends the transfer.
struct HttpReceiver {
    /// Once, before any data, for error statuses too.
    std::function<bool(const HttpHead&)> onHead;
    std::function<bool(std::string_view)> onData;
    /// Asked many times a second.
    std::function<bool()> isCancelled;
};

struct HttpResult {
    HttpHead head;
    /// Empty on success. A status of 400 or more is an error. It names the address without query or password.
    std::string error;
    /// The receiver ended it; there is an error text too.
    bool cancelled = false;
    /// It was ended for going past the request's size or one of its time limits; there is an error text too.
    bool pastLimit = false;
};

/// Streams one request and blocks until it is over: for worker threads. Redirects are followed, but none from https
/// to another scheme, and none that would send the body again to another host: those end in an error.
HttpResult HttpFetch(const HttpRequest& request, const HttpReceiver& receiver);

/// Throws the transfer's error, or "HTTP <status>", unless the answer was the whole content or a part of it.
void RequireContent(const HttpResult& result);

/// Why a redirect of that status from `from` to `location` is not followed, or empty when it may be: it may not leave
/// https, and one that sends the body again (307, 308) may not go to another host or port, whatever the scheme.
std::string RedirectRefusal(const std::string& from, const std::string& location, int status, bool withBody);

/// An address as it may be shown: without user, password, query and fragment.
std::string PrintableUrl(std::string_view url);

} // namespace Nimbus
