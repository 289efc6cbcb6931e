/*
 * Builds an avatar under a UI container and keeps its size, facing, sorting and animation in step
 * with the window and the pointer. `Init` has to come first; an update call then stores its inputs
 * and ends in `Build`, whose completion runs `OnLoadFinish` to scale, subscribe, sort and take the
 * body's resource reference. Pointer signals set the drag and tap flags, and `OnFrame` acts on
 * them until the drag stops or the tap's animation has run its length. `idResource` and
 * `m_builtBody` together track the reference, which removal and destruction give back.
 */
#include "ui/content/containers/NBUIAvatarContainer.h"

#include "engine/avatar/NBAvatarManager.h"
#include "engine/camera/NBCharaLightEffect.h"
#include "engine/objects/IAudioManager.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Fields.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/LayoutRect.h"
#include "resources/loading/NBResourceBase.h"
#include "resources/loading/NBResourceManager.h"
#include "tables/managers/DBConfigManager.h"
#include "tables/records/CharacterTables.h"
#include "ui/content/ui3d/CapsuleFit.h"
#include "ui/framework/windows/NBApplication.h"
#include "ui/framework/windows/NBUIGlobals.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

namespace {

using namespace NBAvatarPartType;

/// The base of the fitted scale without a capsule.
constexpr float UncappedScale = 64;
/// Pointer moves up to this many pixels are a tap, not a drag.
constexpr float SlideThreshold = 0.01f;
/// Euler angles that face the viewer.
constexpr Vector3 FacingViewer{0, 180, 0};
/// A solid model sorts before the see-through graphics of its own order, so it stands one above its window's canvas,
/// below the next window (`BaseWindow::SortingStep` above).
constexpr int AboveTheWindow = 1;

/// A drag lasts while anything is held down, a key as well as a button.
bool AnyKeyOrButtonHeld() {
    for (int button = 0; button < Input::ButtonCount; ++button) {
        if (Input::IsButtonHeld(button)) {
            return true;
        }
    }
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        if (Input::IsHeld(static_cast<Key>(key))) {
            return true;
        }
    }
    return false;
}

} // namespace

// The keys are plain strings: renaming a member does not rename its key, and a lookup by name
// depends on the exact spelling here.
void NBUIAvatarContainer::Describe(Fields& fields) {
    fields.Add("eudBaseId", &NBUIAvatarContainer::eudBaseId);
    fields.Add("bodyModelId", &NBUIAvatarContainer::bodyModelId);
    fields.Add("mountId", &NBUIAvatarContainer::mountId);
    fields.Add("headModelId", &NBUIAvatarContainer::headModelId);
    fields.Add("backModelId", &NBUIAvatarContainer::backModelId);
    fields.Add("lHandModelId", &NBUIAvatarContainer::lHandModelId);
    fields.Add("rHandModelId", &NBUIAvatarContainer::rHandModelId);
    fields.Add("skinMatId", &NBUIAvatarContainer::skinMatId);
    fields.Add("refreshEuler", &NBUIAvatarContainer::refreshEuler);
    fields.Add("isFix", &NBUIAvatarContainer::isFix);
    fields.Add("autoUpdate", &NBUIAvatarContainer::autoUpdate);
    fields.Add("canRotateAndPlayAni", &NBUIAvatarContainer::canRotateAndPlayAni);
    fields.Add("isPlayClickAni", &NBUIAvatarContainer::isPlayClickAni);
    fields.Add("destoryUnloadRes", &NBUIAvatarContainer::destoryUnloadRes);
    fields.Add("minModelScale", &NBUIAvatarContainer::minModelScale);
    fields.Add("maxModelScale", &NBUIAvatarContainer::maxModelScale);
    fields.Add("subTime", &NBUIAvatarContainer::subTime);
    fields.Add("RotateSpeed", &NBUIAvatarContainer::RotateSpeed);
    fields.Add("BoxSize", &NBUIAvatarContainer::BoxSize);
    fields.Add("appearAudioId", &NBUIAvatarContainer::appearAudioId);
    fields.Add("m_defautColor", &NBUIAvatarContainer::m_defautColor);
    fields.Add("isInitColor", &NBUIAvatarContainer::isInitColor);
    fields.Add("uiDeep", &NBUIAvatarContainer::uiDeep);
    fields.Add("belongComponent", &NBUIAvatarContainer::belongComponent);
}

