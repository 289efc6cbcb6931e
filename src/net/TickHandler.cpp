/*
 * Answers a heartbeat with its first number, that number XORed with the clock, and its third
 * number.
 */
#include "net/TickHandler.h"

#include "base/Clock.h"
#include "net/NetworkHelper.h"
#include "net/Protocol.h"
#include "net/transport/ByteBuffer.h"

namespace Nimbus {

void TickHandler::HandPackage(NetPacket& packet) {
    ByteBuffer& body = packet.Bytes();
    const std::uint32_t challenge = body.readUint();
    // Read only to step over the second number.
    body.readUint();
    const std::uint32_t echo = body.readUint();
    const auto now = std::chrono::round<std::chrono::milliseconds>(Clock::UtcNow().time_since_epoch());

    ByteBuffer reply;
    reply.writeUint(challenge);
    // The cast keeps the low 32 bits of the milliseconds, which start again from 0 about every
    // 49.7 days.
    reply.writeUint(challenge ^ static_cast<std::uint32_t>(now.count()));
    reply.writeUint(echo);
    NetworkHelper::SendToGame(CommandOf(ES_Protocol::CS_TICK), reply, "");
}

} // namespace Nimbus
