#pragma once

#include <string>
#include <string_view>

namespace Nimbus {

/// The name of a shader property, as a small number. Making one is a look-up, so per-frame code keeps it. Any thread.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const;
    bool operator==(const PropertyId&) const = default;

private:
    int m_number;
};

namespace Properties {
inline const PropertyId MainColor("_Color");
inline const PropertyId MainTexture("_MainTex");
} // namespace Properties

} // namespace Nimbus
