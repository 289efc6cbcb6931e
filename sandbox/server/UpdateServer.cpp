/*
 * Tells a client which patches it lacks, from a list set directly or loaded from a folder. The
 * handler notes the version asked about and sends what Reply builds. One mutex guards the
 * addresses, the list and the noted versions, so settings may change while clients ask.
 */
#include "sandbox/server/UpdateServer.h"

#include "base/Files.h"

#include <nlohmann/json.hpp>

namespace Nimbus::Sandbox {

namespace {

constexpr std::uint16_t VersionCheck = 1504;
constexpr std::uint8_t ListWithCrc = 9;
/// The count is one byte; a client asks again once it has installed the list.
constexpr std::size_t MostPatches = 255;

/// The size part of "<name>_<version>_<KiB>.zip".
std::int32_t SizeOfName(const std::string& name) {
    // For "patch_12_340.zip" the text between the last underscore and the last dot is "340", which
    // gives 340. A name without either mark, or without a number there, counts as 0.
    const std::size_t end = name.rfind('.');
    const std::size_t start = name.rfind('_', end);
    if (start == std::string::npos || end == std::string::npos) {
        return 0;
    }
    try {
        return std::stoi(name.substr(start + 1, end - start - 1));
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

void UpdateServer::AddTo(PacketServer& server) {
    server.On(VersionCheck, [this](Connection& client, NetPacket& packet) {
        ByteBuffer& request = packet.Bytes();
        // The byte and the string are read just to reach the version behind them.
        request.readByte();
        request.readString();
        const std::int32_t version = request.readInt();
        {
            // The lock must end before Reply, which takes the same mutex; holding it on would
            // deadlock.
            const std::lock_guard lock(m_lock);
            m_requests.push_back(version);
        }
        client.Send(VersionCheck, Reply(version));
    });
}

void UpdateServer::SetAddresses(std::string primary, std::string alternate) {
    const std::lock_guard lock(m_lock);
    m_primary = std::move(primary);
    m_alternate = std::move(alternate);
}

void UpdateServer::SetPatches(std::vector<ListedPatch> patches) {
    const std::lock_guard lock(m_lock);
    m_patches = std::move(patches);
}

void UpdateServer::LoadPatches(const std::string& folder) {
    std::vector<ListedPatch> patches;
    for (const nlohmann::json& entry : nlohmann::json::parse(ReadFile(folder + "/patches.json"))) {
        patches.push_back({entry.at("name"), entry.at("version"), entry.at("crc")});
    }
    // The list is replaced only after the whole file is parsed, so a bad entry throws and leaves
    // the old one in force.
    SetPatches(std::move(patches));
}

std::vector<std::int32_t> UpdateServer::Requests() const {
    const std::lock_guard lock(m_lock);
    return m_requests;
}

std::string UpdateServer::Reply(std::int32_t version) const {
    const std::lock_guard lock(m_lock);
    // Pointers into the list, valid because the lock is held until the reply is built.
    std::vector<const ListedPatch*> needed;
    std::int32_t newest = version;
    std::int32_t size = 0;
    for (const ListedPatch& patch : m_patches) {
        // A client at 3 with patches 3, 4 and 5 gets 4 and 5, in the order of the list, which is
        // not sorted here. With nothing newer it gets its own version back and a count of 0.
        if (patch.version <= version) {
            continue;
        }
        newest = std::max(newest, patch.version);
        if (needed.size() < MostPatches) {
            needed.push_back(&patch);
            size += SizeOfName(patch.name);
        }
    }
    ByteBuffer body;
    body.writeByte(ListWithCrc);
    body.writeString(m_primary);
    body.writeInt(newest);
    body.writeByte(0);
    body.writeString("");
    // The limit above keeps the count within this byte.
    body.writeByte(static_cast<std::uint8_t>(needed.size()));
    for (const ListedPatch* patch : needed) {
        body.writeString(patch->name);
        body.writeUint(patch->crc);
    }
    body.writeString("");
    body.writeString(m_alternate);
    body.writeInt(size);
    return body.ToArray();
}

} // namespace Nimbus::Sandbox
