#pragma once

#include "platform/render/DrawCall.h"
#include "platform/render/RenderTexture.h"

#include <string>

namespace Nimbus {

struct DrawStatistics {
    int drawCalls = 0;
    std::size_t triangles = 0;
    /// How often vertices or pixels were sent to the GPU.
    int uploads = 0;
};

enum class NPOTSupport { None, Restricted, Full };

/// What the driver and the bus tell of the graphics device.
struct GraphicsInfo {
    std::string name;
    std::string vendor;
    std::string version;
    int maxTextureSize = 0;
    /// From the bus; 0 for a device on none, such as a software renderer.
    int deviceId = 0;
    int vendorId = 0;
    /// 0 when neither the driver nor the bus tells.
    int memoryMegabytes = 0;
    /// The shading language's version times ten: 30 for 3.00, 32 for 3.20.
    int shaderLevel = 0;
    int renderTargetCount = 0;
    NPOTSupport npotSupport = NPOTSupport::None;
    bool textures3D = false;
    bool computeShaders = false;
    bool instancing = false;
    bool renderTextures = false;
    bool shadows = false;
};

/// Drawing at once, for camera hooks, image effects and overlays. Until a window is open nothing is drawn.
namespace Graphics {

bool IsAvailable();
GraphicsInfo Info();
/// Whether a render texture of those pixels is drawn to as asked, without falling back. False without a window.
bool CanDrawTo(PixelFormat pixels);
/// Since this frame's drawing began; between frames, that is all of the last frame.
DrawStatistics Statistics();
/// The textures, buffers, vertex arrays, render buffers and frame buffers that the driver holds for us.
int CountObjects();

/// What cameras without a target draw to, and what the window shows. A new one is made when the screen's size changes.
std::shared_ptr<RenderTexture> Screen();
/// From a pool, to which it returns when the last holder lets go. Its content is undefined.
std::shared_ptr<RenderTexture> Temporary(const RenderTextureFormat& format);

/// Stretches the source, as "_MainTex", over the destination, which is the target of what is drawn next.
void Blit(const Texture& source, RenderTexture& destination, const Material* material = nullptr, int pass = 0);

/// To the present target, without depth test. The identity projection shows x and y from -1 to 1.
void Draw(const DrawCall& call, const Matrix4& projection);
/// Blends a texture, or plain colour if it is null, over a rectangle given in pixels from the target's bottom left.
void DrawTexture(Rect area, const Texture* texture, Color tint = Colors::White);
/// Shows that rectangle of the xy plane.
Matrix4 FlatProjection(Rect area);

/// Four bytes for each pixel, bottom row first. Throws without a window.
std::string ReadPixels(const RenderTexture& source);
/// The last frame, opaque. Throws without a window.
std::shared_ptr<Texture> CaptureScreen();

} // namespace Graphics

/// Registers the components and the decoders of materials, sprites and mesh trees.
void RegisterRenderComponents();

} // namespace Nimbus
