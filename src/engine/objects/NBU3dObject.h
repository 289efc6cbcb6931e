#pragma once

#include "base/Shared.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"

#include <optional>

namespace Nimbus {

/// A handle on one entity, held by `shared_ptr`. It caches the entity's state, so that can be set at any time and
/// carries over to a replacement. Only `Destroy` ends the entity; letting go of the handle does not.
class NBU3dObject : public Shared {
public:
    /// Without a name, `Name` is the entity's number.
    explicit NBU3dObject(std::optional<std::string> name = {}, bool dontDestroyOnLoad = false);
    NBU3dObject(const NBU3dObject&) = delete;
    NBU3dObject& operator=(const NBU3dObject&) = delete;
    ~NBU3dObject() override;

    /// Null once destroyed.
    Entity* GameObject() const { return m_gameObject.Get(); }
    Transform* TransForm() const { return m_transForm.Get(); }
    bool IsExist() const { return static_cast<bool>(m_gameObject); }

    virtual bool Visible() const;
    virtual void SetVisible(bool visible);
    virtual Vector3 Position() const;
    virtual void SetPosition(Vector3 position);
    virtual Vector3 LocalPosition() const;
    /// The setter of `LocalPosition`: it only moves the object.
    virtual void MoveToLocal(Vector3 position);
    /// Also places every later entity of this handle there, whatever `Position` says.
    void SetLocalPosition(Vector3 vec);
    /// Euler angles in the world.
    virtual Vector3 Direction() const;
    virtual void SetDirection(Vector3 angles);
    /// A plain difference from the parent's angles.
    virtual Vector3 LocalDirection() const;
    virtual void SetLocalDirection(Vector3 angles);
    virtual Vector3 Scale() const;
    virtual void SetScale(Vector3 scale);
    virtual int Layer() const;
    /// On all descendants too.
    virtual void SetLayer(int layer);
    Transform* Parent() const;
    /// Keeps the pose in the world.
    void SetParent(Transform* parent);
    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name);

    /// These two replace the entity.
    void NewGameObject(std::optional<std::string> name);
    void CopyGameObject(const Entity* go);

    /// What is attached moves to each replacement, and by default outlives this object.
    void AttachGameObject(Entity* go, Vector3 localPosition = Vector3(0), Vector3 localRotation = Vector3(0));
    void DetachGameObject(Entity* go);
    void AttachU3dObject(const NBU3dObject* u3dObject, Vector3 localPosition = Vector3(0),
                         Vector3 localRotation = Vector3(0));
    void DetachU3dObject(const NBU3dObject* u3dObject);

    /// The entity goes at the end of the frame, with `bDestroyAll` together with what is attached.
    virtual void Destroy(bool bDestroyAll = false);

private:
    void ReadBack() const;
    void ParkChildren();
    void DropGameObject();
    void Adopt(Entity& node);

    Ref<Entity> m_gameObject;
    Ref<Transform> m_transForm;
    std::vector<Ref<Entity>> m_children;
    bool m_bDontDestroyOnLoad;
    Vector3 m_localPotition{0};
    bool m_isInitWithLocalPos = false;
    mutable bool m_bVisible = true;
    mutable Vector3 m_position{0};
    mutable Vector3 m_rotation{0};
    mutable Ref<Transform> m_parent;
    mutable Vector3 m_scale{1};
    mutable int m_layer = 0;
    std::string m_name;
};

/// The entity of a transform; null for one that is missing or destroyed.
inline Entity* EntityOf(const Transform* transform) {
    return transform && !transform->IsDestroyed() ? &transform->GetEntity() : nullptr;
}

/// Makes `child` a child of `parent` at that local position and those Euler angles. It keeps its size.
void HangUnder(Entity* parent, Entity& child, Vector3 localPosition, Vector3 localRotation);

} // namespace Nimbus
