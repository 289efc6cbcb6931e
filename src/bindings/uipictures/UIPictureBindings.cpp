#include "bindings/uipictures/UIPictureBindings.h"

#include "lua/Binder.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/video/VideoPlayer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/controls/Slider.h"
#include "ui/content/fog/UIFogMaskItem.h"
#include "ui/content/fog/UIFogMaskSystem.h"
#include "ui/content/images/AtlasStartManager.h"
#include "ui/content/images/ImageAssets.h"
#include "ui/content/images/NBAdaptImage.h"
#include "ui/content/images/NBImageMaterial.h"
#include "ui/content/images/NBLanImage.h"
#include "ui/content/images/TextureAssets.h"
#include "ui/content/images/TextureHelper.h"
#include "ui/content/look/FadeEffect.h"
#include "ui/content/look/PartBloom.h"
#include "ui/content/video/NBUIVideoPlayer.h"

namespace Nimbus {

namespace {

using Lua::Overload;

void BindImages(Lua::Binder& lua) {
    lua.Class<ImageAssets, Component>("ImageAssets")
        .Field("Assets", &ImageAssets::Assets)
        .Field("KeepSize", &ImageAssets::KeepSize)
        .Field("UseNativeSize", &ImageAssets::UseNativeSize)
        .Field("curAssetValue", &ImageAssets::curAssetValue)
        .Field("range", &ImageAssets::range)
        .Method("SetImageValue", &ImageAssets::SetImageValue)
        .Property("image", &ImageAssets::image)
        .Property("rect", &ImageAssets::rect);
    lua.Class<TextureImageAssets, ImageAssets>("TextureImageAssets")
        .Field("_TextureAssets", &TextureImageAssets::_TextureAssets);
    lua.Class<TextureToSprite, Component>("TextureToSprite")
        .Field("image", &TextureToSprite::image)
        .Field("mainTexture", &TextureToSprite::mainTexture)
        .Field("border", &TextureToSprite::border);
    lua.Class<TextureAssets, Component>("TextureAssets")
        .Field("commonId", &TextureAssets::commonId)
        .Field("resourceId", &TextureAssets::resourceId)
        .Field("defaultId", &TextureAssets::defaultId)
        .Field("StandWidth", &TextureAssets::StandWidth)
        .Field("standScale", &TextureAssets::standScale)
        .Field("ren", &TextureAssets::ren)
        .Field("img", &TextureAssets::img)
        .Field("raw", &TextureAssets::raw)
        .Field("curSprite", &TextureAssets::curSprite)
        .Field("isGetAttrib", &TextureAssets::isGetAttrib)
        .Field("isLoad", &TextureAssets::isLoad)
        .Field("ChangeScale", &TextureAssets::ChangeScale)
        .Property("Width", &TextureAssets::Width)
        .Method("SetResourceId", &TextureAssets::SetResourceId)
        .Method("ClearResouceId", &TextureAssets::ClearResouceId)
        .Method("Load", &TextureAssets::Load)
        .Method("RecycleMemory", &TextureAssets::RecycleMemory);
    lua.Class<NBImageMaterial, NBImage>("NBImageMaterial")
        .Field("m_Duration", &NBImageMaterial::m_Duration)
        .Method("SetProgress", Overload<float>(&NBImageMaterial::SetProgress))
        .Method("SetProgress", Overload<float, int, int, std::vector<std::string>>(&NBImageMaterial::SetProgress))
        .Method("SetSpriteOnProgress",
                [](NBImageMaterial& self, float value, int beginIndex, int atlasId, std::vector<std::string> levels) {
                    self.SetSpriteOnProgress(value, beginIndex, atlasId, levels);
                    return beginIndex;
                });
    lua.Class<NBLanImage, NBImage>("NBLanImage")
        .StaticField("LanAtlasID", &NBLanImage::LanAtlasID)
        .Field("spriteName", &NBLanImage::spriteName)
        .Field("m_name", &NBLanImage::m_name)
        .Method("SetSpriteByName", &NBLanImage::SetSpriteByName)
        .Method("SetSprite", &NBLanImage::SetSprite);
    lua.Class<NBAdaptImage, Component>("NBAdaptImage")
        .Field("m_scale", &NBAdaptImage::m_scale)
        .Field("isAuto", &NBAdaptImage::isAuto)
        .Field("isImage", &NBAdaptImage::isImage)
        .Field("isPartical", &NBAdaptImage::isPartical)
        .Static("GetScaleOffset", &NBAdaptImage::GetScaleOffset)
        .Method("OnEnable", &NBAdaptImage::OnEnable)
        .Method("OnAdaptImage", &NBAdaptImage::OnAdaptImage)
        .Method("OnAdaptPartical", &NBAdaptImage::OnAdaptPartical);
    lua.Class<AtlasStartManager, Component>("AtlasStartManager")
        .Method("RequestAtlas", &AtlasStartManager::RequestAtlas);
    lua.Table("TextureHelper")
        .Static("SaveToLocal", Overload<std::uint32_t, std::string, std::string, bool, TextureHelper::Saved>(
                                   &TextureHelper::SaveToLocal))
        .Static("SaveToLocal",
                Overload<const std::shared_ptr<Texture>&, std::string, std::string, bool, TextureHelper::Saved>(
                    &TextureHelper::SaveToLocal))
        .Static("CopyStreamImg", &TextureHelper::CopyStreamImg);
}

void BindLook(Lua::Binder& lua) {
    lua.Class<FadeEffect, Component>("FadeEffect")
        .Property("OnFadeComplete", [](FadeEffect& self) -> BaseSignal& { return self.OnFadeComplete; })
        .Field("OnFadeEffectFinsh", &FadeEffect::OnFadeEffectFinsh)
        .Field("m_FadeList", &FadeEffect::m_FadeList)
        .Field("m_IgnoreNode", &FadeEffect::m_IgnoreNode)
        .Field("m_IsFadeIn", &FadeEffect::m_IsFadeIn)
        .Field("mShader", &FadeEffect::mShader)
        .Field("newShaderPath", &FadeEffect::newShaderPath)
        .Field("AlphaIEnumerator", &FadeEffect::AlphaIEnumerator)
        .Property("CurAlpha", &FadeEffect::CurAlpha)
        .Property("m_CanUse", &FadeEffect::CanUse)
        .Method("Init", &FadeEffect::Init)
        .Method("FadeIn", &FadeEffect::FadeIn)
        .Method("FadeOut", &FadeEffect::FadeOut)
        .Method("SetAlpha", &FadeEffect::SetAlpha)
        .Method("StopFade", &FadeEffect::StopFade)
        .Method("AddIgnoreNodeList", &FadeEffect::AddIgnoreNodeList)
        .Method("SetMaterialInfo", &FadeEffect::SetMaterialInfo)
        .Method("SetMaterialColorAlpha", &FadeEffect::SetMaterialColorAlpha);
    lua.Class<AlphaFadeEffect, FadeEffect>("AlphaFadeEffect");
    lua.Class<PartBloom, Component>("PartBloom")
        .Field("samplerScale", &PartBloom::samplerScale)
        .Field("samplerRadius", &PartBloom::samplerRadius)
        .Field("colorThreshold", &PartBloom::colorThreshold)
        .Field("bloomColor", &PartBloom::bloomColor)
        .Field("bloomFactor", &PartBloom::bloomFactor)
        .Field("BloomMat", &PartBloom::BloomMat)
        .Field("BloomShader", &PartBloom::BloomShader)
        .Field("blurNum", &PartBloom::blurNum)
        .Field("UseBloom", &PartBloom::UseBloom)
        .Field("cameraRenderTex", &PartBloom::cameraRenderTex)
        .Field("mainCamera", &PartBloom::mainCamera);
}

void BindFog(Lua::Binder& lua) {
    lua.Class<UIFogMaskSystem>("UIFogMaskSystem")
        .StaticProperty("Instance", [] { return &UIFogMaskSystem::Instance(); })
        .Field("scale", &UIFogMaskSystem::scale)
        .Field("fogRange", &UIFogMaskSystem::fogRange)
        .Field("pixelSize", &UIFogMaskSystem::pixelSize)
        .Field("offSet", &UIFogMaskSystem::offSet)
        .Property("maskTexture", &UIFogMaskSystem::MaskTexture)
        .Method("AddItem", &UIFogMaskSystem::AddItem)
        .Method("RemoveItem", &UIFogMaskSystem::RemoveItem)
        .Method("InitInfo", &UIFogMaskSystem::InitInfo)
        .Method("RefreshMask", &UIFogMaskSystem::RefreshMask)
        .Method("RefreshItemMask", &UIFogMaskSystem::RefreshItemMask)
        .Method("GetClipRect", &UIFogMaskSystem::GetClipRect)
        .Method("InitItemMask", &UIFogMaskSystem::InitItemMask)
        .Method("ClearMaskByPoint", &UIFogMaskSystem::ClearMaskByPoint)
        .Method("ClearTextureMask", &UIFogMaskSystem::ClearTextureMask)
        .Method("Clear", &UIFogMaskSystem::Clear);
    lua.Class<UIFogMaskItem, Component>("UIFogMaskItem")
        .Field("m", &UIFogMaskItem::m)
        .Field("image", &UIFogMaskItem::image)
        .Field("posList", &UIFogMaskItem::posList)
        .Property("Position", &UIFogMaskItem::Position)
        .Property("angle", &UIFogMaskItem::angle)
        .Property("Size", &UIFogMaskItem::Size)
        .Property("Show", &UIFogMaskItem::Show, &UIFogMaskItem::SetShow)
        .Property("Lock", &UIFogMaskItem::Lock)
        .Property("material", &UIFogMaskItem::material, &UIFogMaskItem::SetMaterial)
        .Method("Refresh", &UIFogMaskItem::Refresh)
        .Method("AddPos", &UIFogMaskItem::AddPos);
}

void BindVideo(Lua::Binder& lua) {
    lua.Class<VideoClip, Asset>("VideoClip");
    lua.Enum<UIMode>("UIMode", {{"None", UIMode::None}, {"Image", UIMode::Image}, {"RawImage", UIMode::RawImage}});
    lua.Class<NBUIVideoPlayer, Component>("NBUIVideoPlayer")
        .Field("movie", &NBUIVideoPlayer::movie)
        .Field("image", &NBUIVideoPlayer::image)
        .Field("rawImage", &NBUIVideoPlayer::rawImage)
        .Field("player", &NBUIVideoPlayer::player)
        .Field("LoadFromStreamingAssets", &NBUIVideoPlayer::LoadFromStreamingAssets)
        .Field("URL", &NBUIVideoPlayer::URL)
        .Field("UGUI", &NBUIVideoPlayer::UGUI)
        .Field("progressValue", &NBUIVideoPlayer::progressValue)
        .Field("slider", &NBUIVideoPlayer::slider)
        .Method("AddListener", &NBUIVideoPlayer::AddListener)
        .Method("RemoveListener", &NBUIVideoPlayer::RemoveListener)
        .Method("SetVideoClip", Overload<std::string, bool>(&NBUIVideoPlayer::SetVideoClip))
        .Method("SetVideoClip", Overload<std::shared_ptr<VideoClip>, bool>(&NBUIVideoPlayer::SetVideoClip))
        .Method("Play", &NBUIVideoPlayer::Play)
        .Method("PlayOrPause", &NBUIVideoPlayer::PlayOrPause)
        .Method("Pause", &NBUIVideoPlayer::Pause)
        .Method("Stop", &NBUIVideoPlayer::Stop)
        .Method("GetTime", &NBUIVideoPlayer::GetTime)
        .Method("SetTime", &NBUIVideoPlayer::SetTime)
        .Method("OnValueChanged", &NBUIVideoPlayer::OnValueChanged)
        .Method("ProgressPlus", &NBUIVideoPlayer::ProgressPlus)
        .Method("ProgressSub", &NBUIVideoPlayer::ProgressSub);
}

} // namespace

void BindUIPictures(Lua::Binder& lua) {
    BindImages(lua);
    BindLook(lua);
    BindFog(lua);
    BindVideo(lua);
}

} // namespace Nimbus
