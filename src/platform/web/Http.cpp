/*
 * Carries out one HTTP request with libcurl and blocks the calling thread until it is over. A
 * transfer object sets the options, then drives curl in a loop that also watches for cancelling
 * and for the two time limits. From inside that loop curl calls back with header lines and body
 * data; the callbacks judge redirects and sizes, pass head and data to the receiver, and keep a
 * refusal or an exception in members. Once the loop has ended, the run rethrows that exception or
 * turns the outcome into one error text.
 */
#include "platform/web/Http.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "base/ScopeExit.h"
#include "base/Text.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

namespace Nimbus {

namespace {

constexpr long MaxRedirects = 10;
constexpr long BufferSize = 256 * 1024;
// The longest wait between two passes of Pump, and so roughly how late a cancel or a time-out is
// noticed.
constexpr int PollMilliseconds = 20;
constexpr long FirstRedirect = 300;
constexpr long LastRedirect = 399;
constexpr int TemporaryRedirect = 307;
constexpr int PermanentRedirect = 308;

/// What a redirect is judged by.
struct Place {
    std::string scheme;
    std::string host;
    std::string port;
};

/// Where `location` leads from `base`, or `base` itself without one; none when either cannot be read.
std::optional<Place> PlaceOf(const char* base, const char* location) {
    // Setting a second address on the same handle resolves it against the first. A relative
    // location such as "/next" therefore keeps the scheme, host and port of the base.
    const std::unique_ptr<CURLU, void (*)(CURLU*)> url(curl_url(), curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base, 0) != CURLUE_OK ||
        (location && curl_url_set(url.get(), CURLUPART_URL, location, 0) != CURLUE_OK)) {
        return std::nullopt;
    }
    const auto part = [&](CURLUPart which, unsigned int flags) -> std::optional<std::string> {
        char* text = nullptr;
        if (curl_url_get(url.get(), which, &text, flags) != CURLUE_OK) {
            return std::nullopt;
        }
        // The text belongs to curl and has to go back through curl_free, even if ToLower throws.
        const ScopeExit release([text] { curl_free(text); });
        return ToLower(text);
    };
    const std::optional<std::string> scheme = part(CURLUPART_SCHEME, 0);
    const std::optional<std::string> host = part(CURLUPART_HOST, 0);
    // The flag fills in the scheme's own port when the address names none, so an https address
    // without a port equals one with 443.
    const std::optional<std::string> port = part(CURLUPART_PORT, CURLU_DEFAULT_PORT);
    if (!scheme || !host || !port) {
        return std::nullopt;
    }
    return Place{*scheme, *host, *port};
}

class Transfer {
public:
    // Both arguments are kept as references and must outlive the transfer. The handles are made by
    // the member initialisers, so they can be checked here.
    Transfer(const HttpRequest& request, const HttpReceiver& receiver) : m_request(request), m_receiver(receiver) {
        if (!m_easy || !m_multi) {
            throw std::bad_alloc();
        }
    }

