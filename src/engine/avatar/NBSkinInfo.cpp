/*
 * Makes a skin from a body model id and an optional material id, and reads that material back from
 * its map.
 */
#include "engine/avatar/NBSkinInfo.h"

namespace Nimbus {

std::shared_ptr<NBSkinInfo> NBSkinInfo::Create(std::uint32_t modelID, std::uint32_t matID) {
    auto skin = std::make_shared<NBSkinInfo>();
    skin->modelID = modelID;
    if (matID != 0) {
        skin->SetSkinMatId(matID);
    }
    return skin;
}

std::uint32_t NBSkinInfo::SkinMatId() const {
    const std::uint32_t* matID = mats->Find(SkinNode);
    return matID ? *matID : 0;
}

} // namespace Nimbus
