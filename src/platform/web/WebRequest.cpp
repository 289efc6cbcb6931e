/*
 * Runs each web request on a thread of its own and shows the outcome to its users only at a fixed
 * point of the frame. Sending queues the request, and a thread starts as soon as fewer than the
 * permitted number are running. The worker fills in the bytes and the result, then marks itself as
 * performed. The loading phase turns that mark into done, which uncovers bytes and error, and
 * starts waiting requests in the freed places.
 */
#include "platform/web/WebRequest.h"

#include "base/Files.h"
#include "base/Format.h"
#include "platform/core/Engine.h"
#include "platform/core/Folders.h"

#include <cctype>
#include <deque>
#include <list>
#include <thread>

namespace Nimbus {

namespace {

// The getters return references, so the empty answer has to be an object that outlives the call.
const std::string NotYet;

std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // A plain char may be negative, which isalnum does not accept. As an example, "a b&c"
        // becomes "a+b%26c".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x80 && std::isalnum(byte)) || std::string_view("-_.~").find(c) != text.npos) {
            escaped += c;
        } else {
            escaped += c == ' ' ? "+" : Format("%{0:X2}", byte);
        }
    }
    return escaped;
}

} // namespace

/// Gives each request a thread, so that a slow server holds up neither the frame nor the pool.
class WebSystem final : public System {
public:
    ~WebSystem() override { Stop(); }

    void Add(std::shared_ptr<WebRequest> request) {
        m_waiting.push_back(std::move(request));
        Launch();
    }

    void Run(Phase phase) override {
        if (phase == Phase::Loading) {
            // The assignment is also the test: a performed request becomes done and leaves the
            // list. Its thread is joined there, with nothing left to do but return.
            m_running.remove_if(
                [](const Running& running) { return running.request->m_done = running.request->m_performed; });
            Launch();
        }
    }

    void Stop() override {
        m_waiting.clear();
        // All are told to abort before the first is joined by the clear below, so they wind down
        // side by side.
        for (const Running& running : m_running) {
            running.request->Abort();
        }
        m_running.clear();
    }

private:
    static constexpr std::size_t MaxConnections = 50;

    // The thread holds only a raw pointer to the request. Being the later member, it is destroyed
    // and joined before the request is released.
    struct Running {
        std::shared_ptr<WebRequest> request;
        std::jthread thread;
    };

    void Launch() {
        for (; !m_waiting.empty() && m_running.size() < MaxConnections; m_waiting.pop_front()) {
            m_running.push_back({m_waiting.front(), std::jthread(&WebRequest::Perform, m_waiting.front().get())});
        }
    }

    std::deque<std::shared_ptr<WebRequest>> m_waiting;
    std::list<Running> m_running;
};

std::string EncodeForm(const WebForm& form) {
    std::string encoded;
    for (const auto& [name, value] : form) {
        encoded += (encoded.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    }
    return encoded;
}

std::shared_ptr<WebRequest> WebRequest::Send(HttpRequest request) {
    std::shared_ptr<WebRequest> sent(new WebRequest(std::move(request)));
    Engine::Get<WebSystem>().Add(sent);
    return sent;
}

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return Send({.url = std::move(url)});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string bytes, const std::string& contentType) {
    return Send({.url = std::move(url), .body = std::move(bytes), .headers = {"Content-Type: " + contentType}});
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
    return Post(std::move(url), EncodeForm(form));
}

const std::string& WebRequest::Bytes() const {
    return m_done ? m_bytes : NotYet;
}

const std::string& WebRequest::Error() const {
    return m_done ? m_result.error : NotYet;
}

void WebRequest::Perform() {
    std::int64_t length = 0;
    const HttpReceiver receiver{
        .onHead =
            [&](const HttpHead& head) {
                // An unannounced length counts as 0, which leaves the progress at 0. With 1000
                // announced, 250 bytes give 0.25.
                length = head.length.value_or(0);
                return true;
            },
        .onData =
            [&](std::string_view data) {
                m_bytes += data;
                m_progress = length > 0 ? static_cast<float>(m_bytes.size()) / static_cast<float>(length) : 0;
                return true;
            },
        .isCancelled = [this] { return m_aborted.load(); },
    };
    try {
        if (Folders::IsFileAddress(Url()) || Url().starts_with('/')) {
            m_bytes = ReadFile(Folders::ToFilePath(Url()));
            // A file has no HTTP status, so a successful read is given that of a normal answer.
            m_result.head.status = 200;
        } else {
            m_result = HttpFetch(m_request, receiver);
        }
    } catch (const std::exception& error) {
        // An exception that left the thread function would end the program.
        m_result.error = error.what();
    }
    // Must stay last: from here on the loading phase may uncover the bytes and the result.
    m_performed = true;
}

} // namespace Nimbus
