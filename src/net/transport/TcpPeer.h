#pragma once

#include "net/transport/ByteBuffer.h"
#include "net/transport/TcpNetService.h"

#include <map>

namespace Nimbus {

/// It must finish with the packet's `Bytes` before it returns.
using PacketHandler = Delegate<void(const std::shared_ptr<NetPacket>&)>;

class IPacketHandler {
public:
    virtual ~IPacketHandler() = default;
    virtual void HandPackage(NetPacket& packet) = 0;
};

/// A connection that hands each packet to one handler. The first registration of a key wins, and lasts.
class PacketPeer : public TcpNetService {
public:
    virtual void ProcessPacket(const std::shared_ptr<NetPacket>& packet) = 0;

    /// Takes every packet of the command, and sees the payload from its first byte.
    void MapHandle(std::uint16_t command, PacketHandler handler) { Map({command}, std::move(handler)); }
    /// These two do nothing.
    void UnMapHandle(std::uint16_t /*command*/) {}
    void UnMapHandleAll() {}

protected:
    struct Key {
        std::uint16_t command = 0;
        std::optional<std::uint16_t> sub;

        auto operator<=>(const Key&) const = default;
        /// "1110" or "1110_0".
        std::string ToString() const;
    };

    explicit PacketPeer(std::string name);

    template <std::derived_from<IPacketHandler> T, class... Args>
    static PacketHandler MakeHandler(Args&&... arguments) {
        return [handler = std::make_shared<T>(std::forward<Args>(arguments)...)](
                   const std::shared_ptr<NetPacket>& packet) { handler->HandPackage(*packet); };
    }

    void Map(const Key& key, PacketHandler handler) { m_handlers.try_emplace(key, std::move(handler)); }
    bool IsMapped(const Key& key) const { return m_handlers.contains(key); }
    void Deliver(const Key& key, const std::shared_ptr<NetPacket>& packet,
                 const char* logFormat = "recv socket:{0}, cmd: {1}");

private:
    std::map<Key, PacketHandler> m_handlers;
};

/// The login and the update socket: handlers go by the command alone.
class TcpPeer final : public PacketPeer {
public:
    explicit TcpPeer(std::string name) : PacketPeer(std::move(name)) {}

    /// Makes a `T` from `arguments` for this command alone.
    template <class T, class... Args>
    void MapHandlerPacket(std::uint16_t command, Args&&... arguments) {
        MapHandle(command, MakeHandler<T>(std::forward<Args>(arguments)...));
    }

    void ProcessPacket(const std::shared_ptr<NetPacket>& packet) override;
};

/// The game socket, whose payloads begin with a 16-bit sub-command.
class TcpPeer1 final : public PacketPeer {
public:
    explicit TcpPeer1(std::string name) : PacketPeer(std::move(name)) {}

    using PacketPeer::MapHandle;
    /// The handler finds the sub-command read. It is never reached while `main` has a handler of its own.
    void MapHandle(std::uint16_t main, std::uint16_t sub, PacketHandler handler) {
        Map({main, sub}, std::move(handler));
    }

    /// Makes a `T` from `arguments` for this pair alone.
    template <class T, class... Args>
    void MapHandlerPacket(std::uint16_t main, std::uint16_t sub, Args&&... arguments) {
        MapHandle(main, sub, MakeHandler<T>(std::forward<Args>(arguments)...));
    }

    void ProcessPacket(const std::shared_ptr<NetPacket>& packet) override;
    bool SendPacket1(int main, std::uint16_t sub, std::string_view body = {}, const InterruptCallback& interrupt = {});
};

} // namespace Nimbus
