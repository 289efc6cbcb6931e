/*
 * Keeps an entity and a cached copy of its state in step, so that the state outlives any one
 * entity. Setters write to the cache and to the entity if there is one; getters refresh the cache
 * from a live entity and otherwise answer from it. A replacement runs in a fixed order: read the
 * state back, unhook the children, drop the old entity, adopt the new one. The last methods carry
 * listeners over to a dynamic object's model.
 */
#include "engine/objects/NBU3dObject.h"

#include "engine/objects/NBEngine.h"
#include "engine/objects/NBU3dDynObject.h"
#include "engine/objects/SafeWalk.h"
#include "framework/core/NBDontDestroyOnLoadMgr.h"
#include "framework/util/engine/ObjectHelpers.h"
#include "platform/core/Spares.h"

namespace Nimbus {

namespace {

/// Room enough for an effect's holder name, which every effect shown sets.
constexpr std::size_t MostSpareName = 64;
using SpareNames = Spares<std::string, NBU3dObject, MostSpareName>;

} // namespace

// The parent is set first, because the local values are measured from it.
void HangUnder(Entity* parent, Entity& child, Vector3 localPosition, Vector3 localRotation) {
    child.SetParent(parent);
    child.GetTransform().SetLocalPosition(localPosition);
    child.GetTransform().SetLocalEulerAngles(localRotation);
}

// The name string comes from a pool; `NewGameObject` overwrites its text before anyone can read
// it.
NBU3dObject::NBU3dObject(std::optional<std::string> name, bool dontDestroyOnLoad)
    : m_bDontDestroyOnLoad(dontDestroyOnLoad), m_name(SpareNames::Take()) {
    NewGameObject(std::move(name));
}

NBU3dObject::~NBU3dObject() {
    SpareNames::GiveBack(std::move(m_name));
}

bool NBU3dObject::Visible() const {
    if (m_gameObject) {
        m_bVisible = m_gameObject->IsActiveSelf();
    }
    return m_bVisible;
}

void NBU3dObject::SetVisible(bool visible) {
    m_bVisible = visible;
    if (m_gameObject) {
        m_gameObject->SetActive(visible);
    }
}

Vector3 NBU3dObject::Position() const {
    if (m_transForm) {
        m_position = m_transForm->Position();
    }
    return m_position;
}

void NBU3dObject::SetPosition(Vector3 position) {
    m_position = position;
    if (m_transForm) {
        m_transForm->SetPosition(position);
    }
}

Vector3 NBU3dObject::LocalPosition() const {
    const Transform* parent = Parent();
    return parent ? parent->PointToLocal(Position()) : Position();
}

// Converts to a world position once. Unlike `SetLocalPosition` it does not pin later entities to
// this local spot.
void NBU3dObject::MoveToLocal(Vector3 position) {
    const Transform* parent = Parent();
    SetPosition(parent ? parent->PointToWorld(position) : position);
}

// The flag is never cleared: from here on `Adopt` uses this local value, which later calls of
// `SetPosition` do not update.
void NBU3dObject::SetLocalPosition(Vector3 vec) {
    m_localPotition = vec;
    m_isInitWithLocalPos = true;
    if (m_transForm) {
        m_transForm->SetLocalPosition(vec);
    }
}

Vector3 NBU3dObject::Direction() const {
    if (m_transForm) {
        m_rotation = m_transForm->EulerAngles();
    }
    return m_rotation;
}

void NBU3dObject::SetDirection(Vector3 angles) {
    m_rotation = angles;
    if (m_transForm) {
        m_transForm->SetEulerAngles(angles);
    }
}

// The difference is not wrapped: on an axis where the parent is at 350 and the object at 10, the
// result is -340, not 20. `SetLocalDirection` adds the same way, so -340 leads back to 10.
Vector3 NBU3dObject::LocalDirection() const {
    const Transform* parent = Parent();
    return parent ? Direction() - parent->EulerAngles() : Direction();
}

void NBU3dObject::SetLocalDirection(Vector3 angles) {
    const Transform* parent = Parent();
    SetDirection(parent ? parent->EulerAngles() + angles : angles);
}

Vector3 NBU3dObject::Scale() const {
    if (m_transForm) {
        m_scale = m_transForm->LocalScale();
    }
    return m_scale;
}

void NBU3dObject::SetScale(Vector3 scale) {
    m_scale = scale;
    if (m_transForm) {
        m_transForm->SetLocalScale(scale);
    }
}

int NBU3dObject::Layer() const {
    if (m_gameObject) {
        m_layer = m_gameObject->Layer();
    }
    return m_layer;
}

void NBU3dObject::SetLayer(int layer) {
    if (m_gameObject) {
        XUtil::SetLayer(*m_gameObject, layer);
    }
    m_layer = layer;
}

Transform* NBU3dObject::Parent() const {
    if (m_gameObject) {
        const Entity* parent = m_gameObject->Parent();
        m_parent = parent ? &parent->GetTransform() : nullptr;
    }
    return m_parent.Get();
}

void NBU3dObject::SetParent(Transform* parent) {
    if (m_gameObject) {
        m_gameObject->SetParent(EntityOf(parent));
    }
    m_parent = parent;
}

void NBU3dObject::SetName(std::string_view name) {
    if (m_gameObject) {
        m_gameObject->SetName(name);
    }
    m_name.assign(name);
}

// The state is read before the drop, which clears the pointers that the getters read through.
void NBU3dObject::NewGameObject(std::optional<std::string> name) {
    ReadBack();
    ParkChildren();
    DropGameObject();
    // Made in its place: one taken out of the kept parking would survive level loads without being asked to.
    Entity& node = Entity::Create(name ? std::string_view(*name) : std::string_view(), EntityOf(m_parent.Get()));
    m_name.assign(name ? *name : std::to_string(node.InstanceId()));
    Adopt(node);
}

// Without a usable source the present entity stays. If the copy turns out to be destroyed, the
// handle is left without an entity, and its cached state waits for the next one. The name does not
// change.
void NBU3dObject::CopyGameObject(const Entity* go) {
    ReadBack();
    if (!go || go->IsDestroyed()) {
        return;
    }
    ParkChildren();
    DropGameObject();
    if (Entity& copy = go->Copy(); !copy.IsDestroyed()) {
        Adopt(copy);
    }
}

// Without an entity of its own the handle ignores the request and does not remember it. Attaching
// the same object again only changes its pose, as it is listed once.
void NBU3dObject::AttachGameObject(Entity* go, Vector3 localPosition, Vector3 localRotation) {
    if (!go || go->IsDestroyed() || !m_gameObject) {
        return;
    }
    HangUnder(GameObject(), *go, localPosition, localRotation);
    // A long-lived carrier sees many come and go.
    std::erase_if(m_children, [](const Ref<Entity>& child) { return !child; });
    AddUnique(m_children, Ref<Entity>(go));
}

// Forgets the object in any case, but unparents it only if it still hangs here, so one that has
// moved to another parent stays there.
void NBU3dObject::DetachGameObject(Entity* go) {
    std::erase(m_children, Ref<Entity>(go));
    if (go && !go->IsDestroyed() && m_gameObject && go->Parent() == GameObject()) {
        go->SetParent(nullptr);
    }
}

void NBU3dObject::AttachU3dObject(const NBU3dObject* u3dObject, Vector3 localPosition, Vector3 localRotation) {
    if (u3dObject) {
        AttachGameObject(u3dObject->GameObject(), localPosition, localRotation);
    }
}

void NBU3dObject::DetachU3dObject(const NBU3dObject* u3dObject) {
    if (u3dObject) {
        DetachGameObject(u3dObject->GameObject());
    }
}

// Children are parked before the drop, or they would go down with the entity. The cache is not
// refreshed here, so later getters answer with what was last set or read.
void NBU3dObject::Destroy(bool bDestroyAll) {
    if (!m_gameObject) {
        return;
    }
    if (!bDestroyAll) {
        ParkChildren();
    }
    m_children.clear();
    DropGameObject();
}

void NBU3dObject::ReadBack() const {
    Visible();
    Position();
    Direction();
    Parent();
    Scale();
    Layer();
}

// Keeps in the list only the children that still hang here, now without a parent; those destroyed
// or moved elsewhere are forgotten. `Adopt` hangs the rest under the new entity.
void NBU3dObject::ParkChildren() {
    for (const Ref<Entity>& child : std::exchange(m_children, {})) {
        if (child && m_gameObject && child->Parent() == GameObject()) {
            child->SetParent(nullptr);
            m_children.push_back(child);
        }
    }
}

void NBU3dObject::DropGameObject() {
    if (m_gameObject) {
        m_gameObject->Destroy();
    }
    m_gameObject = nullptr;
    m_transForm = nullptr;
}

// The parent comes first, since the local position and the scale are relative to it. The layer is
// set before the children return, so that they keep their own.
void NBU3dObject::Adopt(Entity& node) {
    Transform& transform = node.GetTransform();
    m_gameObject = node;
    m_transForm = transform;
    node.SetParent(EntityOf(m_parent.Get()));
    if (m_isInitWithLocalPos) {
        transform.SetLocalPosition(m_localPotition);
    } else {
        transform.SetPosition(m_position);
    }
    transform.SetEulerAngles(m_rotation);
    transform.SetLocalScale(m_scale);
    XUtil::SetLayer(node, m_layer);
    for (const Ref<Entity>& child : std::vector(m_children)) {
        if (child) {
            child->SetParent(&node);
        }
    }
    if (!m_bVisible) {
        node.SetActive(false);
    }
    if (m_bDontDestroyOnLoad) {
        NBDontDestroyOnLoadMgr::Instance().DontDestroyOnLoad(node);
    }
}

void NBU3dDynObject::SetTriggerEnable(bool enabled) {
    if (m_collider) {
        m_collider->SetEnabled(enabled);
    }
}

void NBU3dDynObject::SetIsTrigger(bool isTrigger) {
    if (m_collider) {
        m_collider->isTrigger = isTrigger;
    }
}

// The list keeps the listener even while there is no behaviour, and `ReAddBehaviour` hands it on
// later. All listeners share one type, which the latest call decides.
void NBU3dDynObject::AddBehaviourListener(EBehaviourType type, BehaviourListenerPtr listen) {
    AddUnique(m_listens, listen);
    m_behaType = type;
    if (m_behaviour) {
        m_behaviour->BehaType = type;
        m_behaviour->AddListener(std::move(listen));
    }
}

// Not kept in a list here: the listener reaches only the trigger behaviour that is present now.
void NBU3dDynObject::AddTriggerListener(TriggerListenerPtr listen) {
    if (m_triggerBehaviour) {
        m_triggerBehaviour->AddListener(std::move(listen));
    }
}

void NBU3dDynObject::RemoveTriggerListener(const TriggerListenerPtr& listen) {
    if (m_triggerBehaviour) {
        m_triggerBehaviour->RemoveListener(listen);
    }
}

void NBU3dDynObject::ReAddBehaviour(Entity& realModel) {
    m_behaviour = realModel.GetOrAddComponent<NBBehaviour>();
    m_behaviour->BehaType = m_behaType;
    for (const BehaviourListenerPtr& listener : m_listens) {
        m_behaviour->AddListener(listener);
    }
}

} // namespace Nimbus
