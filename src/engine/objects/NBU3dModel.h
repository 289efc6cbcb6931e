#pragma once

#include "base/EAnimName.h"
#include "engine/objects/NBEngine.h"
#include "engine/objects/NBSkeleton.h"
#include "engine/objects/NBU3dDynObject.h"
#include "platform/core/Color.h"

namespace Nimbus {

class Animation;
class AnimationClip;
class AnimationState;
class Asset;
class Material;
class NBU3dModel;
class Renderer;

enum class EMountModelType { eMountZhan = 1, eMountZuo, eMountFei };
enum class EXRayMatType { EXRayMatType_None, EXRayMatType_MainPlayer, EXRayMatType_MainPlayerWeapon, EXRayMatType_Num };
enum class PetrifiedType { Hide, Shader };

using ModelPtr = std::shared_ptr<NBU3dModel>;
using OnModelLoadDone = Delegate<void(ModelPtr)>;

/// Placed in content: what becomes of its entity while the model is stone.
class PetrifiedControl final : public Component {
public:
    static void Describe(Fields& fields);

    void SetPetrifiedState(bool state);

    PetrifiedType petrifiedType = PetrifiedType::Shader;
};

struct ModelOptions {
    MaterialOverrides mats = {};
    /// Null means the engine's general one.
    NBEngine::Manager resMgr = nullptr;
    OnModelLoadDone LogicDone = {};
    Transform* parent = nullptr;
    bool bVisibleModel = true;
    EMountModelType mountType = EMountModelType::eMountZuo;
};

/// Shows the template of a model id under a root that stays, and gives each new content all that was set before.
/// It lives at least as long as that root.
class NBU3dModel : public NBU3dDynObject {
public:
    /// Shown in place of a hidden model.
    static inline std::uint32_t EmpytModel = 2000;
    /// Shown in place of one that fails to load.
    static constexpr std::uint32_t FallbackModel = 210000;

    /// A template that is loaded already is in place, and reported, before this returns.
    static ModelPtr Create(const std::string& strName, std::uint32_t modelId, ModelOptions options = {});

    void RefreshDynObject(std::uint32_t id, MaterialOverrides mats = {}) override;
    /// Takes a template as the content of the id now shown, unless that has its content.
    void LoadCompleted(const std::shared_ptr<Asset>& item);
    void LoadCompleted(const Entity& item);
    void Destroy(bool bDestroyAll = false) override;

    bool isLoaded() const { return m_bDone; }
    Entity* RealModel() const { return m_realModel.Get(); }
    std::string ResourceName() const { return m_realModel ? m_realModel->Name() : std::string(); }
    bool VisibleModel() const { return m_visibleModel; }
    /// A change drops the material overrides.
    void SetVisibleModel(bool visible);
    std::uint32_t GetObjectType() const { return m_showID; }
    EMountModelType MountModelType() const { return m_mountModelType; }
    /// Hands the content over to the caller.
    Entity* DetachObject();
    Transform* GetSkeleton(ESkeleton ske) const;
    void ResetSkeletonPoint();

    void SetVisible(bool visible) override;
    /// The camera's bind point keeps its size.
    void SetScale(Vector3 scale) override;
    /// The content's local Euler angles.
    Vector3 ModelDirection() const;
    void SetModelDirection(Vector3 angles);
    float Radius() const;

    /// These switch the content's character controller, and a box that stands in for it.
    void SetIBehaviourListener(bool b);
    void SetBehaviousBoxCtrl(bool b);

    virtual void PlayAnimation(EAnimName name, float fSpeed = 1, bool bIsPush = false, float timeIndex = 0,
                               bool isForce = false);
    virtual void SetAnimationFream(EAnimName name, float timeIndex);
    virtual void StopAnimation();
    virtual void RestarAnimation();
    void SetAnimSpeed(float speed);
    float GetAnimLength(EAnimName name) const;
    float AnimLength(EAnimName name) const { return GetAnimLength(name); }
    void AddAnimationClip(EAnimName name, std::shared_ptr<AnimationClip> clip);
    void AttachAnimation(std::shared_ptr<AnimationClip> ani);
    /// Waits until the clip has begun, and says whether there is one.
    Routine WaitAnimPlay(EAnimName anim, Delegate<void(bool)> finish) const;

    virtual void SetPetrified(bool state);
    /// Lowers the alpha by that much, in the attached models too.
    void FadeOut(float alphaValue);
    /// These five reach the content's skinned renderers.
    void CloseShader();
    void OriginalShader();
    void SetMaterial(const std::shared_ptr<Material>& mat);
    void SetColor(Color color);
    void SetShaderWithKeywords(const std::vector<std::string>& strs);
    EXRayMatType XRayType() const { return EXRayMatType::EXRayMatType_None; }
    void SetXRayType(EXRayMatType) {}

