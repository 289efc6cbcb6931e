#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Nimbus {

/// One WebSocket client connection to the game hall on this machine. The connection runs on a thread of its own;
/// its events reach the handlers on the main thread at the start of a frame, in order. Main thread only.
class HallSocket {
public:
    /// A larger message fails the connection; the hall's commands are small.
    static constexpr std::size_t MaxMessageBytes = 64 * 1024;
    /// While this many messages wait for the main thread, the link reads no more and the hall has to wait.
    static constexpr std::size_t MaxWaitingMessages = 64;

    struct Handlers {
        std::function<void()> onOpen;
        std::function<void(const std::string& text)> onMessage;
        /// The upgrade's status and message when the hall answered it, else 0 and what failed, if the link knows it.
        std::function<void(int status, const std::string& message)> onError;
        std::function<void(const std::string& reason)> onClosed;
    };

    /// An address "ws://host:port/target". Nothing connects before `Open`.
    explicit HallSocket(const std::string& address);
    HallSocket(const HallSocket&) = delete;
    HallSocket& operator=(const HallSocket&) = delete;
    /// Stops the connection's thread; events still on their way are dropped.
    ~HallSocket();

    void SetHandlers(Handlers handlers);
    /// No event reaches the handlers from now on.
    void Detach();
    void Open();
    /// Between the open event and the closed or error event.
    bool IsOpen() const;
    /// Messages that have arrived and wait for the start of a frame; at most `MaxWaitingMessages`.
    std::size_t WaitingMessages() const;
    /// One text frame, in the order sent.
    void Send(std::string text);
    void Close();

    /// Delivers the events that have arrived; the engine does it at the start of every frame.
    static void DeliverEvents();

private:
    struct Connection;

    std::shared_ptr<Connection> m_connection;
};

} // namespace Nimbus