// A second call keeps the first avatar and ignores the new manager. After `OnDestory` has cleared
// the pointer, a call makes a new avatar.
void NBUIAvatarContainer::Init(NBEngine::Manager resMgr) {
    if (mTAvatar) {
        return;
    }
    mTAvatar = std::make_shared<NBAvatar>(&GetTransform(), std::move(resMgr));
    mTAvatar->SetLayer(ELayer::Layer_ModelRTT);
    // Sampled before this container builds a body, so it sees the renderers that hang under the
    // entity at this moment.
    SetOriginColor();
}

// Storing the ids lets `OnEnabled` rebuild the same look. `eudBaseId` is left alone, and while it
// is not 0 `OnEnabled` goes by the hero row instead of these ids.
void NBUIAvatarContainer::UpdateAvatar(std::uint32_t body, std::uint32_t mount, std::uint32_t head, std::uint32_t back,
                                       std::uint32_t lHand, std::uint32_t rHand, std::uint32_t skin,
                                       std::shared_ptr<BehaviourListener> listObj, Loaded loadedHandle) {
    bodyModelId = body;
    skinMatId = skin;
    mountId = mount;
    headModelId = head;
    backModelId = back;
    lHandModelId = lHand;
    rHandModelId = rHand;
    // Set before `Build`, so that even a completion running inside that call knows which body's
    // reference to take.
    m_builtBody = body;
    Build(NBSkinInfo::Create(body, skin), std::move(listObj), std::move(loadedHandle));
}

// Leaves `bodyModelId`, `skinMatId` and `m_builtBody` as they were, since a ready skin brings no
// id to count a reference for.
void NBUIAvatarContainer::UpdateAvatar(SkinInfoPtr bodyModelInfo, std::uint32_t mount, std::uint32_t head,
                                       std::uint32_t back, std::uint32_t lHand, std::uint32_t rHand,
                                       std::shared_ptr<BehaviourListener> listObj, Loaded loadedHandle) {
    mountId = mount;
    headModelId = head;
    backModelId = back;
    lHandModelId = lHand;
    rHandModelId = rHand;
    Build(std::move(bodyModelInfo), std::move(listObj), std::move(loadedHandle));
}

void NBUIAvatarContainer::UpdateAvatarByEudID(std::uint32_t eudId, std::uint32_t mount, std::uint32_t head,
                                              std::uint32_t back, std::uint32_t lHand, std::uint32_t rHand,
                                              std::uint32_t skin, std::shared_ptr<BehaviourListener> listObj,
                                              Loaded loadedHandle) {
    // Looked up before anything changes: an unknown id leaves the current avatar and the stored
    // ids in place. The row's `lookface` serves as the body id.
    const CfgHeroBase* hero = DBConfigManager::Instance().cfgHeroBaseMgr().GetConfig(static_cast<int>(eudId));
    if (!hero) {
        EngineLog::Error("CfgEudemonBase can not find id:{0}", eudId);
        return;
    }
    eudBaseId = eudId;
    UpdateAvatar(hero->lookface, mount, head, back, lHand, rHand, skin, std::move(listObj), std::move(loadedHandle));
}