    // Attachments hold through changes of either side's content.
    using NBU3dObject::AttachGameObject;
    void AttachGameObject(ESkeleton ske, Entity* go, Vector3 localPosition = Vector3(0),
                          Vector3 localRotation = Vector3(0));
    /// Puts the other model's slot `tgtSke` on this one's `srcSke`.
    void AttachU3dModel(ESkeleton srcSke, NBU3dModel* tgtModel, ESkeleton tgtSke);
    /// The same, for a model that is destroyed with this one.
    void AttachRideModel(ESkeleton srcSke, NBU3dModel* tgtModel, ESkeleton tgtSke);
    /// Moves this model's slot to the same slot of the other.
    void SyncSkeleton(NBU3dModel* tgtModel, ESkeleton ske);
    /// Takes over the objects at one of the other's slots.
    void SyncChildObject(NBU3dModel* tgtModel, ESkeleton tgtSke, ESkeleton selfSke);

    EAnimName CurAnimName = EAnimName::None;
    float CurAnimSpeed = 1;
    bool CharCtrlEnable = true;
    bool BoxCtrlEnable = false;
    OnModelLoadDone SendLoadDone;

protected:
    NBU3dModel() = default;

    /// The second half of construction, once a `shared_ptr` holds the model.
    void Start(const std::string& strName, std::uint32_t modelId, ModelOptions options);
    void Initialize(const std::string& name) override;
    /// Asks for the current animation again.
    virtual void ResumeAnimation(bool isForce);

private:
    struct ChildModel {
        ESkeleton m_srcSke = ESkeleton::eBip01;
        Ref<NBU3dModel> m_tgtModel;
        ESkeleton m_tgtSke = ESkeleton::eBip01;
    };
    struct ChildObject {
        ESkeleton m_ske;
        Ref<Entity> m_go;
        Vector3 m_localPosition;
        Vector3 m_localRotation;
    };
    struct BindSkeleton {
        Ref<NBU3dModel> m_model;
        ESkeleton m_ske;

        bool operator==(const BindSkeleton&) const = default;
    };
    /// A bone by which the model hangs is taken out of it and becomes its parent. This is where it belongs.
    struct LentAnchor {
        Ref<Entity> anchor;
        Ref<Entity> home;
        Vector3 position{0};
        Quaternion rotation;
        Vector3 scale{1};
    };
    struct SkinnedMesh {
        Ref<Renderer> renderer;
        /// Taken away by `CloseShader`.
        std::shared_ptr<Material> m_oldMaterial;
    };

    void LoadShownModel();
    void SetContent(const Entity& source);
    void ForgetContent();
    void RefreshMaterial();
    void OverrideMaterial(Renderer& render, std::uint32_t matId);

    void Carry(std::vector<ChildModel>& records, ESkeleton srcSke, NBU3dModel* tgtModel, ESkeleton tgtSke);
    void Hang(const ChildModel& record) const;
    void ReturnAnchor();
    bool StillHangs(const ChildObject& record) const;
    void ParkChildObjects();
    void ParkModels(std::vector<ChildModel>& records);
    void ReattachChildren();
    void ReattachToFather();

    NBEngine::Manager m_resMgr;
    MaterialOverrides m_mats;
    /// Each counts its requests, so that the answer to an earlier one is known.
    unsigned m_modelRequest = 0;
    unsigned m_materialRequest = 0;
    bool m_bDone = false;
    bool m_visibleModel = true;
    bool m_destroy = false;
    EMountModelType m_mountModelType = EMountModelType::eMountZuo;

    Ref<Entity> m_realModel;
    Ref<Animation> m_animation;
    std::shared_ptr<AnimationState> m_crossFadeState;
    Ref<CharacterController> m_charCtrl;
    Ref<BoxCollider> m_boxCtrl;
    std::vector<SkinnedMesh> m_skinnedMeshs;
    std::unique_ptr<NBSkeleton> m_skeleton;
    mutable Vector3 m_modelRotation{0};
    bool m_isRotChanged = false;

    std::vector<ChildObject> m_childObject;
    std::vector<ChildModel> m_childModel;
    std::vector<ChildModel> m_rideModel;
    /// Its model is the carrier.
    ChildModel m_fatherModel;
    LentAnchor m_lentAnchor;
    /// The models whose slots this one's follow, and those that follow this one's.
    std::vector<BindSkeleton> m_childSkeleton;
    std::vector<BindSkeleton> m_fatherSkeleton;
};

} // namespace Nimbus
