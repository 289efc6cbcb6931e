#include "tests/support/http/UnboundedReplies.h"

namespace Nimbus {

UnboundedReplies::UnboundedReplies() {
    const auto answer = [this](const httplib::Request&, httplib::Response& reply) {
        ++asked;
        if (!trickle) {
            std::string body;
            {
                const std::lock_guard lock(m_mutex);
                body = m_head;
            }
            body.resize(std::max(body.size(), length.load()), ' ');
            reply.set_content(body, "text/plain");
            return;
        }
        reply.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            constexpr std::size_t MostBytes = 200;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            return offset < MostBytes && sink.write("t", 1);
        });
    };
    Get(".*", answer);
    Post(".*", answer);
    Start();
}

UnboundedReplies::~UnboundedReplies() {
    Stop();
}

void UnboundedReplies::SetHead(std::string head) {
    const std::lock_guard lock(m_mutex);
    m_head = std::move(head);
}

} // namespace Nimbus