// Both `UpdateAvatar` overloads end here. It replaces the callbacks, cancels the interaction under
// way, then starts the load, which finishes in `OnLoadFinish`.
void NBUIAvatarContainer::Build(SkinInfoPtr body, std::shared_ptr<BehaviourListener> listObj, Loaded loadedHandle) {
    // The completion reads the handle from this member, so it calls the one given by the latest
    // build, and an empty handle drops the earlier one.
    m_loadedHandle = std::move(loadedHandle);
    // A listener passed in wins; without one the current listener stays, and one is made only if
    // there is none yet.
    if (listObj) {
        clickListenerObj = std::move(listObj);
    } else if (!clickListenerObj) {
        clickListenerObj = std::make_shared<BehaviourListener>(Value::From(this));
    }
    // A drag or tap begun on the old model must not carry on into the new one; a stale tap would
    // make `OnFrame` force idle partway through.
    m_isSlideUIAvatar = false;
    StopTap();
    if (!mTAvatar) {
        EngineLog::Error("TAvatar 是空的");
        return;
    }
    mTAvatar->SetScale(Vector3(1));
    // The container may be gone by the time the parts arrive, so the completion holds a `Ref` and
    // tests it before use.
    const Loaded finished = [self = Ref<NBUIAvatarContainer>(this)](const std::shared_ptr<NBAvatar>& avatar) {
        // A destroyed avatar has lost even the body it starts with.
        if (!avatar || avatar->AvatarParts.empty()) {
            return;
        }
        // Tested after the avatar, so a destroyed avatar ends quietly and the log is kept for a
        // live avatar whose container has gone.
        if (!self) {
            EngineLog::Error("找不到模型:");
            return;
        }
        self->OnLoadFinish(avatar);
    };
    NBAvatarManager::UpdateAvatar(mTAvatar, body, mountId, headModelId, backModelId, lHandModelId, rHandModelId,
                                  nullptr, finished, EBehaviourType::e_BehaviourType_Npc);
    TurnToViewer();
}

// Finishes a build once the parts are there. The order matters: the scale comes before the click
// box, which is measured against it, and the caller's handle comes before the sorting order, so
// renderers it adds under the container are sorted too.
void NBUIAvatarContainer::OnLoadFinish(const std::shared_ptr<NBAvatar>& avatar) {
    // Being public, this can be called without passing through the completion in `Build`, so it
    // checks for itself.
    if (!avatar || avatar->AvatarParts.empty()) {
        return;
    }
    CharacterController* capsule = CapsuleFit::Find(GetEntity());
    if (capsule) {
        if (auto* light = capsule->GetEntity().GetComponent<NBCharaLightEffect>()) {
            light->isReceive = false;
        }
    }
    // Without `isFix` the model follows the application's scale rate, or 1 when there is no
    // application.
    float scale = NBUIGlobals::app ? NBUIGlobals::app->ScaleRate() : 1;
    if (isFix) {
        // The lower bound is applied last and wins if the two cross. With the defaults of 70 and
        // 100, a model without a capsule gets 64, which is raised to 70, and a fit of 150 is cut
        // to 100.
        scale = std::min(GetTargetScale(capsule), static_cast<float>(maxModelScale));
        scale = std::max(scale, static_cast<float>(minModelScale));
    }
    avatar->SetScale(Vector3(scale));
    // Repeated after the load, because the parent may have been turned since `Build` faced it to
    // the viewer.
    TurnToViewer();
    Subscribe();
    // Started before the handle runs, so the caller can replace idle with an animation of its own.
    avatar->PlayAnimation(EAnimName::Idle, 1);
    if (m_loadedHandle) {
        m_loadedHandle(avatar);
    }
    FitClickBox();
    ApplyDeep();
    // Rebuilding the same body changes no count. Going from body 5 to body 7 gives back 5 and
    // takes 7; a second completion for 7 finds the ids equal. After `RemoveModel` both can be 0,
    // and a build from a skin then takes nothing.
    if (destoryUnloadRes && idResource != m_builtBody) {
        // One reference at a time, and for the body shown.
        ReleaseBody();
        const auto& resources = NBEngine::resMgr();
        if (const auto resource = resources ? resources->GetResourceById(m_builtBody) : nullptr) {
            ++resource->referenceCount;
            // Recorded only once the count has gone up, so a body whose resource was not found is
            // never given back.
            idResource = m_builtBody;
        }
    }
}

