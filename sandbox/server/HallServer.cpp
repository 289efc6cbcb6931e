#include "sandbox/server/HallServer.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <future>
#include <mutex>
#include <thread>

namespace Nimbus::Sandbox {

namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

} // namespace

struct HallServer::Hall {
    /// One connection; used on the hall's thread only.
    struct Peer {
        explicit Peer(tcp::socket socket) : stream(std::move(socket)) {}

        websocket::stream<tcp::socket> stream;
        beast::flat_buffer incoming;
        std::deque<std::string> outbox;
        bool open = false;
    };

    Hall() {
        acceptor.open(tcp::v4());
        acceptor.bind({asio::ip::address_v4::loopback(), 0});
        acceptor.listen();
        Accept();
        thread = std::thread([this] { context.run(); });
    }

    ~Hall() {
        context.stop();
        thread.join();
    }

    void Accept() {
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error) {
                return;
            }
            Start(std::make_shared<Peer>(std::move(socket)));
            Accept();
        });
    }

    void Start(const std::shared_ptr<Peer>& peer) {
        // The upgrade request is read first, so that its path is known.
        auto buffer = std::make_shared<beast::flat_buffer>();
        auto upgrade = std::make_shared<beast::http::request<beast::http::string_body>>();
        beast::http::async_read(peer->stream.next_layer(), *buffer, *upgrade,
                                [this, peer, buffer, upgrade](beast::error_code error, std::size_t) {
                                    if (error) {
                                        return;
                                    }
                                    {
                                        const std::scoped_lock lock(mutex);
                                        paths.emplace_back(upgrade->target());
                                    }
                                    peer->stream.async_accept(*upgrade, [this, peer](beast::error_code failed) {
                                        if (failed) {
                                            return;
                                        }
                                        peer->open = true;
                                        peers.push_back(peer);
                                        if (!hanging) {
                                            Read(peer);
                                        }
                                    });
                                });
    }

    void Read(const std::shared_ptr<Peer>& peer) {
        peer->stream.async_read(peer->incoming, [this, peer](beast::error_code error, std::size_t) {
            if (error) {
                peer->open = false;
                if (error == websocket::error::closed) {
                    const std::scoped_lock lock(mutex);
                    closeCodes.push_back(peer->stream.reason().code);
                }
                return;
            }
            const std::scoped_lock lock(mutex);
            // The hall takes text frames only; anything else is marked as such.
            heard.push_back((peer->stream.got_text() ? "" : "(binary) ") +
                            beast::buffers_to_string(peer->incoming.data()));
            peer->incoming.consume(peer->incoming.size());
            Read(peer);
        });
    }

    void Write(const std::shared_ptr<Peer>& peer) {
        peer->stream.text(true);
        peer->stream.async_write(asio::buffer(peer->outbox.front()),
                                 [this, peer](beast::error_code error, std::size_t) {
                                     if (error) {
                                         return;
                                     }
                                     peer->outbox.pop_front();
                                     if (!peer->outbox.empty()) {
                                         Write(peer);
                                     }
                                 });
    }

    asio::io_context context;
    tcp::acceptor acceptor{context};
    std::vector<std::shared_ptr<Peer>> peers;
    bool hanging = false;
    mutable std::mutex mutex;
    std::vector<std::string> paths;
    std::vector<std::string> heard;
    std::vector<int> closeCodes;
    std::thread thread;
};

HallServer::HallServer() : m_hall(std::make_unique<Hall>()) {}

HallServer::~HallServer() = default;

int HallServer::Port() const {
    return m_hall->acceptor.local_endpoint().port();
}

void HallServer::Push(const std::string& text) {
    asio::post(m_hall->context, [hall = m_hall.get(), text] {
        for (const auto& peer : hall->peers) {
            if (peer->open) {
                peer->outbox.push_back(text);
                if (peer->outbox.size() == 1) {
                    hall->Write(peer);
                }
            }
        }
    });
}

void HallServer::CloseAll(const std::string& reason) {
    asio::post(m_hall->context, [hall = m_hall.get(), reason] {
        for (const auto& peer : hall->peers) {
            if (peer->open) {
                peer->stream.async_close(websocket::close_reason(websocket::close_code::going_away, reason),
                                         [](beast::error_code) {});
            }
        }
    });
}

void HallServer::DropAll() {
    asio::post(m_hall->context, [hall = m_hall.get()] {
        for (const auto& peer : hall->peers) {
            if (peer->open) {
                peer->open = false;
                beast::error_code ignored;
                peer->stream.next_layer().close(ignored);
            }
        }
    });
}

void HallServer::HangNewConnections() {
    asio::post(m_hall->context, [hall = m_hall.get()] { hall->hanging = true; });
}

std::vector<std::string> HallServer::Paths() const {
    const std::scoped_lock lock(m_hall->mutex);
    return m_hall->paths;
}

std::vector<std::string> HallServer::Heard() const {
    const std::scoped_lock lock(m_hall->mutex);
    return m_hall->heard;
}

std::vector<int> HallServer::CloseCodes() const {
    const std::scoped_lock lock(m_hall->mutex);
    return m_hall->closeCodes;
}

int HallServer::OpenConnections() const {
    std::promise<int> count;
    asio::post(m_hall->context, [hall = m_hall.get(), &count] {
        int open = 0;
        for (const auto& peer : hall->peers) {
            open += peer->open ? 1 : 0;
        }
        count.set_value(open);
    });
    return count.get_future().get();
}

} // namespace Nimbus::Sandbox
