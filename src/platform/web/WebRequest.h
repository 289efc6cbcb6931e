#pragma once

#include "platform/core/Wait.h"
#include "platform/web/Http.h"

#include <atomic>
#include <utility>

namespace Nimbus {

using WebForm = std::vector<std::pair<std::string, std::string>>;

/// The type of a post that names none of its own.
inline constexpr char FormType[] = "application/x-www-form-urlencoded";

/// "a=1&b=x+y", with names and values escaped.
std::string EncodeForm(const WebForm& form);

/// A request that runs in the background, whether or not anyone keeps it. A routine polls it or `co_await`s it; its
/// result shows at the start of a frame. Addresses of files and of the package are read too. Main thread only.
class WebRequest final : public Wait {
public:
    static std::shared_ptr<WebRequest> Send(HttpRequest request);
    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string bytes,
                                            const std::string& contentType = FormType);
    static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

    const std::string& Url() const { return m_request.url; }
    bool IsDone() const { return m_done; }
    /// From 0 to 1; it stays 0 until the end when no length is announced.
    float Progress() const { return m_done ? 1.0f : m_progress.load(); }
    /// These three are empty until it is done. The body of an HTTP error is kept.
    int Status() const { return m_done ? m_result.head.status : 0; }
    const std::string& Bytes() const;
    const std::string& Error() const;
    /// Once it is done: it was ended for going past its size or one of its time limits.
    bool WentPastALimit() const { return m_done && m_result.pastLimit; }

    /// It ends soon after, with an error.
    void Abort() { m_aborted = true; }

    bool IsOver(const WaitStart&) const override { return m_done; }

private:
    friend class WebSystem;

    explicit WebRequest(HttpRequest request) : m_request(std::move(request)) {}

    /// On the request's own thread.
    void Perform();

    const HttpRequest m_request;
    HttpResult m_result;
    std::string m_bytes;
    std::atomic<float> m_progress = 0;
    std::atomic<bool> m_aborted = false;
    std::atomic<bool> m_performed = false;
    bool m_done = false;
};

} // namespace Nimbus