// Takes the smaller of the height and width ratios, so the capsule fits both ways. Height 2 and
// radius 0.5 in an 80 by 180 rectangle give 180 / 2 = 90 and 80 / 1 = 80, hence 80 at a capsule
// scale of 1. Although const, it also moves the capsule's transform.
float NBUIAvatarContainer::GetTargetScale(CharacterController* capsule) const {
    if (!capsule) {
        return UncappedScale;
    }
    const float height = capsule->height;
    const float radius = capsule->radius;
    Transform& transform = capsule->GetEntity().GetTransform();
    // Puts the capsule's lower end at its parent's origin, at a local scale of 1: height 2 with
    // its centre at 0 is lifted by 1, with its centre at 1 by nothing.
    transform.SetLocalPosition({0, height * 0.5f - capsule->center.y, 0});
    const float size = height * 0.5f >= radius ? height : radius;
    const LayoutRect* rect = GetEntity().GetComponent<LayoutRect>();
    // No rectangle counts as no room: the fit comes out as 0 and `OnLoadFinish` raises it to the
    // minimum.
    const Vector2 area = rect ? rect->LocalRect().Size() : Vector2(0);
    // The capsule's own local scale is divided out, as it already enlarges the model; x stands for
    // all three axes.
    return std::min(area.y / size, area.x / (2 * radius)) / transform.LocalScale().x;
}

// Turns the avatar's parent, the same transform `Slide` turns, so this undoes an earlier drag.
// With `refreshEuler` off the angle reached is kept.
void NBUIAvatarContainer::TurnToViewer() const {
    if (refreshEuler && mTAvatar && mTAvatar->parent) {
        mTAvatar->parent->SetEulerAngles(FacingViewer);
    }
}

// Runs after each load, so each handler is removed before it is added; otherwise repeated builds
// would stack them and one press would be handled several times.
void NBUIAvatarContainer::Subscribe() {
    if (!clickListenerObj || !mTAvatar) {
        return;
    }
    mTAvatar->AddBehaviourListener(EBehaviourType::e_BehaviourType_UI3D, clickListenerObj);
    const BehaviourListener::PointerSignal::Listener down{this, &NBUIAvatarContainer::NBOnMouseDown};
    const Signal<int>::Listener up{this, &NBUIAvatarContainer::NBOnMouseUp};
    clickListenerObj->mouseDownSignal().RemoveListener(down);
    clickListenerObj->mouseDownSignal().AddListener(down);
    clickListenerObj->mouseUpSignal().RemoveListener(up);
    clickListenerObj->mouseUpSignal().AddListener(up);
}

// An existing box, even an inactive one, is reused, so repeated loads do not pile up colliders.
void NBUIAvatarContainer::FitClickBox() const {
    if (BoxSize == Vector3(0) || !mTAvatar) {
        return;
    }
    Transform* point = mTAvatar->GetSkeleton(ESkeleton::eRealModel);
    if (!point) {
        return;
    }
    Entity& holder = point->GetEntity();
    auto* box = holder.GetComponentInChildren<BoxCollider>(Inactive::Include);
    if (!box) {
        box = &holder.AddComponent<BoxCollider>();
    }
    // Converts from the container's units to the box's. At world scales 1 and 80, k is 0.0125, so
    // a `BoxSize` of (160, 320, 80) becomes (2, 4, 1). It is read once, so a later change of scale
    // needs another call.
    const float k = GetTransform().WorldScale().x / box->GetTransform().WorldScale().x;
    box->size = BoxSize * k;
    // Raised by half its height, so the box stands on the model's origin instead of being centred
    // on it.
    box->center = Vector3(0, BoxSize.y * 0.5f, 0) * k;
}

