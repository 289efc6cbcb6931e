#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/Light.h"
#include "platform/render/gl/GpuAssets.h"
#include "platform/render/gl/Program.h"

#include <array>
#include <map>

namespace Nimbus {

/// The block "Frame" of "common.glsl", which explains the members.
struct FrameUniforms {
    static constexpr std::size_t MaxSpots = 8;

    struct Spot {
        Vector4 position;
        Vector4 direction;
        Vector4 color;
    };

    Matrix4 viewProjection;
    Matrix4 worldToShadow;
    Vector4 eye;
    Vector4 forward;
    Vector4 ambient;
    Vector4 fogColor;
    Vector4 fogRange;
    Vector4 shadow;
    Vector4 depthRange;
    std::array<Spot, MaxSpots> spots;
};

/// The light that falls on one draw.
struct DrawLight {
    Vector4 toSun{0, 1, 0, 0};
    Vector4 sunColor;
    /// Bits for the frame's spots.
    int spotMask = 0;
    bool shadowed = false;
    /// The frame has fog for this draw.
    bool fogged = false;
    const Lightmap* lightmap = nullptr;
};

/// All traffic with one OpenGL context. It remembers the context's state, so nothing else may change that.
class GlDevice {
public:
    GlDevice();

    /// Frees what was dropped, and starts the statistics anew.
    void BeginFrame(int textureLimit);
    GraphicsInfo Info() const;
    const DrawStatistics& Statistics() const { return m_statistics; }
    int CountObjects();

    void SetTarget(RenderTexture& target);
    RenderTexture* Target() const { return m_target.get(); }
    /// Depth and stencil, and colour if one is given.
    void Clear(std::optional<Color> color);
    void ClearStencil();
    /// From the target, into a depth texture of its size.
    void CopyDepthTo(RenderTexture& destination);
    std::string ReadPixels(const RenderTexture& source);
    void Present(const RenderTexture& source, Rect area);

    void SetFrame(const FrameUniforms& frame);
    /// Null binds white.
    void BindTexture(int unit, const Texture* texture);
    /// The call must have a material.
    void Draw(const DrawCall& call, const ShaderPass& pass, RenderState state, const DrawLight& light = {});

private:
    template <class Copy, class... Args>
    Copy& CopyOf(const GraphicsAsset& asset, const Args&... arguments);
    template <class Shape>
    const GpuShape& Bind(const Shape& shape);
    GpuTarget& TargetOf(const RenderTexture& texture);
    unsigned Upload(const Texture& texture);
    void Resolve();
    void RestoreTarget();

    Program& Use(const ShaderPass& pass, unsigned features);
    void Apply(const RenderState& state);
    void SetMirrored(bool mirrored);
    void SetMaterial(Program& program, const DrawCall& call);
    void SetPose(Program& program, const DrawCall& call);
    void SetLight(Program& program, const DrawCall& call, const DrawLight& light);

    std::shared_ptr<GlLedger> m_ledger = std::make_shared<GlLedger>();
    GlObject m_frameBuffer{m_ledger, GlKind::Buffer};
    GlObject m_boneBuffer{m_ledger, GlKind::Buffer};
    std::map<std::pair<const ShaderPass*, unsigned>, Program> m_programs;
    Texture m_white{1, 1, Colors::White};
    Texture m_clear{1, 1, Colors::Clear};
    DrawStatistics m_statistics;
    int m_textureLimit = 0;

    std::shared_ptr<RenderTexture> m_target;
    /// The target's samples are newer than its texture.
    bool m_unresolved = false;
    const Program* m_program = nullptr;
    std::array<unsigned, UnitCount> m_textures{};
    std::optional<RenderState> m_state;
    bool m_mirrored = false;
};

} // namespace Nimbus
