#pragma once

#include "platform/core/Asset.h"

#include <limits>
#include <string_view>
#include <vector>

namespace Nimbus {

struct FieldValue;
struct ShaderDefinition;
template <class T>
struct FieldCodec;

/// The names that code asks for. docs/content.md lists all shaders with their properties.
namespace ShaderNames {
inline constexpr std::string_view ToonFolder = "Toon/";
inline constexpr std::string_view Toon = "Toon/Mobile";
inline constexpr std::string_view Scenery = "Nimbus/Scenery";
inline constexpr std::string_view Unlit = "Nimbus/Unlit";
inline constexpr std::string_view Interface = "Nimbus/UI";
inline constexpr std::string_view VertexColor = "Nimbus/Vertex Color";
inline constexpr std::string_view BlobShadow = "Nimbus/Blob Shadow";
inline constexpr std::string_view ShadowReceiver = "Nimbus/Shadow Receiver";
inline constexpr std::string_view Copy = "Nimbus/Copy";
inline constexpr std::string_view Blur = "Nimbus/Blur";
inline constexpr std::string_view Bloom = "Nimbus/Bloom";
inline constexpr std::string_view Grading = "Nimbus/Grading";
} // namespace ShaderNames

/// A way of drawing. All shaders are built in, and each exists once for the whole program.
class Shader final : public Asset {
public:
    static constexpr int AnyDetail = std::numeric_limits<int>::max();

    explicit Shader(const ShaderDefinition& definition);

    /// Null for an unknown name. Any thread.
    static std::shared_ptr<Shader> Find(std::string_view name);
    /// Throws `std::invalid_argument` instead.
    static std::shared_ptr<Shader> Require(std::string_view name);
    static const std::vector<std::shared_ptr<Shader>>& All();

    /// Passes above this level of detail are left out, for every material that uses the shader.
    int MaximumDetail() const { return m_maximumDetail; }
    void SetMaximumDetail(int detail) { m_maximumDetail = detail; }

    int PassCount() const;
    const ShaderDefinition& Definition() const { return m_definition; }

private:
    const ShaderDefinition& m_definition;
    int m_maximumDetail = AnyDetail;
};

/// In content, a shader is given by its name.
template <>
struct FieldCodec<std::shared_ptr<Shader>> {
    static FieldValue Encode(const std::shared_ptr<Shader>& shader);
    static std::shared_ptr<Shader> Decode(const FieldValue& value);
};

} // namespace Nimbus
