#include "resources/downloads/StorageClient.h"

#include "base/Files.h"
#include "base/Format.h"
#include "base/Text.h"
#include "base/crypto/Crypto.h"
#include "platform/web/Http.h"

#include <curl/curl.h>
#include <pugixml.hpp>

#include <cctype>
#include <memory>
#include <mutex>

namespace Nimbus {

namespace {

constexpr long ConnectSeconds = 30;
/// Below one byte a second for this long, a request is given up.
constexpr long SilenceSeconds = 60;
constexpr char DefaultRegion[] = "us-east-1";

/// Each byte outside the unreserved set as "%XX"; a "/" stays where `keepSlash` says so.
std::string Escape(std::string_view text, bool keepSlash) {
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-_.~").find(c) != std::string_view::npos ||
            (keepSlash && c == '/')) {
            escaped += c;
        } else {
            escaped += Format("%{0:X2}", byte);
        }
    }
    return escaped;
}

/// A host such as "s3.eu-west-1.example.com" names its region; any other is signed for the default one.
std::string RegionOf(std::string_view endpoint) {
    std::string_view host = endpoint.substr(endpoint.find("://") == endpoint.npos ? 0 : endpoint.find("://") + 3);
    host = host.substr(0, host.find_first_of(":/"));
    const std::size_t end = host.find('.', 3);
    if (!host.starts_with("s3.") || end == host.npos) {
        return DefaultRegion;
    }
    return std::string(host.substr(3, end - 3));
}

/// The store checks the body against this; the request's signature covers it too.
std::string PayloadHeader(std::string_view body) {
    return "x-amz-content-sha256: " + ToHex(Sha256(body));
}

std::string ServiceMessage(long status, const std::string& body) {
    pugi::xml_document document;
    if (document.load_string(body.c_str())) {
        const std::string message = document.child("Error").child_value("Message");
        if (!message.empty()) {
            return message;
        }
    }
    return Format("HTTP {0}", status);
}

} // namespace

/// One request on its own handle.
struct StorageClient::Call {
    Call(const StorageClient& client, std::string address, const std::atomic<bool>& cancelled,
         std::string_view body = {})
        : url(std::move(address)), isCancelled(cancelled) {
        static std::once_flag initialised;
        std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        if (!easy) {
            throw std::bad_alloc();
        }
        curl_easy_setopt(easy.get(), CURLOPT_URL, url.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy.get(), CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_CONNECTTIMEOUT, ConnectSeconds);
        curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy.get(), CURLOPT_LOW_SPEED_TIME, SilenceSeconds);
        curl_easy_setopt(easy.get(), CURLOPT_USERNAME, client.m_keyId.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_PASSWORD, client.m_secret.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_AWS_SIGV4, client.m_signing.c_str());
        curl_easy_setopt(easy.get(), CURLOPT_WRITEFUNCTION, &Call::Write);
        curl_easy_setopt(easy.get(), CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy.get(), CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy.get(), CURLOPT_XFERINFOFUNCTION, &Call::Progress);
        curl_easy_setopt(easy.get(), CURLOPT_XFERINFODATA, this);
        headers.reset(curl_slist_append(nullptr, PayloadHeader(body).c_str()));
        curl_easy_setopt(easy.get(), CURLOPT_HTTPHEADER, headers.get());
    }

    /// The answer's status; a failure to reach the store throws.
    long Perform() {
        const CURLcode code = curl_easy_perform(easy.get());
        if (thrown) {
            std::rethrow_exception(thrown);
        }
        if (code != CURLE_OK) {
            // Not the library's detailed text, which can quote the whole address.
            throw std::runtime_error(Format("{0}: {1}", curl_easy_strerror(code), PrintableUrl(url)));
        }
        return Status();
    }

    /// Throws the service's error for a failed answer.
    void Check(long status) const {
        if (status >= HttpStatus::FirstError) {
            throw StorageServiceError(ServiceMessage(status, errorBody));
        }
    }

    long Status() const {
        long status = 0;
        curl_easy_getinfo(easy.get(), CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    static std::size_t Write(char* data, std::size_t, std::size_t size, void* context) {
        auto& call = *static_cast<Call*>(context);
        // An exception must not unwind through the C library.
        try {
            if (call.Status() >= HttpStatus::FirstError) {
                call.errorBody.append(data, size);
            } else if (call.onData) {
                call.onData({data, size});
            }
        } catch (const std::exception&) {
            call.thrown = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
        return size;
    }

    static int Progress(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Call*>(context)->isCancelled ? 1 : 0;
    }

    std::unique_ptr<CURL, void (*)(CURL*)> easy{curl_easy_init(), curl_easy_cleanup};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers{nullptr, curl_slist_free_all};
    const std::string url;
    const std::atomic<bool>& isCancelled;
    std::function<void(std::string_view)> onData;
    std::string errorBody;
    std::exception_ptr thrown;
};

StorageClient::StorageClient(std::string endpoint, std::string keyId, std::string secret)
    : m_endpoint(endpoint.find("://") == endpoint.npos ? "https://" + endpoint : std::move(endpoint)),
      m_keyId(std::move(keyId)),
      m_secret(std::move(secret)),
      m_signing("aws:amz:" + RegionOf(m_endpoint) + ":s3") {
    while (m_endpoint.ends_with('/')) {
        m_endpoint.pop_back();
    }
}

std::string StorageClient::Url(const std::string& bucket, const std::string& key) const {
    return m_endpoint + "/" + Escape(bucket, false) + "/" + Escape(key, true);
}

bool StorageClient::DoesObjectExist(const std::string& bucket, const std::string& key,
                                    const std::atomic<bool>& cancelled) const {
    Call call(*this, Url(bucket, key), cancelled);
    curl_easy_setopt(call.easy.get(), CURLOPT_NOBODY, 1L);
    const long status = call.Perform();
    if (status == HttpStatus::NotFound) {
        return false;
    }
    call.Check(status);
    return true;
}

void StorageClient::PutObject(const std::string& bucket, const std::string& key, const std::string& localFile,
                              const std::atomic<bool>& cancelled) const {
    // Whole, because the signature covers the body's digest.
    const std::string body = ReadFile(localFile);
    Call call(*this, Url(bucket, key), cancelled, body);
    curl_easy_setopt(call.easy.get(), CURLOPT_CUSTOMREQUEST, "PUT");
    curl_easy_setopt(call.easy.get(), CURLOPT_POSTFIELDS, body.data());
    curl_easy_setopt(call.easy.get(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
    call.Check(call.Perform());
}

void StorageClient::GetObject(const std::string& bucket, const std::string& key,
                              const std::function<void(std::string_view)>& onData,
                              const std::atomic<bool>& cancelled) const {
    Call call(*this, Url(bucket, key), cancelled);
    call.onData = onData;
    call.Check(call.Perform());
}

} // namespace Nimbus
