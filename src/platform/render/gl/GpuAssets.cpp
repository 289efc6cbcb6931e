/*
 * Puts meshes, geometries, textures and render textures into GL objects. An Update binds its
 * object, sends the data from main memory and leaves the binding in place, while a GpuTarget gets
 * all its storage once, in its constructor. Everything works through the context's current
 * bindings: ApplySampling, Limit and Finish act on whatever is bound when they are called, so the
 * order of the bind calls matters throughout. A target is checked for completeness and cleared
 * before anyone can draw to it.
 */
#include "platform/render/gl/GpuAssets.h"

#include "platform/assets/Mesh.h"
#include "platform/core/EngineLog.h"
#include "platform/render/Geometry.h"
#include "platform/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace Nimbus {

namespace {

template <class T>
GLsizeiptr ByteSize(const std::vector<T>& items) {
    return static_cast<GLsizeiptr>(items.size() * sizeof(T));
}

// Records the buffer now bound to GL_ARRAY_BUFFER in the bound vertex array, so both must be bound
// first. Stride and offset are in bytes. Integers are not normalized: a bone index of 3 reaches
// the shader as 3.0.
void SetInput(VertexInput input, int components, GLenum type, GLsizei stride, std::size_t offset) {
    glEnableVertexAttribArray(input);
    glVertexAttribPointer(input, components, type, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

void ApplySampling(const TextureSampling& sampling) {
    const bool smooth = sampling.filter == TextureFilter::Bilinear;
    const GLint plain = smooth ? GL_LINEAR : GL_NEAREST;
    const GLint mipmapped = smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    const GLint wrap = sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, plain);
    // A mipmap filter on a texture that has only its first level would make it incomplete, and it
    // would sample as black. Magnification knows no mipmap filters, so it gets the plain one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.mipmaps ? mipmapped : plain);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GLenum StorageOf(PixelFormat pixels) {
    if (pixels == PixelFormat::HalfFloats) {
        // Without the extension, half floats fall back to bytes. The target still works, but its
        // values are clamped to 0 to 1.
        return CanDrawTo(pixels) ? GL_RGBA16F : GL_RGBA8;
    }
    return pixels == PixelFormat::Bytes ? GL_RGBA8 : GL_DEPTH24_STENCIL8;
}

/// Checks and clears the bound frame buffer.
void Finish(const RenderTexture& texture) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error(
            Format("the device cannot draw to a texture of {0} by {1}", texture.Width(), texture.Height()));
    }
    // New storage has undefined contents. Depth starts at 1, the far end, and a frame buffer
    // without a colour attachment ignores the colour clear.
    const GLfloat clear[4] = {};
    glClearBufferfv(GL_COLOR, 0, clear);
    glClearBufferfi(GL_DEPTH_STENCIL, 0, 1, 0);
}

} // namespace

bool CanDrawTo(PixelFormat pixels) {
    if (pixels != PixelFormat::HalfFloats) {
        return true;
    }
    // OpenGL ES 3.0 by itself can sample half floats but not render to them. The query needs a
    // current context.
    const std::string_view extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    return extensions.find("GL_EXT_color_buffer_float") != std::string_view::npos;
}

GpuShape::GpuShape(const std::shared_ptr<GlLedger>& ledger)
    : object(ledger, GlKind::VertexArray), vertices(ledger, GlKind::Buffer), indices(ledger, GlKind::Buffer) {}

// Lays the arrays one after another in a single buffer instead of interleaving them. With 100
// vertices of three floats each, the positions fill bytes 0 to 1199 and the normals start at 1200.
// An empty array takes no room.
void GpuShape::Update(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    glBindVertexArray(object.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    // Null only reserves the full size; the appends below fill it piece by piece.
    glBufferData(GL_ARRAY_BUFFER,
                 ByteSize(data.positions) + ByteSize(data.normals) + ByteSize(data.colors) + ByteSize(data.uv) +
                     ByteSize(data.uv2) + ByteSize(data.skin),
                 nullptr, GL_STATIC_DRAW);
    GLintptr offset = 0;
    const auto append = [&]<class T>(VertexInput input, const std::vector<T>& items, int components, GLenum type) {
        // An earlier update may have enabled this input. Were it left on while the mesh no longer
        // has such data, it would read from an outdated place in the buffer.
        glDisableVertexAttribArray(input);
        if (!items.empty()) {
            glBufferSubData(GL_ARRAY_BUFFER, offset, ByteSize(items), items.data());
            SetInput(input, components, type, sizeof(T), offset);
            offset += ByteSize(items);
        }
    };
    append(PositionInput, data.positions, 3, GL_FLOAT);
    append(NormalInput, data.normals, 3, GL_FLOAT);
    append(ColorInput, data.colors, 4, GL_FLOAT);
    append(UvInput, data.uv, 2, GL_FLOAT);
    append(Uv2Input, data.uv2, 2, GL_FLOAT);
    // Weights and bones are two inputs into the same skin items. The weights must be set first,
    // because appending the bones moves the offset past those items.
    glDisableVertexAttribArray(WeightsInput);
    if (mesh.IsSkinned()) {
        SetInput(WeightsInput, 4, GL_FLOAT, sizeof(SkinWeights), offset + offsetof(SkinWeights, weights));
    }
    append(BonesInput, data.skin, 4, GL_UNSIGNED_SHORT);

    indexCount = 0;
    for (const auto& part : data.submeshes) {
        indexCount += part.size();
    }
    // The vertex array remembers this binding, so it has to be bound by now.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * sizeof(GLuint)), nullptr,
                 GL_STATIC_DRAW);
    // The submeshes follow each other in one index buffer. Sizes of 6 and 9 give a count of 15,
    // with the second part at byte 24.
    offset = 0;
    for (const auto& part : data.submeshes) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, offset, ByteSize(part), part.data());
        offset += ByteSize(part);
    }
}

