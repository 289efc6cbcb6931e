#pragma once

#include "net/transport/Cipher.h"
#include "net/transport/NetPacket.h"
#include "net/transport/Socket.h"

#include <mutex>

namespace Nimbus::Sandbox {

/// The server's end of one client's connection. One thread reads; any thread may send.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    /// Takes over an accepted socket.
    Connection(int socket, CipherSettings cipher);

    /// Waits for the next packet; null once the client is gone. Throws if it does not speak the protocol.
    std::shared_ptr<NetPacket> Read();
    /// Follows the client's re-key. Call it in the handler of the last packet under the old tables.
    void ChangeEncryptCode(std::uint32_t code) { m_cipher.ChangeCode(code); }

    /// A large packet goes out in pieces; one beyond the head's 15 bits throws. False if the client is gone.
    bool Send(std::uint16_t command, std::string_view payload);
    bool Send(std::uint16_t command, std::uint16_t sub, std::string_view body);
    void Close();

private:
    /// False if the client is gone.
    bool ReadExactly(std::span<char> bytes);
    bool ReadDeciphered(std::span<char> bytes);

    OwnedDescriptor m_socket;
    std::string m_expectedPreamble;
    /// A copy of the client's state: its send side deciphers here, and its receive side enciphers.
    CEncryptClient m_cipher;
    std::mutex m_sendMutex;
};

} // namespace Nimbus::Sandbox
