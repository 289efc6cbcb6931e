#pragma once

#include "platform/core/Engine.h"
#include "platform/render/CameraPainter.h"
#include "platform/render/Geometry.h"
#include "platform/render/LiveList.h"

namespace Nimbus {

class BlobShadow;
class BlobShadowManager;
class Drawable;
class Overlay;
class PostProcessVolume;

/// All that there is to draw, and the drawing of each frame. Private to the renderer.
class RenderSystem final : public System {
public:
    RenderSystem();
    ~RenderSystem() override;

    static RenderSystem& Get() { return Engine::Get<RenderSystem>(); }

    void Run(Phase phase) override;
    /// With the camera's hooks and image effects.
    void Render(Camera& camera);
    /// The live cameras in drawing order.
    void SortCameras(std::vector<Camera*>& sorted) const;

    const std::shared_ptr<RenderTexture>& Screen();
    std::shared_ptr<RenderTexture> Temporary(const RenderTextureFormat& format);

    /// Null until a window is open.
    std::unique_ptr<GlDevice> device;

    LiveList<Camera> cameras;
    LiveList<Drawable> drawables;
    LiveList<BlobShadow> blobs;
    /// These three are oldest first.
    std::vector<Light*> lights;
    std::vector<PostProcessVolume*> volumes;
    std::vector<Overlay*> overlays;
    Ref<BlobShadowManager> blobManager;

    Lighting lighting;
    const LevelLighting* lightingOwner = nullptr;
    Quality quality;

    const Material plainMaterial;
    const Material copyMaterial;
    Material tintedMaterial = plainMaterial;
    /// From (0, 0) to (1, 1), in position and in texture coordinates.
    Geometry unitQuad;

private:
    struct Pooled {
        std::shared_ptr<RenderTexture> texture;
        int lastFrame;
    };

    template <class Interface, class Call>
    void ForEachOn(const Camera& camera, Call call);
    void ApplyImageEffects(const Camera& camera);
    void DrawOverlays();

    CameraPainter m_painter{*this};
    std::shared_ptr<RenderTexture> m_screen;
    std::vector<Pooled> m_pool;
    std::vector<Camera*> m_sortedCameras;
    std::vector<Component*> m_listeners;
    bool m_rendering = false;
};

} // namespace Nimbus
