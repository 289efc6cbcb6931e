/*
 * Fills the scene's list of light maps and points renderers at entries in it. One component
 * replaces the list from a source asset at the start. Another clears it on creation and, at the
 * press of a button, merges a prefab's own light maps into it, translates the renderers' indices
 * and shows the added textures as sprites. The last is a test of camera colour fades. The first
 * two share the list in the current lighting, so the order in which they run decides what it
 * holds.
 */
#include "engine/look/Lightmaps.h"

#include "engine/camera/CameraHelper.h"
#include "engine/objects/NBEngine.h"
#include "framework/log/Log.h"
#include "framework/util/RandomHelper.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Sprite.h"
#include "platform/widgets/Immediate.h"

namespace Nimbus {
namespace {

constexpr float ShownScale = 0.2f;
constexpr float ShownHalfWidth = 1.8f;
constexpr float ShownHalfHeight = 1;
constexpr int SampleStep = 4;
constexpr int SamplesPerWidth = 8;
constexpr std::size_t RuleLength = 81;
constexpr Rect ApplyButton{10, 10, 100, 30};
constexpr Rect FadeInButton{10, 10, 100, 30};
constexpr Rect FadeOutButton{10, 50, 100, 30};
constexpr float TestFadeTime = 5;

// Null past the end, so a list of near maps may be shorter than its list of far maps.
std::shared_ptr<Texture> At(const TextureList& textures, std::size_t index) {
    return index < textures.size() ? textures[index] : nullptr;
}

float RandomBetween(float low, float high) {
    return low + static_cast<float>(RandomHelper::NextDouble()) * (high - low);
}

} // namespace

void LightSetting::Describe(Fields& fields) {
    fields.Add("source", &LightSetting::source);
}

void LightSetting::OnStarted() {
    if (!source) {
        return;
    }
    std::vector<Lightmap> lightmaps;
    for (std::size_t i = 0; i < source->lightmapFar.size(); ++i) {
        lightmaps.push_back({source->lightmapFar[i], At(source->lightmapNear, i)});
    }
    // Replaces the whole list, including what other components have put there.
    Lighting::Current().lightmaps = std::move(lightmaps);
}

void PrefabLightmapData::Describe(Fields& fields) {
    fields.Add("m_RendererInfo", &PrefabLightmapData::m_RendererInfo);
    fields.Add("m_Lightmaps", &PrefabLightmapData::m_Lightmaps);
    fields.Add("m_Lightmaps2", &PrefabLightmapData::m_Lightmaps2);
}

void PrefabLightmapData::OnCreated() {
    Lighting::Current().lightmaps.clear();
}

void PrefabLightmapData::OnOverlay() {
    if (Immediate::Button(ApplyButton, "green")) {
        Log::Write(LogLevel::INFO, "处理PrefabLightmapData");
        ApplyLightmaps(m_RendererInfo, m_Lightmaps, m_Lightmaps2);
    }
}

// Builds `offsetIndex`, which maps a prefab's own light map index to one in the scene's list. If
// the scene has {A, B} and the prefab {B, C}, B is found at 1 and C is appended at 2, giving {1,
// 2}; a renderer with prefab index 0 then gets 1. Applying the same data again finds the maps
// already there and appends nothing.
void PrefabLightmapData::ApplyLightmaps(const std::vector<RendererInfo>& rendererInfo, const TextureList& lightmaps,
                                        const TextureList& lightmaps2) {
    Log::Write(LogLevel::INFO, "处理PrefabLightmapData:{0}", rendererInfo.size());
    if (rendererInfo.empty()) {
        return;
    }
    std::vector<Lightmap> combined = Lighting::Current().lightmaps;
    const std::size_t existing = combined.size();
    std::vector<int> offsetIndex;
    for (std::size_t i = 0; i < lightmaps.size(); ++i) {
        std::optional<std::size_t> found;
        // Searches only the entries that were there before this call, not those appended by it. If
        // several match, the last one counts.
        for (std::size_t j = 0; j < existing; ++j) {
            if (combined[j].color == lightmaps[i]) {
                found = j;
            }
        }
        if (found) {
            offsetIndex.push_back(static_cast<int>(*found));
            continue;
        }
        // Numbers the shown textures among the newly added ones, so the first is 0 whatever its
        // index in the scene's list.
        const std::size_t added = combined.size() - existing;
        offsetIndex.push_back(static_cast<int>(combined.size()));
        combined.push_back({lightmaps[i], At(lightmaps2, i)});
        ShowTexture(lightmaps[i], "lightmapFar_" + std::to_string(added));
        ShowTexture(At(lightmaps2, i), "lightmapNear_" + std::to_string(added));
    }
    ApplyRendererInfo(rendererInfo, offsetIndex);
    Log::Write(LogLevel::INFO, "设置LightmapSettings");
    Lighting::Current().lightmaps = std::move(combined);
}

void PrefabLightmapData::ApplyRendererInfo(const std::vector<RendererInfo>& infos,
                                           const std::vector<int>& arrayOffsetIndex) {
    for (const RendererInfo& info : infos) {
        // The test for negatives is needed besides `cmp_less`, which compares by true value and
        // would let -1 pass as less than the size.
        const bool known = info.lightmapIndex >= 0 && std::cmp_less(info.lightmapIndex, arrayOffsetIndex.size());
        if (!info.renderer || !known) {
            // Content that points past its own light maps keeps the renderer as it was.
            continue;
        }
        // Reads the index from the stored info, not from the renderer, so applying twice does not
        // translate an already translated index.
        info.renderer->lightmapIndex = arrayOffsetIndex[static_cast<std::size_t>(info.lightmapIndex)];
        info.renderer->lightmapScaleOffset = info.lightmapOffsetScale;
    }
}

void PrefabLightmapData::ShowTexture(const std::shared_ptr<Texture>& texture, const std::string& name) {
    // A far map without a near partner comes here as null and shows nothing.
    if (!texture) {
        return;
    }
    Entity& shown = Entity::Create(name);
    shown.SetLayer(ELayer::Layer_UI);
    Transform& transform = shown.GetTransform();
    transform.SetLocalScale(Vector3(ShownScale));
    // Random places keep several sprites from lying exactly on one another. A NextDouble of 0.25
    // gives x = -1.8 + 0.25 * 3.6 = -0.9.
    transform.SetPosition(
        {RandomBetween(-ShownHalfWidth, ShownHalfWidth), RandomBetween(-ShownHalfHeight, ShownHalfHeight), 0});
    shown.AddComponent<SpriteRenderer>().sprite = Sprite::FromTexture(texture);

    Log::Write(LogLevel::INFO, "=============创建:{0}:{1}:{2}:{3}", name, texture->Width(), texture->Height(),
               texture->Pixels().empty() ? "RenderTexture" : "RGBA32");
    std::string reds;
    if (!texture->Pixels().empty()) {
        // Samples the red channel along the diagonal. A width of 256 gives 32 samples, from pixel
        // 0 to 124, so about half the width is covered. A width below 8, or a texture without
        // pixels, logs an empty line.
        const int samples = texture->Width() / SamplesPerWidth;
        for (int i = 0; i < samples; ++i) {
            const int c = i * SampleStep;
            reds += std::to_string(texture->GetPixel(c, c).r) + " ";
        }
    }
    Log::Write(LogLevel::INFO, "{0}", reds);
    Log::Write(LogLevel::INFO, "{0}", std::string(RuleLength, '='));
}

void LightTest::Describe(Fields& fields) {
    fields.Add("texture1", &LightTest::texture1);
    fields.Add("texture2", &LightTest::texture2);
    fields.Add("texture3", &LightTest::texture3);
    fields.Add("texture4", &LightTest::texture4);
}

void LightTest::OnOverlay() {
    // Works only on an entity that has a camera itself; elsewhere not even the buttons appear.
    Camera* camera = GetEntity().GetComponent<Camera>();
    if (!camera) {
        return;
    }
    if (Immediate::Button(FadeInButton, "green")) {
        CameraHelper::TweenColorTo(*camera, Colors::Red, TestFadeTime);
    }
    if (Immediate::Button(FadeOutButton, "red")) {
        CameraHelper::TweenColorOut(*camera, TestFadeTime);
    }
}

} // namespace Nimbus
