#pragma once

#include "engine/objects/NBU3dModel.h"

#include <map>

namespace Nimbus {

class NBAvatar;

/// Bits, in the order in which parts are hung together.
namespace NBAvatarPartType {
inline constexpr int None = -1;
inline constexpr int MOUNT = 1;
inline constexpr int CLOTH = 2;
inline constexpr int HEAD = 4;
inline constexpr int FACE = 8;
inline constexpr int BACK = 16;
inline constexpr int LHAND = 32;
inline constexpr int RHAND = 64;

const std::map<int, std::string>& Names();
} // namespace NBAvatarPartType

/// What one part shows, and where it hangs.
class NBAvatarPartData final : public Shared {
public:
    /// The part's slot `tgtSke` goes on the slot `srcSke` of the part of type `tgtType`, if there is one.
    explicit NBAvatarPartData(int type, std::uint32_t modelID, ESkeleton srcSke = ESkeleton::eMainObject,
                              ESkeleton tgtSke = ESkeleton::eMainObject, int tgtType = NBAvatarPartType::MOUNT);

    int Type() const { return m_type; }
    bool Equals(const NBAvatarPartData* other) const;
    /// Without the overrides and the clips.
    std::shared_ptr<NBAvatarPartData> Clone() const;

    /// 0 means no model.
    std::uint32_t ModelID;
    int TgtType;
    ESkeleton SrcSke;
    ESkeleton TgtSke;
    std::string PartName;
    /// Held by pointer, since a body part shares the map of the skin it was built from. Never null.
    std::shared_ptr<MaterialOverrides> Mats = std::make_shared<MaterialOverrides>();
    /// Clip resources that are added to the model when it is to play them.
    std::map<EAnimName, std::uint32_t> AnimResDic;

private:
    int m_type;
};

using PartDataPtr = std::shared_ptr<NBAvatarPartData>;

class NBAvatarPart final : public NBU3dModel {
public:
    static std::shared_ptr<NBAvatarPart> Create(NBAvatar* avatar, PartDataPtr Apd, NBEngine::Manager resMgr);

    const PartDataPtr& Apd() const { return m_apd; }
    /// Throws for null.
    void SetApd(PartDataPtr Apd);
    NBAvatar* NbAvatar() const { return m_avatar.Get(); }

    void PlayAnimation(EAnimName name, float fSpeed = 1, bool bIsPush = false, float timeIndex = 0,
                       bool isForce = false) override;

private:
    NBAvatarPart() = default;
    void ResumeAnimation(bool isForce) override;

    PartDataPtr m_apd;
    Ref<NBAvatar> m_avatar;
    unsigned m_animationRequest = 0;
    bool m_awaitsClip = false;
};

using AvatarPartPtr = std::shared_ptr<NBAvatarPart>;

/// A part of `SrcType` plays `TgaAni` for `SrcAni` while its avatar has a part of `ContaineType`.
struct NBAvatarPartAniMapping {
    int SrcType;
    int ContaineType;
    EAnimName SrcAni;
    EAnimName TgaAni;
};

namespace NBAvatarPartAniMappingMgr {
EAnimName GetTgaAni(const NBAvatar& nbavt, int srcType, EAnimName srcAni);
} // namespace NBAvatarPartAniMappingMgr

/// A character's look: models that hang on each other and act as one. It always starts with an empty body. Held by
/// `shared_ptr`.
class NBAvatar final : public Shared {
public:
    using Loaded = Delegate<void(std::shared_ptr<NBAvatar>)>;

    /// The parts that a new set replaces; the others are refreshed in place.
    static constexpr std::array RemoveAllUseAvatarType{NBAvatarPartType::RHAND, NBAvatarPartType::LHAND,
                                                       NBAvatarPartType::BACK, NBAvatarPartType::HEAD,
                                                       NBAvatarPartType::MOUNT};

    NBAvatar(Transform* parent, NBEngine::Manager resMgr);

    /// Null once the avatar is destroyed.
    AvatarPartPtr AddAvatarPart(const PartDataPtr& Apd);
    /// Loads the parts, hangs them together and calls back, even after a failed load or `Destory`.
    void AddAvatarParts(Loaded LoadComplete, std::vector<PartDataPtr> apds);
    /// Hangs every part on its carrier, and shows it.
    void RefreshPartLayerPoint();
    AvatarPartPtr GetPartByType(int type) const;
    AvatarPartPtr GetAvatarPart(const NBAvatarPartData& Apd) const { return GetPartByType(Apd.Type()); }
    void RemoveAvatarPartByType(int type);
    /// All but the body and the face.
    void RemoveAllAvatarPart();
    void Destory();
    bool IsDestroyed() const { return m_destory; }

    /// Of the body.
    Transform* GetSkeleton(ESkeleton ske) const;
    /// Of the mount, or else of the body.
    Transform* GetCameraSkeleton(ESkeleton ske) const;
    void AttachGo(ESkeleton ske, Entity* go, Vector3 localPosition, Vector3 localRotation);

    /// Local.
    void SetPosition(Vector3 pos);
    Vector3 Scale() const { return m_scale; }
    void SetScale(Vector3 scale);
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    bool Visible() const { return m_bVisible; }
    void SetVisible(bool visible);
    EXRayMatType XRayType() const { return EXRayMatType::EXRayMatType_None; }
    void SetXRayType(EXRayMatType) {}

    void PlayAnimation(EAnimName anim, float fSpeed = 1, bool bIsPush = false, float timeIndex = 0,
                       bool isForce = false);
    void StopAnimation();
    void RestarAnimation();
    void SetPetrified(bool state);
    void SetAnimationSpeed(float speed);
    void PlayAction(const std::shared_ptr<AnimationClip>& clip);
    bool IsDone() const;
    /// Of the first part, which is the mount if there is one.
    float GetBodyAnimLength(EAnimName name) const;

    /// To the body and the mount.
    void AddBehaviourListener(EBehaviourType type, const BehaviourListenerPtr& listener);
    void AddBehaviourListenerByPart(EBehaviourType type, const BehaviourListenerPtr& listener, int avatarPartType);
    /// To all but what the hands hold.
    void AddBehaviourListenerByAllPart(EBehaviourType type, const BehaviourListenerPtr& listener);

    /// Where the mount and the body hang.
    Ref<Transform> parent;
    /// Names the load queue.
    std::string m_name;
    std::vector<AvatarPartPtr> AvatarParts;

private:
    /// The one that all others hang on.
    AvatarPartPtr RootPart() const;
    void SwapInParts(const std::vector<PartDataPtr>& apds);

    bool m_destory = false;
    Vector3 m_scale{1};
    int m_layer = ELayer::Layer_GameObject;
    bool m_bVisible = true;
    EAnimName m_curAnim = EAnimName::Idle;
    float m_curAnimSpeed = 1;
    bool m_bIsPush = false;
    NBEngine::Manager m_resMgr;
};

} // namespace Nimbus
