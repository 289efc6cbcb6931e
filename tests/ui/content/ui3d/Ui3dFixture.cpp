#include "tests/ui/content/ui3d/Ui3dFixture.h"

#include "platform/render/Graphics.h"

#include <algorithm>

namespace Nimbus {

OpaqueArea Ui3dTest::FindOpaque(const RenderTexture& texture) {
    constexpr unsigned char HalfAlpha = 128;
    const std::string pixels = Graphics::ReadPixels(texture);
    const int width = texture.Width();
    OpaqueArea area{.left = width, .bottom = texture.Height()};
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < width; ++x) {
            const auto alpha = static_cast<unsigned char>(pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3]);
            if (alpha <= HalfAlpha) {
                continue;
            }
            area.left = std::min(area.left, x);
            area.right = std::max(area.right, x);
            area.bottom = std::min(area.bottom, y);
            area.top = std::max(area.top, y);
            ++area.count;
        }
    }
    return area;
}

} // namespace Nimbus

// The leak checker's own pass at exit crashes while it reads the thread-local storage of the software renderer's
// threads, which these tests keep busy drawing into textures; on a loaded machine it does so in most runs.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
