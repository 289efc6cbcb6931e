/*
 * Draws and reads pixels outside the cameras' own painting, through the one device that the render
 * system holds between Attach and Detach. Without a device, queries give defaults and drawing does
 * nothing, while presenting and reading pixels throw. Blit chooses the target, and later draws
 * land there until another is set. Blit and Draw fill in a missing material before they hand the
 * call to a common pass routine.
 */
#include "platform/render/Graphics.h"

#include "platform/render/Display.h"
#include "platform/render/RenderSystem.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <cstring>
#include <stdexcept>

namespace Nimbus {

namespace {

GlDevice* FindDevice() {
    return RenderSystem::Get().device.get();
}

GlDevice& RequireDevice() {
    if (!FindDevice()) {
        throw std::logic_error("there are no pixels without a window");
    }
    return *FindDevice();
}

/// For drawing outside a camera.
void DrawPass(GlDevice& device, const DrawCall& call, int index) {
    // The callers have already put in a material, so the pointer is not null here.
    const Shader* shader = call.material->GetShader().get();
    if (!shader || (!call.geometry && !call.mesh)) {
        return;
    }
    if (index < 0 || index >= shader->PassCount()) {
        throw std::invalid_argument("the shader \"" + shader->Name() + "\" has no pass " + std::to_string(index));
    }
    const ShaderPass& pass = shader->Definition().passes[index];
    RenderState state = StateOf(pass, *call.material);
    // This overrides whatever the pass or the material asks for.
    state.depthTest = DepthTest::Off;
    device.Draw(call, pass, state);
}

} // namespace

void Display::Attach() {
    RenderSystem& system = RenderSystem::Get();
    system.device = std::make_unique<GlDevice>();
    // DrawTexture reads the size of the device's target, so there must be one as soon as the
    // device exists.
    system.device->SetTarget(*system.Screen());
}

void Display::Detach() {
    // The host may detach after the system is gone.
    if (auto* system = Engine::Find<RenderSystem>()) {
        system->device.reset();
    }
}

void Display::Present(Rect area) {
    RequireDevice().Present(*Graphics::Screen(), area);
}

bool Graphics::IsAvailable() {
    return FindDevice() != nullptr;
}

GraphicsInfo Graphics::Info() {
    return IsAvailable() ? FindDevice()->Info() : GraphicsInfo();
}

bool Graphics::CanDrawTo(PixelFormat pixels) {
    // The qualified name picks the function outside this namespace; a plain call would find this
    // one as well.
    return IsAvailable() && Nimbus::CanDrawTo(pixels);
}

DrawStatistics Graphics::Statistics() {
    return IsAvailable() ? FindDevice()->Statistics() : DrawStatistics();
}

int Graphics::CountObjects() {
    return IsAvailable() ? FindDevice()->CountObjects() : 0;
}

std::shared_ptr<RenderTexture> Graphics::Screen() {
    return RenderSystem::Get().Screen();
}

std::shared_ptr<RenderTexture> Graphics::Temporary(const RenderTextureFormat& format) {
    return RenderSystem::Get().Temporary(format);
}

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Material* material, int pass) {
    // Sampling a texture while drawing to it is undefined in OpenGL.
    if (&source == &destination) {
        throw std::invalid_argument("a texture cannot be drawn into itself");
    }
    RenderSystem& system = RenderSystem::Get();
    if (GlDevice* device = system.device.get()) {
        device->SetTarget(destination);
        // For materials whose shader places its vertices.
        device->SetFrame({.viewProjection = FlatProjection({0, 0, 1, 1})});
        DrawPass(
            *device,
            {.geometry = &system.unitQuad, .material = material ? material : &system.copyMaterial, .texture = &source},
            pass);
    }
}

void Graphics::Draw(const DrawCall& call, const Matrix4& projection) {
    RenderSystem& system = RenderSystem::Get();
    if (GlDevice* device = system.device.get()) {
        DrawCall complete = call;
        complete.material = call.material ? call.material : &system.plainMaterial;
        device->SetFrame({.viewProjection = projection});
        // Only the shader's first pass is drawn, even if it has more.
        DrawPass(*device, complete, 0);
    }
}

void Graphics::DrawTexture(Rect area, const Texture* texture, Color tint) {
    RenderSystem& system = RenderSystem::Get();
    if (!system.device) {
        return;
    }
    const RenderTexture& target = *system.device->Target();
    // The material is shared by all calls, so the tint is set anew each time.
    system.tintedMaterial.SetColor(tint);
    // The unit quad is scaled, then moved: for an area at (10, 20) of size 100 by 50, its corner
    // (1, 1) lands on pixel (110, 70).
    Draw({.geometry = &system.unitQuad,
          .material = &system.tintedMaterial,
          .texture = texture,
          .localToWorld = ComposeMatrix({area.Min(), 0}, Quaternion(), {area.Size(), 1})},
         FlatProjection(Rect::FromCorners({0, 0}, {target.Width(), target.Height()})));
}

Matrix4 Graphics::FlatProjection(Rect area) {
    // Maps the area's edges to -1 and 1. For x from 0 to 200, 50 becomes -0.5.
    Matrix4 projection = glm::ortho(area.x, area.Max().x, area.y, area.Max().y);
    // Nothing is cut off for its depth.
    projection[2][2] = 0;
    return projection;
}

std::string Graphics::ReadPixels(const RenderTexture& source) {
    // Other pixel formats are first converted by drawing them into a temporary of the same size.
    // That blit leaves the temporary as the target, so set the target again before drawing more.
    if (source.GetFormat().pixels != PixelFormat::Bytes) {
        const auto bytes = Temporary({source.Width(), source.Height()});
        Blit(source, *bytes);
        return RequireDevice().ReadPixels(*bytes);
    }
    return RequireDevice().ReadPixels(source);
}

std::shared_ptr<Texture> Graphics::CaptureScreen() {
    // Held for the whole capture, so that size and pixels come from the same texture even if the
    // screen is replaced.
    const auto screen = Screen();
    const std::string bytes = ReadPixels(*screen);
    auto picture = std::make_shared<Texture>(screen->Width(), screen->Height());
    const std::span<Pixel> pixels = picture->EditPixels();
    // The picture has the screen's size, and both sides hold four bytes for each pixel.
    std::memcpy(pixels.data(), bytes.data(), bytes.size());
    for (Pixel& pixel : pixels) {
        pixel.a = UINT8_MAX;
    }
    return picture;
}

} // namespace Nimbus