void GpuShape::Update(const Geometry& geometry) {
    glBindVertexArray(object.Name());
    indexCount = geometry.Indices().size();
    // The empty case is tested first because an empty range has no maximum. With 4 vertices the
    // highest valid index is 3, so a 4 sets the count to 0.
    if (indexCount > 0 && std::ranges::max(geometry.Indices()) >= geometry.Vertices().size()) {
        EngineLog::Error("An index of a geometry is beyond its {0} vertices", geometry.Vertices().size());
        indexCount = 0;
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
    glBufferData(GL_ARRAY_BUFFER, ByteSize(geometry.Vertices()), geometry.Vertices().data(), GL_DYNAMIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, ByteSize(geometry.Indices()), geometry.Indices().data(), GL_DYNAMIC_DRAW);
    // The inputs refer to the buffer by name, and glBufferData keeps the name when it replaces the
    // storage. The layout is therefore set only while the revision is still 0.
    if (revision == 0) {
        SetInput(PositionInput, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
        SetInput(ColorInput, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
        SetInput(UvInput, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    }
}

void GpuTexture::Update(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, object.Name());
    // Mipmaps are generated from the base level, so one left at 2 would build the chain from old
    // pixels. This also resets the remembered limit to 0.
    Limit(texture, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    ApplySampling(texture.Sampling());
    if (texture.Sampling().mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

// The texture must already be bound to the active unit.
void GpuTexture::Limit(const Texture& texture, int levels) {
    const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    // A longest side of 256 has a bit width of 9, so its smallest level is 8, and a request for 10
    // is clamped to that. Without mipmaps only level 0 exists.
    const int smallestLevel = texture.Sampling().mipmaps ? static_cast<int>(std::bit_width(longestSide)) - 1 : 0;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_BASE_LEVEL, std::clamp(levels, 0, smallestLevel));
    // Keeps the number asked for, not the clamped one.
    limit = levels;
}

GpuTarget::GpuTarget(const std::shared_ptr<GlLedger>& ledger, const RenderTexture& texture)
    : object(ledger, GlKind::Texture), framebuffer(ledger, GlKind::Framebuffer) {
    const RenderTextureFormat& format = texture.GetFormat();
    const GLenum storage = StorageOf(format.pixels);
    const bool colored = storage != GL_DEPTH24_STENCIL8;
    glBindTexture(GL_TEXTURE_2D, object.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, texture.Width(), texture.Height());
    ApplySampling(texture.Sampling());
    if (format.pixels == PixelFormat::Shadow) {
        // A shadow sampler gives defined results only when the texture has a comparison mode.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, colored ? GL_COLOR_ATTACHMENT0 : GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D,
                           object.Name(), 0);

    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Only byte colours are multisampled, including half floats that fell back to bytes. A request
    // for 8 on a device that allows 4 gives 4; a request for 1 gives 0, which means ordinary
    // storage.
    const int sampleCount = storage == GL_RGBA8 && format.samples > 1 ? std::min(format.samples, mostSamples) : 0;
    const auto attach = [&](std::optional<GlObject>& buffer, GLenum bufferStorage, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.emplace(ledger, GlKind::Renderbuffer).Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, sampleCount, bufferStorage, texture.Width(),
                                         texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer->Name());
    };
    // The texture's own frame buffer is checked before the multisampled one takes its place. Depth
    // is then attached to whichever is bound, with the same sample count as the colour, since
    // mixed counts would leave the frame buffer incomplete.
    if (sampleCount > 0) {
        Finish(texture);
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.emplace(ledger, GlKind::Framebuffer).Name());
        attach(samples, storage, GL_COLOR_ATTACHMENT0);
    }
    if (colored && format.depth) {
        attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    }
    Finish(texture);
}

} // namespace Nimbus
