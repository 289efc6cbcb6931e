#pragma once

#include "base/Delegate.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"

namespace Nimbus {

class Material;

/// Wipes the image on its entity in from one side, through a copy of the wipe material.
class NBUIImageFade final : public Component {
public:
    static constexpr std::uint32_t WipeMaterialId = 4008;

    static void Describe(Fields& fields);

    /// Starts the wipe; the callback comes at its end.
    void Exculate(Action callback);
    /// Shows that share of the image, from 0 to 1.
    void SetValue(float share);
    /// Where the requested material arrives.
    void OnMaterialLoaded(const std::shared_ptr<Asset>& asset);

    float moveSeconds = 0.1f;
    bool isAuto = true;
    float delay = 0;
    bool inverseDirection = false;

    std::shared_ptr<Material> material;
    bool mateLoaded = false;
    bool needExcute = false;

private:
    void OnCreated() override;
    void OnEnabled() override;

    static Routine Wipe(Ref<NBUIImageFade> self, Action callback);
};

} // namespace Nimbus
