#include "framework/log/Log.h"
#include "platform/assets/Texture.h"
#include "platform/render/Graphics.h"
#include "platform/web/WebRequest.h"
#include "tools/CrashReport.h"

#include <stb_image_write.h>

#include <algorithm>
#include <new>

namespace Nimbus {

namespace {

constexpr int RgbChannels = 3;

/// The picture as an 8-bit RGB PNG, top row first.
std::string ToRgbPng(const Texture& picture) {
    const int width = picture.Width();
    const int height = picture.Height();
    const std::span<const Pixel> pixels = picture.Pixels();
    std::string rgb;
    rgb.reserve(static_cast<std::size_t>(width) * height * RgbChannels);
    // Texture rows run from the bottom up.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Pixel& pixel = pixels[static_cast<std::size_t>(y) * width + x];
            rgb.push_back(static_cast<char>(pixel.r));
            rgb.push_back(static_cast<char>(pixel.g));
            rgb.push_back(static_cast<char>(pixel.b));
        }
    }
    std::string png;
    const auto append = [](void* target, void* bytes, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, RgbChannels, rgb.data(), width * RgbChannels)) {
        throw std::bad_alloc();
    }
    return png;
}

struct FormPart {
    std::string name;
    std::string content;
    /// Both empty for a text field.
    std::string fileName;
    std::string type;
};

struct Multipart {
    std::string contentType;
    std::string body;
};

/// A boundary that no part contains, so that none is cut short.
std::string BoundaryFor(const std::vector<FormPart>& parts) {
    for (int attempt = 0;; ++attempt) {
        const std::string boundary = "----NimbusBugForm" + std::to_string(attempt);
        const bool unused = std::ranges::none_of(
            parts, [&](const FormPart& part) { return part.content.find(boundary) != std::string::npos; });
        if (unused) {
            return boundary;
        }
    }
}

Multipart MultipartForm(const std::vector<FormPart>& parts) {
    const std::string boundary = BoundaryFor(parts);
    std::string body;
    for (const FormPart& part : parts) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + part.name + "\"";
        if (!part.fileName.empty()) {
            body += "; filename=\"" + part.fileName + "\"\r\nContent-Type: " + part.type;
        }
        body += "\r\n\r\n" + part.content + "\r\n";
    }
    body += "--" + boundary + "--\r\n";
    return {"multipart/form-data; boundary=" + boundary, std::move(body)};
}

} // namespace

Routine CatchCrash::uploadBug(std::string message) {
    if (HOST.empty()) {
        co_return;
    }
    const WaitPtr drawn = FrameEnd();
    co_await drawn;
    std::string png;
    try {
        png = ToRgbPng(*Graphics::CaptureScreen());
    } catch (const std::exception& error) {
        Log::Write(LogLevel::ERROR, "uploadBug cannot read the screen: {0}", error.what());
        co_return;
    }
    const Multipart form = MultipartForm({
        {.name = "bug", .content = std::move(message)},
        {.name = "fileField", .content = std::move(png), .fileName = currentTime + ".png", .type = "image/png"},
    });
    const std::shared_ptr<WebRequest> request = WebRequest::Send({.url = HOST,
                                                                  .body = form.body,
                                                                  .headers = {"Content-Type: " + form.contentType},
                                                                  .timeout = UploadTimeLimit,
                                                                  .maxBytes = UploadMaxReplyBytes});
    const WaitPtr answered = request;
    co_await answered;
    if (!request->Error().empty()) {
        Log::Write(LogLevel::ERROR, " upload bug erro");
    } else {
        Log::Write(LogLevel::INFO, " upload bug finish");
    }
}

} // namespace Nimbus
