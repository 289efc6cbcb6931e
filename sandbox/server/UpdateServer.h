#pragma once

#include "sandbox/server/PacketServer.h"

#include <vector>

namespace Nimbus::Sandbox {

/// A patch as the update server lists it.
struct ListedPatch {
    std::string name;
    /// The resource version that it brings.
    std::int32_t version = 0;
    std::uint32_t crc = 0;
};

/// Answers the version check (1504) with the patches above the client's version, oldest first. Any thread.
class UpdateServer {
public:
    /// Adds its handler to `server`, which must not have started. The server must end first, for its threads use this.
    void AddTo(PacketServer& server);

    void SetAddresses(std::string primary, std::string alternate);
    void SetPatches(std::vector<ListedPatch> patches);
    /// Reads "patches.json" in the folder, as the packer writes it.
    void LoadPatches(const std::string& folder);
    /// The versions that clients asked about, in order.
    std::vector<std::int32_t> Requests() const;

private:
    std::string Reply(std::int32_t version) const;

    mutable std::mutex m_lock;
    std::string m_primary;
    std::string m_alternate;
    std::vector<ListedPatch> m_patches;
    std::vector<std::int32_t> m_requests;
};

} // namespace Nimbus::Sandbox