void NBUIAvatarContainer::ApplyDeep() {
    // Recorded even when empty, because `FollowTheWindow` compares against it to notice a change.
    m_appliedOrder = RenderOrder();
    if (!m_appliedOrder) {
        return;
    }
    // Reaches the renderers present now, inactive ones included; those added later wait for the
    // next call.
    for (Renderer* renderer : GetEntity().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        renderer->sortingOrder = *m_appliedOrder;
    }
}

// A depth that was set is used as it is. Otherwise the walk starts at this entity and takes the
// nearest sorted canvas, passing over unsorted ones: a canvas at 200 gives 201. With none the
// result is empty and the renderers keep their order.
std::optional<int> NBUIAvatarContainer::RenderOrder() const {
    if (uiDeep != DeepNotSet) {
        return uiDeep;
    }
    for (const Entity* entity = &GetEntity(); entity; entity = entity->Parent()) {
        const Canvas* canvas = entity->GetComponent<Canvas>();
        if (canvas && canvas->IsSorted()) {
            return canvas->sortingOrder + AboveTheWindow;
        }
    }
    return std::nullopt;
}

// Passing `DeepNotSet` hands the order back to the window's canvas.
void NBUIAvatarContainer::SetDeep(int value) {
    if (value == uiDeep) {
        return;
    }
    uiDeep = value;
    ApplyDeep();
}

// Looks at the first material of each renderer until the colour is not clear. As the field starts
// out grey, a first material without a main colour ends the search with grey, while a clear main
// colour sends it on to the next renderer.
void NBUIAvatarContainer::SetOriginColor() {
    for (Renderer* renderer : GetEntity().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        const MaterialList& materials = renderer->SharedMaterials();
        if (materials.empty() || !materials.front()) {
            continue;
        }
        if (materials.front()->HasProperty(Properties::MainColor)) {
            m_defautColor = materials.front()->GetColor(Properties::MainColor);
        }
        if (m_defautColor != Colors::Clear) {
            break;
        }
    }
    isInitColor = true;
}

void NBUIAvatarContainer::ChangeColor(Color color) {
    // White is the signal to restore, so it cannot be asked for as a tint.
    const Color shown = color == Colors::White ? m_defautColor : color;
    for (Renderer* renderer : GetEntity().GetComponentsInChildren<Renderer>(Inactive::Include)) {
        for (const std::shared_ptr<Material>& material : renderer->OwnMaterials()) {
            if (material) {
                material->SetColor(shown);
            }
        }
    }
}

// Reaches the `CLOTH` part alone; without an avatar or that part nothing happens.
void NBUIAvatarContainer::SetIBehaviourListener(bool bState) {
    if (const AvatarPartPtr body = mTAvatar ? mTAvatar->GetPartByType(CLOTH) : nullptr) {
        body->SetIBehaviourListener(bState);
    }
}

void NBUIAvatarContainer::SetCharlightEffect(NBCharaLightEffect* lightEffect, bool isReceive) {
    if (lightEffect) {
        lightEffect->isReceive = isReceive;
    }
}

// Works on the shared materials, so a change shows wherever else the same material is used. The
// map's keys keep the materials alive until the queues are given back.
void NBUIAvatarContainer::SetRenderQueue(bool revert) {
    if (!mTAvatar) {
        return;
    }
    for (const AvatarPartPtr& part : mTAvatar->AvatarParts) {
        const Entity* model = part->RealModel();
        if (!model) {
            continue;
        }
        for (Renderer* renderer : model->GetComponentsInChildren<Renderer>(Inactive::Include)) {
            for (const std::shared_ptr<Material>& material : renderer->SharedMaterials()) {
                if (!material) {
                    continue;
                }
                if (!revert) {
                    // Keeps the first queue seen. A material met again, through a second renderer
                    // or a repeated call, is already opaque, and saving it anew would lose the
                    // real queue.
                    dicSaveMaterials.try_emplace(material, material->Queue());
                    material->SetQueue(RenderQueue::Opaque);
                } else if (const auto saved = dicSaveMaterials.find(material); saved != dicSaveMaterials.end()) {
                    material->SetQueue(saved->second);
                }
            }
        }
    }
    if (revert) {
        // Emptied so that the next switch to opaque records the queues afresh.
        dicSaveMaterials.clear();
    }
}

