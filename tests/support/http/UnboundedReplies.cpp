#include "tests/support/http/UnboundedReplies.h"

namespace Nimbus {

namespace {

using namespace std::chrono_literals;

/// How long a reply that trickles or keeps silent lasts at most, so that the server's threads end.
constexpr std::chrono::seconds LongestReply = 10s;
constexpr std::size_t MostTrickledBytes = 200;
constexpr std::size_t PieceBytes = 64 * 1024;
constexpr std::size_t AnnouncedInSilence = 1000;

} // namespace

UnboundedReplies::UnboundedReplies() {
    const auto answer = [this](const httplib::Request&, httplib::Response& reply) {
        ++asked;
        if (trickle) {
            reply.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
                std::this_thread::sleep_for(50ms);
                return offset < MostTrickledBytes && sink.write("t", 1);
            });
            return;
        }
        if (silent) {
            // The head announces a body that never comes.
            const auto until = std::chrono::steady_clock::now() + LongestReply;
            reply.set_content_provider(AnnouncedInSilence, "text/plain",
                                       [this, until](std::size_t, std::size_t, httplib::DataSink&) {
                                           std::this_thread::sleep_for(50ms);
                                           return silent && std::chrono::steady_clock::now() < until;
                                       });
            return;
        }
        std::string head;
        {
            const std::lock_guard lock(m_mutex);
            head = m_head;
        }
        // Written piece by piece, so that a reply of a gigabyte announced is not held here.
        const std::size_t total = std::max(head.size(), length.load());
        reply.set_content_provider(total, "text/plain",
                                   [head](std::size_t offset, std::size_t left, httplib::DataSink& sink) {
                                       std::string piece = offset < head.size() ? head.substr(offset, PieceBytes) : "";
                                       piece.resize(std::min(left, PieceBytes), ' ');
                                       return sink.write(piece.data(), piece.size());
                                   });
    };
    Get(".*", answer);
    // Read through a reader, which takes a long form whole where the server would refuse it.
    Post(".*", [answer](const httplib::Request& request, httplib::Response& reply, const httplib::ContentReader& read) {
        const auto skip = [](const char*, std::size_t) { return true; };
        if (request.is_multipart_form_data()) {
            read([](const httplib::MultipartFormData&) { return true; }, skip);
        } else {
            read(skip);
        }
        answer(request, reply);
    });
    Start();
}

UnboundedReplies::~UnboundedReplies() {
    silent = false;
    Stop();
}

void UnboundedReplies::SetHead(std::string head) {
    const std::lock_guard lock(m_mutex);
    m_head = std::move(head);
}

} // namespace Nimbus
