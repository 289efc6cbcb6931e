/*
 * Runs the drawing of a frame: it clears the screen texture, renders the live cameras in order of
 * depth, then draws the overlays on top. Each camera goes through its pre-render hooks, the
 * painter, the post-render hooks and the image effects. Hooks and effects are found through one
 * shared list of components, so only one camera can render at a time. Screen-sized and temporary
 * textures are kept between frames.
 */
#include "platform/render/RenderSystem.h"

#include "base/ScopeExit.h"
#include "platform/core/Device.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"

#include <algorithm>
#include <cmath>

namespace Nimbus {

namespace {
constexpr int IdleFramesInPool = 30;
}

RenderSystem::RenderSystem()
    : plainMaterial(Shader::Require(ShaderNames::Interface)), copyMaterial(Shader::Require(ShaderNames::Copy)) {
    const auto corner = [](float x, float y) { return Vertex{{x, y, 0}, Colors::White, {x, y}}; };
    unitQuad.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

RenderSystem::~RenderSystem() {
    // Shaders outlive the run, but what it set on them should not.
    for (const auto& shader : Shader::All()) {
        shader->SetMaximumDetail(Shader::AnyDetail);
    }
}

void RenderSystem::Run(Phase phase) {
    if (phase != Phase::Draw) {
        return;
    }
    // A texture last handed out in frame 100 stays through frame 130 and goes in 131. If somebody
    // still holds it, only the pool's share is dropped.
    std::erase_if(m_pool, [](const Pooled& entry) { return Time::FrameCount() - entry.lastFrame > IdleFramesInPool; });
    if (device) {
        device->BeginFrame(quality.textureLimit);
        device->SetTarget(*Screen());
        device->Clear(Colors::Black);
    }
    SortCameras(m_sortedCameras);
    for (Camera* camera : m_sortedCameras) {
        // The list was made before any hook ran, and a hook of an earlier camera may have ended
        // this one.
        if (camera->IsLive()) {
            Guarded([&] { Render(*camera); });
        }
    }
    DrawOverlays();
}

void RenderSystem::Render(Camera& camera) {
    // A nested call would refill `m_listeners` while the outer `ForEachOn` still walks it.
    if (m_rendering) {
        throw std::logic_error("a camera cannot draw while another one does");
    }
    if (!device) {
        return;
    }
    m_rendering = true;
    // Resets the flag on an exception too; otherwise every later camera would be refused.
    const ScopeExit done([this] { m_rendering = false; });

    ForEachOn<CameraHooks>(camera, [](CameraHooks& hooks) { hooks.OnPreRender(); });
    // A hook may just have destroyed the camera.
    if (!camera.IsDestroyed()) {
        m_painter.Paint(camera, camera.targetTexture ? *camera.targetTexture : *Screen());
    }
    ForEachOn<CameraHooks>(camera, [](CameraHooks& hooks) { hooks.OnPostRender(); });
    ApplyImageEffects(camera);
    device->SetTarget(*Screen());
}

void RenderSystem::SortCameras(std::vector<Camera*>& sorted) const {
    sorted = cameras.Items();
    // NaN compares false with everything and would break the sort's ordering, so it counts as 0.
    // The instance id settles equal depths, which this sort could otherwise leave in varying
    // order.
    std::ranges::sort(sorted, {}, [](const Camera* camera) {
        return std::pair(std::isnan(camera->depth) ? 0 : camera->depth, camera->InstanceId());
    });
}

const std::shared_ptr<RenderTexture>& RenderSystem::Screen() {
    const ScreenInfo screen = Device::Screen();
    const RenderTextureFormat format{screen.width, screen.height, true, PixelFormat::Bytes, quality.antiAliasing};
    if (!m_screen || m_screen->GetFormat() != format) {
        m_screen = RenderTexture::Create(format);
    }
    return m_screen;
}

std::shared_ptr<RenderTexture> RenderSystem::Temporary(const RenderTextureFormat& format) {
    for (Pooled& entry : m_pool) {
        // A count of 1 means that only the pool holds it, so callers give a texture back by
        // dropping their pointer. It is not cleared here and may still show its last use.
        if (entry.texture.use_count() == 1 && entry.texture->GetFormat() == format) {
            entry.lastFrame = Time::FrameCount();
            return entry.texture;
        }
    }
    return m_pool.emplace_back(Pooled{RenderTexture::Create(format), Time::FrameCount()}).texture;
}

template <class Interface, class Call>
void RenderSystem::ForEachOn(const Camera& camera, Call call) {
    if (camera.IsDestroyed()) {
        return;
    }
    m_listeners = camera.GetEntity().Components();
    for (Component* component : m_listeners) {
        auto* listener = dynamic_cast<Interface*>(component);
        if (listener && component->IsLive()) {
            Guarded([&] { call(*listener); });
        }
    }
}

void RenderSystem::ApplyImageEffects(const Camera& camera) {
    const auto target = camera.targetTexture ? camera.targetTexture : Screen();
    ForEachOn<ImageEffect>(camera, [&](ImageEffect& effect) {
        // An effect cannot read the texture it draws to, so it gets a copy. Copying anew for each
        // effect lets it build on the result of the one before.
        const auto source = Temporary({target->Width(), target->Height(), false, target->GetFormat().pixels});
        Graphics::Blit(*target, *source);
        effect.OnRenderImage(source, *target);
    });
}

void RenderSystem::DrawOverlays() {
    // An overlay may add others. None goes before the frame ends.
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        if (overlays[i]->Host().IsLive()) {
            if (device) {
                // The overlay before may have left another target set.
                device->SetTarget(*Screen());
            }
            Guarded([&] { overlays[i]->OnOverlay(); });
        }
    }
}

} // namespace Nimbus
