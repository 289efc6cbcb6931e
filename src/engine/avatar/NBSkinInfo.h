#pragma once

#include "engine/objects/NBU3dDynObject.h"

namespace Nimbus {

/// A body model with the materials that replace its own.
class NBSkinInfo final : public Shared {
public:
    /// The body model's skin material slot.
    static constexpr char SkinNode[] = "Obj_Skin";

    NBSkinInfo() = default;
    /// A `matID` of 0 keeps the model's own skin.
    static std::shared_ptr<NBSkinInfo> Create(std::uint32_t modelID, std::uint32_t matID);

    /// 0 when the map lacks the slot.
    std::uint32_t SkinMatId() const;
    void SetSkinMatId(std::uint32_t matID) { (*mats)[SkinNode] = matID; }

    std::uint32_t modelID = 0;
    /// Shared with the body part of each avatar built from this skin, so a change reaches those builds too.
    const std::shared_ptr<MaterialOverrides> mats =
        std::make_shared<MaterialOverrides>(MaterialOverrides{{SkinNode, 0}});
};

using SkinInfoPtr = std::shared_ptr<NBSkinInfo>;

} // namespace Nimbus
