#pragma once

#include "base/Shared.h"

#include <string>

namespace Nimbus {

/// Content that components share: a mesh, a texture, a clip, a template. It lives while a `shared_ptr` holds it.
class Asset : public Shared {
public:
    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    std::string m_name;
};

} // namespace Nimbus
