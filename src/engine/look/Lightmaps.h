#pragma once

#include "platform/assets/Texture.h"
#include "platform/core/Asset.h"
#include "platform/render/Drawable.h"
#include "platform/render/Renderer.h"

#include <memory>
#include <vector>

namespace Nimbus {

class Texture;
using TextureList = std::vector<std::shared_ptr<Texture>>;

/// A baked set of light maps: entry i of each list belongs to light-map index i.
class LightMapAsset final : public Asset {
public:
    static void Describe(auto& fields) {
        fields.Add("lightmapFar", &LightMapAsset::lightmapFar);
        fields.Add("lightmapNear", &LightMapAsset::lightmapNear);
    }

    /// The colour maps.
    TextureList lightmapFar;
    /// The directional maps.
    TextureList lightmapNear;
};

/// Makes its light-map set the engine's, replacing all earlier light maps, when it starts.
class LightSetting final : public Component {
public:
    static void Describe(Fields& fields);

    std::shared_ptr<LightMapAsset> source;

private:
    void OnStarted() override;
};

/// One light-mapped renderer of a template.
struct RendererInfo {
    Ref<Renderer> renderer;
    int lightmapIndex = 0;
    Vector4 lightmapOffsetScale{1, 1, 0, 0};

    static void Describe(auto& fields) {
        fields.Add("renderer", &RendererInfo::renderer);
        fields.Add("lightmapIndex", &RendererInfo::lightmapIndex);
        fields.Add("lightmapOffsetScale", &RendererInfo::lightmapOffsetScale);
    }
};

/// The light maps baked with a template, added to the scene's by its developer button.
class PrefabLightmapData final : public Component, public Overlay {
public:
    static void Describe(Fields& fields);

    PrefabLightmapData() : Overlay(static_cast<Component&>(*this)) {}

    /// Adds the colour maps that the scene lacks, and points the renderers at the entries that hold theirs.
    static void ApplyLightmaps(const std::vector<RendererInfo>& rendererInfo, const TextureList& lightmaps,
                               const TextureList& lightmaps2);
    /// `arrayOffsetIndex` maps each entry's index to its place in the engine's list.
    static void ApplyRendererInfo(const std::vector<RendererInfo>& infos, const std::vector<int>& arrayOffsetIndex);
    /// Shows the texture on the interface layer, for the developer.
    static void ShowTexture(const std::shared_ptr<Texture>& texture, const std::string& name);

    std::vector<RendererInfo> m_RendererInfo;
    TextureList m_Lightmaps;
    TextureList m_Lightmaps2;

private:
    void OnCreated() override;
    void OnOverlay() override;
};

/// A developer panel that fades the screen of its own camera.
class LightTest final : public Component, public Overlay {
public:
    static void Describe(Fields& fields);

    LightTest() : Overlay(static_cast<Component&>(*this)) {}

    void ShowTexture(const std::shared_ptr<Texture>& texture, const std::string& name) {
        PrefabLightmapData::ShowTexture(texture, name);
    }

    std::shared_ptr<Texture> texture1;
    std::shared_ptr<Texture> texture2;
    std::shared_ptr<Texture> texture3;
    std::shared_ptr<Texture> texture4;

private:
    void OnOverlay() override;
};

} // namespace Nimbus
