#include "platform/web/Http.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/ScopeExit.h"

#include <curl/curl.h>

#include <mutex>
#include <utility>

namespace Nimbus {

namespace {

constexpr long MaxRedirects = 10;
constexpr long BufferSize = 256 * 1024;
constexpr int PollMilliseconds = 20;

class Transfer {
public:
    Transfer(const HttpRequest& request, const HttpReceiver& receiver) : m_request(request), m_receiver(receiver) {
        if (!m_easy || !m_multi) {
            throw std::bad_alloc();
        }
    }

    HttpResult Run() {
        Configure();
        curl_multi_add_handle(m_multi.get(), m_easy.get());
        const ScopeExit detach([this] { curl_multi_remove_handle(m_multi.get(), m_easy.get()); });
        const CURLcode code = Pump();
        if (m_thrown) {
            std::rethrow_exception(m_thrown);
        }
        if (code == CURLE_OK) {
            AnnounceHead();
        }

        std::string cause;
        if (m_result.head.status >= HttpStatus::FirstError) {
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
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(m_easy.get(), option, value);
    }

    void Configure() {
        Set(CURLOPT_URL, m_request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, MaxRedirects);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_BUFFERSIZE, BufferSize);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(m_request.timeout.count()));
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Write);
        Set(CURLOPT_WRITEDATA, this);
        if (!m_request.range.empty()) {
            Set(CURLOPT_RANGE, m_request.range.c_str());
        }
        if (m_request.body) {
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
        auto lastHeard = std::chrono::steady_clock::now();
        curl_off_t moved = 0;
        while (true) {
            if (m_receiver.isCancelled && m_receiver.isCancelled()) {
                m_result.cancelled = true;
                return CURLE_ABORTED_BY_CALLBACK;
            }
            int count = 0;
            if (curl_multi_perform(m_multi.get(), &count) != CURLM_OK) {
                return CURLE_FAILED_INIT;
            }
            if (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &count)) {
                return message->data.result;
            }
            const auto now = std::chrono::steady_clock::now();
            const curl_off_t total = Info(CURLINFO_SIZE_DOWNLOAD_T) + Info(CURLINFO_SIZE_UPLOAD_T);
            if (std::exchange(moved, total) != total) {
                lastHeard = now;
            } else if (now - lastHeard > m_request.silenceTimeout) {
                return CURLE_OPERATION_TIMEDOUT;
            }
            curl_multi_poll(m_multi.get(), nullptr, 0, PollMilliseconds, nullptr);
        }
    }

    curl_off_t Info(CURLINFO what) const {
        curl_off_t value = 0;
        curl_easy_getinfo(m_easy.get(), what, &value);
        return value;
    }

    void AnnounceHead() {
        if (std::exchange(m_announced, true)) {
            return;
        }
        long status = 0;
        curl_easy_getinfo(m_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        m_result.head.status = static_cast<int>(status);
        if (const curl_off_t length = Info(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T); length >= 0) {
            m_result.head.length = length;
        }
        curl_header* header = nullptr;
        if (curl_easy_header(m_easy.get(), "Content-Range", 0, CURLH_HEADER, -1, &header) == CURLHE_OK) {
            // "bytes 100-199/1000"
            const std::string_view range =
                std::string_view(header->value).substr(0, std::string_view(header->value).find('-'));
            m_result.head.rangeStart = ParseNumber<std::int64_t>(range.substr(range.find(' ') + 1));
        }
        m_result.cancelled = m_receiver.onHead && !m_receiver.onHead(m_result.head);
    }

    static std::size_t Write(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Transfer*>(context);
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
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> m_headers{nullptr, curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> m_easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> m_multi{curl_multi_init(), curl_multi_cleanup};
    HttpResult m_result;
    std::exception_ptr m_thrown;
    bool m_announced = false;
};

} // namespace

void RequireContent(const HttpResult& result) {
    if (result.head.status != HttpStatus::Ok && result.head.status != HttpStatus::PartialContent) {
        throw std::runtime_error(result.error.empty() ? Format("HTTP {0}", result.head.status) : result.error);
    }
}

HttpResult HttpFetch(const HttpRequest& request, const HttpReceiver& receiver) {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    return Transfer(request, receiver).Run();
}

std::string PrintableUrl(std::string_view url) {
    std::string printable(url.substr(0, url.find_first_of("?#")));
    const std::size_t scheme = printable.find("://");
    const std::size_t host = scheme == printable.npos ? 0 : scheme + 3;
    const std::size_t at = printable.rfind('@', printable.find('/', host));
    return at == printable.npos || at < host ? printable : printable.erase(host, at + 1 - host);
}

} // namespace Nimbus
