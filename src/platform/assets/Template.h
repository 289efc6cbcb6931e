#pragma once

#include "platform/core/Asset.h"
#include "platform/core/Entity.h"

namespace Nimbus {

/// A tree of entities from which copies are made. It owns the tree; copies do not depend on it. Main thread only.
class Template final : public Asset {
public:
    /// Takes over a tree made with `Entity::CreateTemplate`.
    explicit Template(Entity& root) : m_root(root) {}
    ~Template() override;

    /// Throws if somebody has destroyed it.
    Entity& Root() const { return *m_root; }
    Entity& Instantiate(Entity* parent = nullptr) const { return Root().Copy(parent); }

private:
    Ref<Entity> m_root;
};

} // namespace Nimbus
