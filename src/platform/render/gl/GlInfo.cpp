#include "platform/render/gl/GlDevice.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Text.h"

#include <GLES3/gl3.h>

#include <filesystem>
#include <fstream>

namespace Nimbus {

namespace {

// Of the extension that reports a card's own memory, in kilobytes.
constexpr GLenum DedicatedMemoryKilobytes = 0x9047;

std::string DriverText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

bool HasExtension(std::string_view name) {
    return DriverText(GL_EXTENSIONS).find(name) != std::string::npos;
}

/// A number in a small file of the bus, "0x10de" or "8589934592"; 0 when there is none.
long long ReadBusNumber(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string text;
    std::getline(file, text);
    const std::string_view bare = Trim(text);
    const bool hex = bare.starts_with("0x");
    const auto number = ParseNumber<long long>(hex ? bare.substr(2) : bare, hex ? 16 : 10);
    return number.value_or(0);
}

/// The first display card that the bus lists.
std::filesystem::path FirstCard() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (int index = 0; fs::exists(Format("/sys/class/drm/card{0}", index), error); ++index) {
        const fs::path device = Format("/sys/class/drm/card{0}/device", index);
        if (fs::exists(device / "vendor", error)) {
            return device;
        }
    }
    return {};
}

/// "OpenGL ES GLSL ES 3.20" gives 32.
int ShaderLevelOf(std::string_view version) {
    const std::size_t digit = version.find_first_of("0123456789");
    const std::size_t dot = version.find('.', digit);
    if (digit == std::string_view::npos || dot == std::string_view::npos) {
        return 0;
    }
    const int major = ParseNumber<int>(version.substr(digit, dot - digit)).value_or(0);
    const int minor = ParseNumber<int>(version.substr(dot + 1, 1)).value_or(0);
    return major * 10 + minor;
}

} // namespace

GraphicsInfo GlDevice::Info() const {
    GraphicsInfo info{DriverText(GL_RENDERER), DriverText(GL_VENDOR), DriverText(GL_VERSION)};
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maxTextureSize);
    glGetIntegerv(GL_MAX_DRAW_BUFFERS, &info.renderTargetCount);
    GLint major = 0;
    GLint minor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    info.shaderLevel = ShaderLevelOf(DriverText(GL_SHADING_LANGUAGE_VERSION));
    info.npotSupport = major >= 3 || HasExtension("GL_OES_texture_npot") ? NPOTSupport::Full : NPOTSupport::Restricted;
    info.textures3D = major >= 3;
    info.instancing = major >= 3;
    info.computeShaders = major > 3 || (major == 3 && minor >= 1);
    info.renderTextures = major >= 2;
    info.shadows = major >= 3 || HasExtension("GL_OES_depth_texture");

    const std::filesystem::path card = FirstCard();
    if (!card.empty()) {
        info.vendorId = static_cast<int>(ReadBusNumber(card / "vendor"));
        info.deviceId = static_cast<int>(ReadBusNumber(card / "device"));
        info.memoryMegabytes = static_cast<int>(ReadBusNumber(card / "mem_info_vram_total") >> 20);
    }
    if (HasExtension("GL_NVX_gpu_memory_info")) {
        GLint kilobytes = 0;
        glGetIntegerv(DedicatedMemoryKilobytes, &kilobytes);
        info.memoryMegabytes = kilobytes >> 10;
    }
    // A name that an old driver does not know leaves an error behind, which must not be blamed on the next draw.
    glGetError();
    return info;
}

} // namespace Nimbus
