/*
 * Reads the input as an update reply, writes the record out again and compares it with what a
 * second reading gives. Encode must write the fields in the order in which UpdateInfo reads them,
 * and both readings need the same action, since it decides whether CRCs are in the body.
 */
#include "net/transport/ByteBuffer.h"
#include "resources/update/UpdateHandler.h"
#include "resources/update/UpdateInfo.h"

#include <cstdlib>

using namespace Nimbus;

namespace {

std::string Encode(const UpdateInfo& info, std::uint8_t action) {
    ByteBuffer body;
    body.writeString(info.szResAddr());
    body.writeInt(info.nClienResVer());
    body.writeByte(info.ucResForce());
    body.writeString(info.szTsMsg());
    body.writeByte(info.ucPatch());
    for (std::size_t i = 0; i < info.szResPatch().size(); ++i) {
        body.writeString(info.szResPatch()[i]);
        // Each CRC follows its own name: two patches give name, CRC, name, CRC with this action,
        // and name, name with another.
        if (action == UpdateInfo::ActionWithCrc) {
            body.writeUint(info.nCrc()[i]);
        }
    }
    body.writeString(info.szIP());
    body.writeString(info.szPcAddr());
    body.writeInt(info.size());
    return body.ToArray();
}

// ucPatch is not compared, but the two lists are, by length as well as content.
bool Same(const UpdateInfo& a, const UpdateInfo& b) {
    return a.szResAddr() == b.szResAddr() && a.nClienResVer() == b.nClienResVer() && a.ucResForce() == b.ucResForce() &&
           a.szTsMsg() == b.szTsMsg() && a.szResPatch() == b.szResPatch() && a.nCrc() == b.nCrc() &&
           a.szIP() == b.szIP() && a.szPcAddr() == b.szPcAddr() && a.size() == b.size();
}

} // namespace

/// The input is a reply body after its action byte. A record that reads must list one CRC per patch, and must read
/// back the same from its own encoding.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::uint8_t action = data[0];
    ByteBuffer buffer(std::make_shared<std::string>(reinterpret_cast<const char*>(data) + 1, size - 1));
    try {
        const UpdateInfo info(buffer, action);
        // This holds for each action, so nCrc needs an entry per patch even when the body carries
        // no CRCs.
        if (info.szResPatch().size() != info.ucPatch() || info.nCrc().size() != info.ucPatch()) {
            std::abort();
        }
        for (const std::string& name : info.szResPatch()) {
            UpdateHandler::GetVer(info.szResAddr() + name);
            UpdateHandler::getSize(name);
        }
        std::string encoded;
        try {
            // Only the encoding may throw std::invalid_argument; one from the calls above leaves
            // the function.
            encoded = Encode(info, action);
        } catch (const std::invalid_argument&) {
            // Mending bad UTF-8 may make a text too long to send.
            return 0;
        }
        ByteBuffer again(std::make_shared<std::string>(encoded));
        if (!Same(UpdateInfo(again, action), info)) {
            std::abort();
        }
    } catch (const ProtocolReadError&) {}
    return 0;
}