// Dropped silently when the avatar or its parent is gone.
void NBUIAvatarContainer::PlayAnimation(EAnimName anim, float fSpeed, bool bIsPush, float timeIndex, bool isForce) {
    if (AvatarAlive()) {
        mTAvatar->PlayAnimation(anim, fSpeed, bIsPush, timeIndex, isForce);
    }
}

void NBUIAvatarContainer::PlayAction(const std::shared_ptr<AnimationClip>& clip) {
    if (AvatarAlive()) {
        mTAvatar->PlayAction(clip);
    }
}

// A press starts a drag and also arms the tap; `Slide` disarms the tap once the pointer really
// moves.
void NBUIAvatarContainer::NBOnMouseDown(int /*button*/, Vector3 /*point*/, Value /*target*/) {
    if (!canRotateAndPlayAni) {
        return;
    }
    m_isSlideUIAvatar = true;
    m_isPlayAni = true;
    m_slidePosX = Input::PointerPosition().x;
}

void NBUIAvatarContainer::NBOnMouseUp(int /*button*/) {
    if (!canRotateAndPlayAni) {
        return;
    }
    // Ends the drag before the tap's conditions are looked at, so it stops even when no animation
    // follows.
    m_isSlideUIAvatar = false;
    // A tap during the tap animation is ignored and does not restart it; a release after a real
    // drag is no tap.
    if (m_isPlayingOneAni || !isPlayClickAni || !m_isPlayAni) {
        return;
    }
    m_isPlayAni = false;
    if (appearAudioId != 0 && NBEngine::audioMgr()) {
        NBEngine::audioMgr()->PlayAudio(appearAudioId);
    }
    // `m_oneAniType` is static, so changing it changes the tap of every container.
    PlayAnimation(m_oneAniType, 1);
    m_isPlayingOneAni = true;
    m_startAniTime = Time::Now();
    // A duration, not a moment: `OnFrame` compares it with the time since `m_startAniTime`. At 0
    // the tap ends on the next frame.
    m_endAniTime = mTAvatar ? mTAvatar->GetBodyAnimLength(m_oneAniType) : 0;
}

void NBUIAvatarContainer::FollowTheWindow() {
    if (!mTAvatar) {
        return;
    }
    // An optimised window hides by moving its objects to the hidden layer; the model, on a layer of its own, would
    // stay in sight over whatever comes next.
    const int layer = GetEntity().Layer() == Canvas::HiddenLayer ? Canvas::HiddenLayer : ELayer::Layer_ModelRTT;
    // Compared first, so the layer is set on a change and not on every frame.
    if (mTAvatar->Layer() != layer) {
        mTAvatar->SetLayer(layer);
    }
    // A set depth skips the walk up the parents. With no sorted canvas both sides are empty and
    // nothing is reapplied.
    if (uiDeep == DeepNotSet && RenderOrder() != m_appliedOrder) {
        ApplyDeep();
    }
}

void NBUIAvatarContainer::OnFrame() {
    // Comes before the interaction switch, because a model that cannot be turned must still hide
    // and sort with its window.
    FollowTheWindow();
    if (!canRotateAndPlayAni) {
        return;
    }
    if (m_isSlideUIAvatar) {
        Slide();
    }
    if (!m_isPlayingOneAni) {
        return;
    }
    if (!mTAvatar) {
        m_isPlayingOneAni = false;
        return;
    }
    // The tolerance lets a frame that falls a rounding error short count as the end. Started at 10
    // with a length of 1.2, the tap ends on the first frame at about 11.2 or later.
    if (Time::Now() - m_startAniTime + Time::Tolerance >= m_endAniTime) {
        mTAvatar->PlayAnimation(EAnimName::Idle, 1);
        StopTap();
    }
}