    HttpResult Run() {
        Configure();
        curl_multi_add_handle(m_multi.get(), m_easy.get());
        // The easy handle must leave the multi handle before either is destroyed. This also holds
        // when the exception below is rethrown.
        const ScopeExit detach([this] { curl_multi_remove_handle(m_multi.get(), m_easy.get()); });
        const CURLcode code = Pump();
        m_result.pastLimit = m_tooLong || code == CURLE_OPERATION_TIMEDOUT;
        if (m_thrown) {
            std::rethrow_exception(m_thrown);
        }
        if (code == CURLE_OK) {
            // An answer without a body never reaches Write, so its head is announced here. This
            // comes before the cause is chosen, which reads the status and the cancelled flag set
            // by it.
            AnnounceHead();
        }

        // The first match wins. A refusal comes first because curl itself would report only a
        // failed write. A receiver that returns false at the head of a 404 gets "HTTP 404" as the
        // text, with the cancelled flag set as well.
        std::string cause;
        if (!m_refusal.empty()) {
            cause = m_refusal;
        } else if (m_result.head.status >= HttpStatus::FirstError) {
            cause = Format("HTTP {0}", m_result.head.status);
        } else if (m_result.cancelled) {
            cause = "Cancelled";
        } else if (code != CURLE_OK) {
            // Not the library's detailed text, which can quote the whole address.
            cause = curl_easy_strerror(code);
        }
        m_result.error = cause.empty() ? "" : Format("{0}: {1}", cause, PrintableUrl(m_request.url));
        return m_result;
    }

private:
    // The option call is variadic and converts nothing, so the value must already have the type
    // that curl expects: long for numbers and switches, curl_off_t for the options ending in
    // LARGE.
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    void Configure() {
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        // Keeps curl from using signals for its time-outs, which would not work with transfers on
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, BufferSize);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Write);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Transfer::Header);
        Set(CURLOPT_HEADERDATA, this);
        if (!m_request.range.empty()) {
            Set(CURLOPT_RANGE, m_request.range.c_str());
        }
        if (m_request.body) {
            // Curl does not copy the body; it reads it from the request during the transfer. The
            // explicit size lets the body contain zero bytes.
            Set(CURLOPT_POSTFIELDS, m_request.body->data());
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body->size()));
        }
        // An empty value switches off the wait for "100 Continue".
        m_headers.reset(curl_slist_append(nullptr, "Expect:"));
        for (const std::string& header : m_request.headers) {
            curl_slist_append(m_headers.get(), header.c_str());
        }
        Set(CURLOPT_HTTPHEADER, m_headers.get());
    }

    CURLcode Pump() {
        const Clock::Duration started = Clock::Steady();
        Clock::Duration lastHeard = started;
        curl_off_t moved = 0;
        while (true) {
            // Asked before the first step as well, so a request that is already cancelled sends
            // nothing.
            if (m_receiver.isCancelled && m_receiver.isCancelled()) {
                m_result.cancelled = true;
                return CURLE_ABORTED_BY_CALLBACK;
            }
            int count = 0;
            if (curl_multi_perform(m_multi.get(), &count) != CURLM_OK) {
                return CURLE_FAILED_INIT;
            }
            // Read before the limits are checked, so a transfer that has just finished is not
            // reported as timed out.
            if (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count)) {
                return message->data.result;
            }
            const Clock::Duration now = Clock::Steady();
            if (m_request.timeout.count() > 0 && now - started > m_request.timeout) {
                return CURLE_OPERATION_TIMEDOUT;
            }
            const curl_off_t total = Info(CURLINFO_SIZE_DOWNLOAD_T) + Info(CURLINFO_SIZE_UPLOAD_T);
            // A change in either direction counts as a sign of life. With a silence limit of 30 s
            // and the last bytes at 10 s, the transfer ends soon after 40 s. A limit of 0 does not
            // switch this check off, unlike the one above.
            if (std::exchange(moved, total) != total) {
                lastHeard = now;
            } else if (now - lastHeard > m_request.silenceTimeout) {
                return CURLE_OPERATION_TIMEDOUT;
            }
            curl_multi_poll(m_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
    }

    // Fits only those values that curl hands out as curl_off_t; the status is a long and is read
    // separately.
    curl_off_t Info(CURLINFO what) const {
        curl_off_t value = 0;
        curl_easy_getinfo(m_easy.get(), what, &value);
        return value;
    }

    void AnnounceHead() {
        // Write calls this for each piece of data and Run once more at the end; only the first
        // call gets through.
        if (std::exchange(m_announced, true)) {
            return;
        }
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        m_result.head.status = static_cast<int>(status);
        // Curl gives -1 when the server announced no length, and the field then stays empty.
        if (const curl_off_t length = Info(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); length >= 0) {
            m_result.head.length = length;
        }
        curl_header* header = nullptr;
        if (curl_easy_header(m_easy.get(), "Content-Range", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
            // "bytes 100-199/1000"
            const std::string_view range =
                std::string_view(header->value).substr(0, std::string_view(header->value).find('-'));
            // The example is cut to "bytes 100" and then to "100". Without a space, npos + 1 wraps
            // to 0 and the whole text is parsed.
            m_result.head.rangeStart = ParseNumber<std::int64_t>(range.substr(range.find(' ') + 1));
        }
        m_result.cancelled = m_receiver.onHead && !m_receiver.onHead(m_result.head);
    }

    /// Judges each answer once its head is complete: a redirect before it is followed, the announced length before
    /// any of the body comes.
    static std::size_t Header(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        const std::string_view line(data, size);
        // Curl passes one header line per call, and the blank line marks the end of a head.
        if (line != "\r\n" && line != "\n") {
            return size;
        }
        long status = 0;
        curl_easy_getinfo(self.m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        // An exception must not unwind through the C library.
        try {
            self.m_refusal =
                status >= FirstRedirect && status <= LastRedirect ? self.RefusedRedirect(status) : self.RefusedLength();
        } catch (const std::exception&) {
            self.m_thrown = std::current_exception();
        }
        // Any count other than the given size makes curl end the transfer.
        return self.m_refusal.empty() && !self.m_thrown ? size : 0;
    }

    std::string RefusedRedirect(long status) const {
        curl_header* location = nullptr;
        // An answer such as 304 has no location to follow and passes.
        if (curl_easy_header(m_easy.get(), "Location", 0, CURLH_HEADER, -1, &location) != CURLHE_OK) {
            return "";
        }
        // The address of the current hop, so each redirect in a chain is judged against the one
        // before it, not against the first address.
        char* current = nullptr;
        curl_easy_getinfo(m_easy.get(), CURLINFO_EFFECTIVE_URL, &current);
        return RedirectRefusal(current, location->value, static_cast<int>(status), m_request.body.has_value());
    }

    std::string RefusedLength() {
        const curl_off_t length = Info(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
        // An unannounced length is -1 and passes here; Write then counts what really arrives.
        if (m_request.maxBytes > 0 && length > m_request.maxBytes) {
            m_tooLong = true;
            return Format("An answer of {0} bytes is more than the {1} allowed", length, m_request.maxBytes);
        }
        return "";
    }

    static std::size_t Write(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
        // Counted before the data is handed on. With a limit of 1000 and 900 bytes received, a
        // piece of 200 is refused whole, and the receiver has seen 900.
        self.m_received += static_cast<std::int64_t>(size);
        if (self.m_request.maxBytes > 0 && self.m_received > self.m_request.maxBytes) {
            self.m_refusal = Format("An answer of more than the {0} bytes allowed", self.m_request.maxBytes);
            self.m_tooLong = true;
            return CURL_WRITEFUNC_ERROR;
        }
        // An exception must not unwind through the C library.
        try {
            self.AnnounceHead();
            if (!self.m_result.cancelled && self.m_receiver.onData) {
                self.m_result.cancelled = !self.m_receiver.onData({data, size});
            }
        } catch (const std::exception&) {
            self.m_thrown = std::current_exception();
        }
        return self.m_result.cancelled || self.m_thrown ? CURL_WRITEFUNC_ERROR : size;
    }

    const HttpRequest& m_request;
    const HttpReceiver& m_receiver;
    // Curl uses this list without copying it. Members are destroyed in reverse order, so the list
    // outlives the handle that refers to it.
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> m_easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> m_multi{curl_multi_init(), curl_multi_cleanup};
    HttpResult m_result;
    std::exception_ptr m_thrown;
    /// Why the transfer was ended here; empty while nothing was refused.
    std::string m_refusal;
    std::int64_t m_received = 0;
    bool m_announced = false;
    bool m_tooLong = false;
};

} // namespace

void RequireContent(const HttpResult& result) {
    // The status alone decides. A 204 throws "HTTP 204", although such a transfer has no error
    // text of its own.
    if (result.head.status != HttpStatus::Ok && result.head.status != HttpStatus::PartialContent) {
        throw std::runtime_error(result.error.empty() ? Format("HTTP {0}", result.head.status) : result.error);
    }
}

HttpResult HttpFetch(const HttpRequest& request, const HttpReceiver& receiver) {
    static std::once_flag initialised;
    // Curl's global set-up has to run once before the first handle is made, and several threads
    // may arrive here together.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return Transfer(request, receiver).Run();
}

std::string RedirectRefusal(const std::string& from, const std::string& location, int status, bool withBody) {
    const std::optional<Place> source = PlaceOf(from.c_str(), nullptr);
    const std::optional<Place> target = PlaceOf(from.c_str(), location.c_str());
    if (!source || !target) {
        return "A redirect to an address that cannot be read is not followed";
    }
    if (source->scheme == "https" && target->scheme != "https") {
        return Format("A redirect from https to {0} is not followed", target->scheme);
    }
    // Only these two send the body again; the others go on without it.
    const bool resends = withBody && (status == TemporaryRedirect || status == PermanentRedirect);
    // The scheme is not compared, but the port is: going from http to https on the same host
    // changes the default port from 80 to 443, so it is refused as well.
    if (resends && (source->host != target->host || source->port != target->port)) {
        return Format("A redirect that would send the body to {0}:{1} is not followed", target->host, target->port);
    }
    return "";
}

std::string PrintableUrl(std::string_view url) {
    std::string printable(url.substr(0, url.find_first_of("?#")));
    const std::size_t scheme = printable.find("://");
    const std::size_t host = scheme == printable.npos ? 0 : scheme + 3;
    // Searches backwards from the first slash after the host, so an "@" in the path is left alone
    // and one inside a password is removed with it. "me:pw@h/p?q=1" is first cut to "me:pw@h/p"
    // and then becomes "h/p".
    const std::size_t at = printable.rfind('@', printable.find('/', host));
    return at == printable.npos || at < host ? printable : printable.erase(host, at + 1 - host);
}

} // namespace Nimbus
