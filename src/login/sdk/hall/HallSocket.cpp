#include "login/sdk/hall/HallSocket.h"

#include "base/Format.h"
#include "platform/core/Engine.h"

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

namespace Nimbus {

namespace {

namespace beast = boost::beast;
namespace websocket = beast::websocket;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;

constexpr std::chrono::seconds ClosingTime{1};
constexpr std::chrono::milliseconds ReadPause{5};

/// What the main thread knows of one socket.
struct MainState {
    HallSocket::Handlers handlers;
    bool open = false;
    /// Counted up by the connection's thread, down by the main thread.
    std::atomic<std::size_t> waitingMessages = 0;
};

using Event = std::function<void(MainState&)>;

struct EventQueue {
    std::mutex mutex;
    std::deque<std::pair<std::weak_ptr<MainState>, Event>> events;
};

/// Never destroyed, so that a connection's thread that ends late at exit still finds it.
EventQueue& Queue() {
    static EventQueue* queue = new EventQueue;
    return *queue;
}

class HallEventDelivery final : public System {
public:
    void Run(Phase phase) override {
        if (phase == Phase::Loading) {
            HallSocket::DeliverEvents();
        }
    }
};

struct Address {
    std::string host;
    std::string port;
    std::string target;
};

Address Parse(const std::string& address) {
    constexpr std::string_view scheme = "ws://";
    if (!address.starts_with(scheme)) {
        throw std::invalid_argument("not a ws:// address: " + address);
    }
    const std::string rest = address.substr(scheme.size());
    const std::size_t slash = rest.find('/');
    const std::string authority = rest.substr(0, slash);
    const std::size_t colon = authority.rfind(':');
    if (colon == authority.npos) {
        throw std::invalid_argument("no port in " + address);
    }
    return {authority.substr(0, colon), authority.substr(colon + 1), slash == rest.npos ? "/" : rest.substr(slash)};
}

} // namespace

/// The connection on its own thread; every member but `main` is used there only, after `Open`.
struct HallSocket::Connection {
    explicit Connection(Address where) : address(std::move(where)) {}

    /// What was sent goes out and the socket closes, unless that takes longer than a moment.
    ~Connection() {
        if (thread.joinable()) {
            asio::post(context, [this] { RequestClose(); });
            work.reset();
            if (ended.wait_for(ClosingTime) != std::future_status::ready) {
                context.stop();
            }
            thread.join();
        }
    }

    void Emit(Event event) {
        EventQueue& queue = Queue();
        const std::scoped_lock lock(queue.mutex);
        queue.events.emplace_back(main, std::move(event));
    }

    void Fail(bool answered, std::string why = {}) {
        const int status = answered ? static_cast<int>(response.result_int()) : 0;
        std::string message = answered ? std::string(response.reason()) : std::move(why);
        Emit([status, message](MainState& state) {
            state.open = false;
            if (state.handlers.onError) {
                state.handlers.onError(status, message);
            }
        });
    }

    void Start() {
        resolver.async_resolve(address.host, address.port,
                               [this](beast::error_code error, tcp::resolver::results_type found) {
                                   if (error) {
                                       return Fail(false);
                                   }
                                   beast::get_lowest_layer(socket).async_connect(
                                       found, [this](beast::error_code failed, const tcp::endpoint&) {
                                           if (failed) {
                                               return Fail(false);
                                           }
                                           response.result(beast::http::status::unknown);
                                           socket.async_handshake(response, address.host + ":" + address.port,
                                                                  address.target, [this](beast::error_code refused) {
                                                                      if (refused) {
                                                                          return Fail(response.result_int() != 0);
                                                                      }
                                                                      Emit([](MainState& state) {
                                                                          state.open = true;
                                                                          if (state.handlers.onOpen) {
                                                                              state.handlers.onOpen();
                                                                          }
                                                                      });
                                                                      Read();
                                                                  });
                                       });
                               });
    }

