#pragma once

#include "engine/avatar/NBSkinInfo.h"
#include "engine/objects/NBAvatar.h"
#include "platform/core/Color.h"

#include <climits>
#include <map>
#include <optional>

namespace Nimbus {

class AnimationClip;
class BehaviourListener;
class CharacterController;
class DisplayObjectContainer;
class Material;
class NBCharaLightEffect;

/// Shows a character's avatar inside a window: fitted to the UI or to its own rectangle, turned to the viewer, spun by
/// a drag and acting once when tapped. It owns the avatar, which hangs under its own transform. Main thread only.
class NBUIAvatarContainer final : public Component {
public:
    using Loaded = NBAvatar::Loaded;
    static constexpr int DeepNotSet = INT_MIN;

    static void Describe(Fields& fields);

    /// What a tap plays.
    static inline EAnimName m_oneAniType = EAnimName::Attack1;

    /// Once: makes the avatar on the model layer with that resource manager.
    void Init(NBEngine::Manager resMgr);
    /// Stores the ids and builds from them; logs and builds nothing before `Init`.
    void UpdateAvatar(std::uint32_t bodyModelId, std::uint32_t mountId, std::uint32_t headModelId,
                      std::uint32_t backModelId, std::uint32_t lHandModelId, std::uint32_t rHandModelId,
                      std::uint32_t skinMatId, std::shared_ptr<BehaviourListener> listObj = nullptr,
                      Loaded loadedHandle = {});
    /// Stores the part ids only.
    void UpdateAvatar(SkinInfoPtr bodyModelInfo, std::uint32_t mountId, std::uint32_t headModelId,
                      std::uint32_t backModelId, std::uint32_t lHandModelId, std::uint32_t rHandModelId,
                      std::shared_ptr<BehaviourListener> listObj = nullptr, Loaded loadedHandle = {});
    /// Builds the hero row's look.
    void UpdateAvatarByEudID(std::uint32_t eudBaseId, std::uint32_t mountId, std::uint32_t headModelId,
                             std::uint32_t backModelId, std::uint32_t lHandModelId, std::uint32_t rHandModelId,
                             std::uint32_t skinMatId, std::shared_ptr<BehaviourListener> listObj = nullptr,
                             Loaded loadedHandle = {});
    /// Every part but the face, and the body's resource reference.
    void RemoveModel();

    void PlayAnimation(EAnimName anim, float fSpeed = 1, bool bIsPush = false, float timeIndex = 0,
                       bool isForce = false);
    void PushAnimation(EAnimName anim, float fSpeed = 1) { PlayAnimation(anim, fSpeed, true); }
    void PlayAction(const std::shared_ptr<AnimationClip>& clip);
    /// White gives back the colour taken at `Init`.
    void ChangeColor(Color color);
    void SetDeep(int value);
    void SetIBehaviourListener(bool bState);
    void SetCharlightEffect(NBCharaLightEffect* lightEffect, bool isReceive);
    /// The scale that fits the capsule into the container's rectangle; 64 without one.
    float GetTargetScale(CharacterController* capsule) const;
    /// False draws the parts' materials as opaque, keeping their queues; true gives the queues back.
    void SetRenderQueue(bool revert);
    void OnLoadFinish(const std::shared_ptr<NBAvatar>& avatar);
    void NBOnMouseDown(int button, Vector3 point, Value target);
    void NBOnMouseUp(int button);
    void OnDestory();

    const std::shared_ptr<NBAvatar>& TAvatar() const { return mTAvatar; }
    const std::shared_ptr<BehaviourListener>& ClickListenerObj() const { return clickListenerObj; }
    bool IsSliding() const { return m_isSlideUIAvatar; }
    bool IsPlayingOneAni() const { return m_isPlayingOneAni; }
    std::uint32_t IdResource() const { return idResource; }

    std::uint32_t eudBaseId = 0;
    std::uint32_t bodyModelId = 0;
    std::uint32_t mountId = 0;
    std::uint32_t headModelId = 0;
    std::uint32_t backModelId = 0;
    std::uint32_t lHandModelId = 0;
    std::uint32_t rHandModelId = 0;
    std::uint32_t skinMatId = 0;
    bool refreshEuler = true;
    bool isFix = false;
    bool autoUpdate = true;
    bool canRotateAndPlayAni = true;
    bool isPlayClickAni = true;
    bool destoryUnloadRes = true;
    std::uint32_t minModelScale = 70;
    std::uint32_t maxModelScale = 100;
    /// Seconds of each drag turn; 0 turns at once.
    float subTime = 0.03f;
    /// Degrees a pixel of drag.
    float RotateSpeed = 0.3f;
    /// Zero means no click box.
    Vector3 BoxSize{0};
    std::uint32_t appearAudioId = 0;
    Color m_defautColor = Colors::Grey;
    bool isInitColor = false;
    int uiDeep = DeepNotSet;
    /// Carried for the scripts.
    Ref<DisplayObjectContainer> belongComponent;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void OnDestroyed() override { OnDestory(); }

    void Build(SkinInfoPtr body, std::shared_ptr<BehaviourListener> listObj, Loaded loadedHandle);
    void TurnToViewer() const;
    void Subscribe();
    void FitClickBox() const;
    void ApplyDeep();
    /// The renderers' sorting order: the depth set, or else just above the graphics of the window that shows it.
    std::optional<int> RenderOrder() const;
    void SetOriginColor();
    void ReleaseBody();
    void Slide();
    /// Keeps the model on its own layer, and off every camera while an optimised window has moved the container to
    /// the hidden layer; while no depth is set, it takes the window's order whenever that changes.
    void FollowTheWindow();
    void StopTap();
    bool AvatarAlive() const { return mTAvatar && mTAvatar->parent; }

    std::shared_ptr<NBAvatar> mTAvatar;
    Loaded m_loadedHandle;
    std::shared_ptr<BehaviourListener> clickListenerObj;
    /// The body whose resource reference is held; 0 when none is.
    std::uint32_t idResource = 0;
    /// The body whose reference a load completion takes: the one built last by id and not yet given back.
    std::uint32_t m_builtBody = 0;
    /// The order last given to the renderers.
    std::optional<int> m_appliedOrder;
    bool m_isSlideUIAvatar = false;
    bool m_isPlayAni = false;
    float m_slidePosX = 0;
    bool m_isPlayingOneAni = false;
    double m_startAniTime = 0;
    float m_endAniTime = 0;
    std::map<std::shared_ptr<Material>, int> dicSaveMaterials;
};

} // namespace Nimbus
