/*
 * Plays one full-screen video per component and tells its listeners when it begins and ends. The
 * first overlay call starts a coroutine that runs the start callback, drives the video player on
 * the same entity and polls it once a frame. The finish can come from the coroutine or from
 * destruction; both go through ReportFinish, which lets a single report out.
 */
#include "engine/look/NBVideoPlayer.h"

#include "engine/look/GameObjectLODSetting.h"
#include "engine/look/GaussianBlur.h"
#include "engine/look/Lightmaps.h"
#include "engine/look/NBShaderCtrlManager.h"
#include "engine/look/PostProcessLayerManager.h"
#include "engine/look/SetSortlayer.h"
#include "engine/look/SettingManager.h"
#include "engine/look/ShaderManager.h"
#include "engine/look/Shadows.h"
#include "framework/routines/CoroutineManager.h"
#include "platform/assets/AssetKinds.h"
#include "platform/core/Entity.h"
#include "platform/core/Fields.h"
#include "platform/video/FullScreenVideo.h"

#include <utility>

namespace Nimbus {

void NBVideoPlayer::Describe(Fields& fields) {
    fields.Add("videoName", &NBVideoPlayer::videoName);
}

void NBVideoPlayer::OnOverlay() {
    if (m_play) {
        return;
    }
    m_play = true;
    CoroutineManager::StartCoroutine(Play(this));
}

Routine NBVideoPlayer::Play(Ref<NBVideoPlayer> self) {
    if (self->onPlayStart) {
        self->onPlayStart();
    }
    // The start callback may have destroyed this component; m_play is already set by then, so
    // OnDestroyed reports the finish.
    if (!self) {
        co_return;
    }
    Ref<FullScreenVideo> video = self->GetEntity().GetOrAddComponent<FullScreenVideo>();
    video->SetUrl(self->videoName);
    video->Play();
    // A player that stops for any reason, or goes, has ended.
    while (video && video->IsPlaying()) {
        co_await NextFrame();
    }
    co_await FrameEnd();
    co_await FrameEnd();
    if (self) {
        self->ReportFinish();
    }
}

void NBVideoPlayer::OnDestroyed() {
    // A component destroyed before its first overlay call never started, so it reports nothing.
    if (m_play) {
        ReportFinish();
    }
}

void NBVideoPlayer::ReportFinish() {
    // The flag goes up before the callback runs, so a callback that destroys the component causes
    // no second report.
    if (std::exchange(m_finished, true)) {
        return;
    }
    if (onPlayFinish) {
        onPlayFinish();
    }
}

void RegisterLookComponents() {
    ComponentType::Register<NBVideoPlayer, PostProcessLayerItem, PostEffectBase, GaussianBlur, LightSetting,
                            PrefabLightmapData, LightTest, NBMaterShaderCtrl, SetSortlayer, LODSettingBase,
                            GameObjectLODSetting, RenderSettingBehaviour, PlayerShadow, ShadowRecieverControl,
                            ShaderManager>();
    AssetKinds::RegisterData<LightMapAsset>();
}

} // namespace Nimbus