    void Read() {
        if (main->waitingMessages >= HallSocket::MaxWaitingMessages) {
            pause.expires_after(ReadPause);
            pause.async_wait([this](beast::error_code) { Read(); });
            return;
        }
        socket.async_read(incoming, [this](beast::error_code error, std::size_t) {
            if (error == websocket::error::closed) {
                const std::string reason(socket.reason().reason.c_str());
                return Emit([reason](MainState& state) {
                    state.open = false;
                    if (state.handlers.onClosed) {
                        state.handlers.onClosed(reason);
                    }
                });
            }
            if (error == websocket::error::message_too_big) {
                return Fail(false, Format("a message of the hall passed {0} bytes", HallSocket::MaxMessageBytes));
            }
            if (error) {
                return Fail(false);
            }
            std::string text = beast::buffers_to_string(incoming.data());
            incoming.consume(incoming.size());
            ++main->waitingMessages;
            Emit([text](MainState& state) {
                --state.waitingMessages;
                if (state.handlers.onMessage) {
                    state.handlers.onMessage(text);
                }
            });
            Read();
        });
    }

    void Write() {
        socket.text(true);
        socket.async_write(asio::buffer(outbox.front()), [this](beast::error_code error, std::size_t) {
            // A failed write shows as a failed read too.
            if (error) {
                return;
            }
            outbox.pop_front();
            if (!outbox.empty()) {
                Write();
            } else if (closing) {
                SendClose();
            }
        });
    }

    /// After what waits to be written: one write at a time.
    void RequestClose() {
        if (outbox.empty()) {
            SendClose();
        } else {
            closing = true;
        }
    }

    void SendClose() {
        closing = false;
        if (socket.is_open()) {
            socket.async_close(websocket::close_code::normal, [](beast::error_code) {});
        }
    }

    Address address;
    std::shared_ptr<MainState> main = std::make_shared<MainState>();
    asio::io_context context;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> work{context.get_executor()};
    tcp::resolver resolver{context};
    asio::steady_timer pause{context};
    websocket::stream<beast::tcp_stream> socket{context};
    websocket::response_type response;
    beast::flat_buffer incoming;
    std::deque<std::string> outbox;
    bool closing = false;
    std::promise<void> running;
    std::future<void> ended = running.get_future();
    std::thread thread;
};

HallSocket::HallSocket(const std::string& address) : m_connection(std::make_shared<Connection>(Parse(address))) {
    m_connection->socket.read_message_max(MaxMessageBytes);
}

HallSocket::~HallSocket() = default;

void HallSocket::SetHandlers(Handlers handlers) {
    m_connection->main->handlers = std::move(handlers);
}

void HallSocket::Detach() {
    m_connection->main->handlers = {};
}

void HallSocket::Open() {
    if (m_connection->thread.joinable()) {
        return;
    }
    Engine::Get<HallEventDelivery>();
    Connection& connection = *m_connection;
    asio::post(connection.context, [&connection] { connection.Start(); });
    connection.thread = std::thread([&connection] {
        connection.context.run();
        connection.running.set_value();
    });
}

bool HallSocket::IsOpen() const {
    return m_connection->main->open;
}

std::size_t HallSocket::WaitingMessages() const {
    return m_connection->main->waitingMessages;
}

void HallSocket::Send(std::string text) {
    Connection& connection = *m_connection;
    asio::post(connection.context, [&connection, text = std::move(text)]() mutable {
        connection.outbox.push_back(std::move(text));
        if (connection.outbox.size() == 1) {
            connection.Write();
        }
    });
}

void HallSocket::Close() {
    Connection& connection = *m_connection;
    asio::post(connection.context, [&connection] { connection.RequestClose(); });
}

void HallSocket::DeliverEvents() {
    std::deque<std::pair<std::weak_ptr<MainState>, Event>> pending;
    {
        EventQueue& queue = Queue();
        const std::scoped_lock lock(queue.mutex);
        pending.swap(queue.events);
    }
    for (auto& [target, event] : pending) {
        if (const std::shared_ptr<MainState> state = target.lock()) {
            event(*state);
        }
    }
}

} // namespace Nimbus
