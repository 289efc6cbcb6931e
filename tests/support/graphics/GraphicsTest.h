#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "tests/support/engine/EngineTest.h"

#include <iosfwd>

namespace Nimbus {

void PrintTo(const Color& color, std::ostream* out);

/// Compares red, green and blue.
testing::Matcher<Color> LooksLike(Color expected, float tolerance = 0.03f);

/// From -0.5 to 0.5. The quad lies in the xy plane and faces -z.
std::shared_ptr<Mesh> QuadMesh();
std::shared_ptr<Mesh> CubeMesh();
std::shared_ptr<Material> ColoredMaterial(Color color, std::string_view shader = ShaderNames::Unlit);

/// An `EngineTest` with an off-screen window, in which every step draws.
class GraphicsTest : public EngineTest {
protected:
    explicit GraphicsTest(int width = 64, int height = 64);

    /// Of the last frame, counted from the bottom left.
    Color PixelAt(int x, int y);
    Color PixelAt(Vector2 point) { return PixelAt(static_cast<int>(point.x), static_cast<int>(point.y)); }
    /// Where the camera shows that world point.
    Color PixelAt(const Camera& camera, Vector3 point) { return PixelAt(Vector2(camera.WorldToScreen(point))); }
    int CountPixels(Color color, float tolerance = 0.03f);
    /// Writes "screenshots/<name>.png" in the build folder.
    void SaveScreenshot(std::string_view name);

    /// An orthographic camera at z = -10 that shows y from -4 to 4, on black.
    static Camera& AddFlatCamera();
    static MeshRenderer& AddShape(std::shared_ptr<Mesh> mesh, std::shared_ptr<Material> material, Vector3 position = {},
                                  Vector3 scale = Vector3(1));

private:
    const Texture& Frame();

    std::shared_ptr<Texture> m_frame;
    int m_capturedAt = -1;
};

} // namespace Nimbus