void NBUIAvatarContainer::Slide() {
    Transform* parent = mTAvatar ? mTAvatar->parent.Get() : nullptr;
    // A release that never reaches `NBOnMouseUp` ends the drag here, as nothing is held down any
    // more.
    if (!AnyKeyOrButtonHeld() || !parent) {
        m_isSlideUIAvatar = false;
        return;
    }
    const float pointerX = Input::PointerPosition().x;
    // Previous minus current, so moving right turns the yaw down: 10 pixels at a speed of 0.3 give
    // -3 degrees.
    const float dx = m_slidePosX - pointerX;
    // The stored position stays as it is here, so very slow moves add up until they pass the
    // threshold.
    if (std::abs(dx) <= SlideThreshold) {
        return;
    }
    m_isPlayAni = false;
    Vector3 target = parent->EulerAngles();
    target.y += dx * RotateSpeed;
    if (subTime != 0) {
        Tweens::Rotate(*parent, target, subTime, RotateMode::Shortest, Space::World);
    } else {
        parent->SetEulerAngles(target);
    }
    // Moved on after each turn, so the next one counts only the new distance.
    m_slidePosX = pointerX;
}

// Clears the timing only; the caller decides what the model plays next.
void NBUIAvatarContainer::StopTap() {
    m_isPlayingOneAni = false;
    m_startAniTime = 0;
    m_endAniTime = 0;
}

// Rebuilds from the stored fields, the hero id before the body id, and passes the current listener
// and handle back in so that `Build` keeps them. With both ids 0 nothing is built.
void NBUIAvatarContainer::OnEnabled() {
    if (!autoUpdate) {
        return;
    }
    if (eudBaseId != 0) {
        UpdateAvatarByEudID(eudBaseId, mountId, headModelId, backModelId, lHandModelId, rHandModelId, skinMatId,
                            clickListenerObj, m_loadedHandle);
    } else if (bodyModelId != 0) {
        UpdateAvatar(bodyModelId, mountId, headModelId, backModelId, lHandModelId, rHandModelId, skinMatId,
                     clickListenerObj, m_loadedHandle);
    }
}

void NBUIAvatarContainer::OnDisabled() {
    // The counterpart of `OnEnabled`: a container that would not rebuild itself keeps its model
    // while disabled.
    if (autoUpdate) {
        RemoveModel();
    }
}

// The avatar object itself stays, so a later update can build on it without another `Init`.
void NBUIAvatarContainer::RemoveModel() {
    if (mTAvatar) {
        mTAvatar->RemoveAllAvatarPart();
        mTAvatar->RemoveAvatarPartByType(CLOTH);
    }
    // The last body built by id, once its reference is given back, is done with: a later build from a skin takes
    // nothing for it. A build still on its way has taken nothing yet, and its completion still takes its one.
    if (idResource != 0 && idResource == m_builtBody) {
        m_builtBody = 0;
    }
    ReleaseBody();
}

void NBUIAvatarContainer::ReleaseBody() {
    if (idResource == 0) {
        return;
    }
    const auto& resources = NBEngine::resMgr();
    const auto resource = resources ? resources->GetResourceById(idResource) : nullptr;
    // Cleared whether or not the resource is found, so a repeated call cannot give the same
    // reference back twice.
    idResource = 0;
    // Unloads only when this was the last reference: a count of 2 drops to 1 and the assets stay
    // for the other holder. A count already at 0 is left alone.
    if (resource && resource->referenceCount > 0 && --resource->referenceCount == 0) {
        resource->UnloadAssets();
    }
}

void NBUIAvatarContainer::OnDestory() {
    // Taken out of the member before it is destroyed, so a second call, or one made during the
    // destruction, finds no avatar.
    if (const auto avatar = std::exchange(mTAvatar, nullptr)) {
        avatar->Destory();
    }
    // The reference goes with the container too, so that none outlives it.
    ReleaseBody();
}

} // namespace Nimbus
