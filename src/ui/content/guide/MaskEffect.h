#pragma once

#include "platform/core/Color.h"
#include "platform/render/Camera.h"

#include <memory>

namespace Nimbus {

class Asset;
class Material;
class NBResourceBase;

/// Closes a coloured mask in over the whole image of its camera, fully after `TotalChangeTime` seconds of drawing.
/// Nothing in the client adds it or loads its material; a build that wants it does both.
class MaskEffect final : public Component, public ImageEffect {
public:
    static inline std::uint32_t MaskMaterialID = 4000;
    static inline float TotalChangeTime = 4;

    static void Describe(Fields& fields);

    void LoadCompleted(const std::shared_ptr<Asset>& loaded);
    /// Takes the material that `ResMaterial` holds, if it holds one, and switches the effect on.
    void LoadMaterial();
    void OnRenderImage(const std::shared_ptr<RenderTexture>& source, RenderTexture& destination) override;

    Color JustColor = Colors::White;
    float Range = 1;
    float Power = 1;
    /// Seconds drawn since the effect was last switched off.
    float CurTime = 0;
    std::shared_ptr<Material> UseMaterial;
    std::shared_ptr<NBResourceBase> ResMaterial;

private:
    void OnStarted() override;
    void OnDisabled() override { CurTime = 0; }
    void SetSettings() const;
};

} // namespace Nimbus
