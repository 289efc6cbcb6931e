/*
 * Carries out draw calls with OpenGL ES, keeping the driver's copies of meshes and textures on the
 * assets themselves and making or refreshing them when first needed. A frame starts with
 * BeginFrame; then a target is set, and Draw binds the shape, picks the program for the pass and
 * its features, and fills in material, light and pose. The device remembers the bound textures,
 * program, render state and winding to leave out repeated calls, so changes to these must go
 * through its methods. Drawing into a multisampled target is resolved late, when the target
 * changes or its pixels are wanted.
 */
#include "platform/render/gl/GlDevice.h"

#include "base/ScopeExit.h"
#include "platform/assets/Mesh.h"
#include "platform/render/Geometry.h"
#include "platform/render/MeshRenderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <malloc.h>
#include <string_view>

namespace Nimbus {

namespace {

const PropertyId CutoffProperty("_Cutoff");
constexpr GLsizeiptr BoneBlockSize = SkinnedMeshRenderer::MaxBones * sizeof(Matrix4);
/// A software renderer takes the memory for each frame's triangles anew and frees it at the frame's end, some hundred
/// megabytes with a crowd in view. Below this much, what is freed stays with the process, and is not handed back to the
/// system only to be faulted in again, page by page, in the next frame.
constexpr int FreedMemoryKept = 256 << 20;

/// Whether the driver draws on the processor, where the frame's triangles live in the process's own memory. A graphics
/// card keeps them in its own, so there the process gives back what it frees, as a phone's system expects.
bool DrawsInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    return name.find("llvmpipe") != std::string_view::npos || name.find("softpipe") != std::string_view::npos;
}

// In the order of `BlendFactor` and of `DepthTest`.
constexpr GLenum BlendFactors[] = {GL_ZERO,
                                   GL_ONE,
                                   GL_DST_COLOR,
                                   GL_SRC_COLOR,
                                   GL_ONE_MINUS_DST_COLOR,
                                   GL_SRC_ALPHA,
                                   GL_ONE_MINUS_SRC_COLOR,
                                   GL_DST_ALPHA,
                                   GL_ONE_MINUS_DST_ALPHA,
                                   GL_SRC_ALPHA_SATURATE,
                                   GL_ONE_MINUS_SRC_ALPHA};
constexpr GLenum DepthTests[] = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                 GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

// Collects what this draw could make use of. Draw keeps just the bits that the pass lists, so that
// a difference the pass ignores does not build another program.
unsigned FeaturesOf(const DrawCall& call, const DrawLight& light) {
    unsigned features = 0;
    features |= call.bones.empty() ? 0u : Skinned;
    features |= light.lightmap ? Lightmapped : 0u;
    features |= light.shadowed ? Shadowed : 0u;
    features |= light.fogged ? Fogged : 0u;
    features |= light.spotMask != 0 ? SpotLit : 0u;
    features |= call.material->HasKeyword("_PETRIFIED") ? Petrified : 0u;
    features |= call.material->GetFloat(CutoffProperty) > 0 ? CutOut : 0u;
    return features;
}

// A texture on the call takes the place of the material's main one, which lets sprites share a
// material. Null leads to the white texture in BindTexture.
const Texture* TextureFor(const DrawCall& call, PropertyId id) {
    if (call.texture && id == Properties::MainTexture) {
        return call.texture;
    }
    const Material::Property* own = call.material->FindOwn(id);
    return own ? own->texture.get() : nullptr;
}

} // namespace

GlDevice::GlDevice() {
    if (DrawsInSoftware()) {
        mallopt(M_TRIM_THRESHOLD, FreedMemoryKept);
    }
    glFrontFace(GL_CW);
    // Used by states with oncePerPixel: a pixel passes while its stencil is 0, and drawing raises
    // it to 1, which shuts out later layers until the stencil is cleared.
    glStencilFunc(GL_EQUAL, 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    // What a shape without these lists reads.
    glVertexAttrib4f(NormalInput, 0, 1, 0, 0);
    glVertexAttrib4f(ColorInput, 1, 1, 1, 1);
    glBindBufferBase(GL_UNIFORM_BUFFER, FrameBlock, m_frameBuffer.Name());
    // This also makes the bone buffer the current uniform buffer, which the sizing below relies
    // on; it must stay the last of the two bindings.
    glBindBufferBase(GL_UNIFORM_BUFFER, BonesBlock, m_boneBuffer.Name());
    // Sized once and written over by each skinned draw, so that no draw makes the driver allocate.
    glBufferData(GL_UNIFORM_BUFFER, BoneBlockSize, nullptr, GL_DYNAMIC_DRAW);
    // Gives the frame block its storage, so that it has its full size before the first draw.
    SetFrame({});
}

void GlDevice::BeginFrame(int textureLimit) {
    m_ledger->DeleteDropped();
    // The names just freed may be given out again.
    m_textures = {};
    m_statistics = {};
    m_textureLimit = textureLimit;
}

int GlDevice::CountObjects() {
    m_ledger->DeleteDropped();
    m_textures = {};
    return m_ledger->CountLive();
}

void GlDevice::SetTarget(RenderTexture& target) {
    if (m_target.get() == &target) {
        return;
    }
    // Must come before the change, as it works on the present target.
    Resolve();
    // Made first, so that a target that cannot be made never becomes the present one.
    TargetOf(target);
    // Shares ownership, so the target cannot vanish while it is being drawn to.
    m_target = SharedFrom(&target);
    RestoreTarget();
}

void GlDevice::Clear(std::optional<Color> color) {
    // glClear obeys the depth mask. After a blended draw, which leaves the mask off, the depth
    // would otherwise not be cleared.
    Apply({});
    if (color) {
        glClearColor(color->r, color->g, color->b, color->a);
    }
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    m_unresolved = true;
}

// Lets oncePerPixel passes start afresh. The colour is untouched, so there is nothing new to
// resolve.
void GlDevice::ClearStencil() {
    glClear(GL_STENCIL_BUFFER_BIT);
}

// Copies from the present target, which RestoreTarget has bound for reading too. One rectangle
// serves for both ends, so the two must be of the same size.
void GlDevice::CopyDepthTo(RenderTexture& destination) {
    const int width = destination.Width();
    const int height = destination.Height();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, TargetOf(destination).framebuffer.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    RestoreTarget();
}

std::string GlDevice::ReadPixels(const RenderTexture& source) {
    Resolve();
    // The software renderer draws on threads of its own, and hands back a texture that is not the present target
    // without waiting for them: what was drawn into it may then be missing, or only half there.
    glFinish();
    // Four bytes for each pixel, with rows from the bottom up, as OpenGL orders them.
    std::string pixels(sizeof(Pixel) * source.Width() * source.Height(), '\0');
    glBindFramebuffer(GL_READ_FRAMEBUFFER, TargetOf(source).framebuffer.Name());
    glReadPixels(0, 0, source.Width(), source.Height(), GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    RestoreTarget();
    return pixels;
}

void GlDevice::Present(const RenderTexture& source, Rect area) {
    Resolve();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, TargetOf(source).framebuffer.Name());
    // Framebuffer 0 is the window's own. It is cleared to black first, so that the bars beside the
    // area hold nothing of an earlier frame.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Edges are rounded one by one, not the size: an area from 10.4 to 20.6 covers 10 to 21, and
    // areas that share an edge still meet.
    const glm::ivec2 min = glm::round(area.Min());
    const glm::ivec2 max = glm::round(area.Max());
    glBlitFramebuffer(0, 0, source.Width(), source.Height(), min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
    RestoreTarget();
}

void GlDevice::SetFrame(const FrameUniforms& frame) {
    glBindBuffer(GL_UNIFORM_BUFFER, m_frameBuffer.Name());
    // Replaces the whole storage instead of writing into it, so the driver need not wait for draws
    // that still read the old contents.
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
}

void GlDevice::BindTexture(int unit, const Texture* texture) {
    // Reading what is being drawn to has no defined result.
    const unsigned name = Upload(texture && texture != m_target.get() ? *texture : m_white);
    // BeginFrame sets the remembered names to 0, which no texture has, so the first use of a unit
    // after it does bind.
    if (m_textures[unit] != name) {
        m_textures[unit] = name;
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, name);
    }
}

// The order matters. Uniforms go to the program in use, so Use comes before the setters, and
// binding a texture may create a render target, which resets the render state, so Apply comes
// after them.
void GlDevice::Draw(const DrawCall& call, const ShaderPass& pass, RenderState state, const DrawLight& light) {
    const GpuShape& shape = call.mesh ? Bind(*call.mesh) : Bind(*call.geometry);
    // Clamps the range to the shape: with 30 indices, a call for 12 from index 24 draws 6. A start
    // beyond the end gives 0, and the subtraction cannot wrap around.
    const std::size_t first = std::min(call.firstIndex, shape.indexCount);
    const std::size_t count = std::min(call.indexCount, shape.indexCount - first);
    Program& program = Use(pass, FeaturesOf(call, light) & pass.features);
    if (count == 0 || program.name == 0) {
        return;
    }
    SetMaterial(program, call);
    SetLight(program, call, light);
    SetPose(program, call);
    Apply(state);
    // The last argument is an offset in bytes into the bound index buffer, so index 24 becomes 96.
    glDrawElements(call.lines ? GL_LINES : GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(first * sizeof(GLuint)));
    m_unresolved = true;
    ++m_statistics.drawCalls;
    m_statistics.triangles += call.lines ? 0 : count / 3;
}

// The copy lives on the asset, under a common base type. The static casts hold as long as one
// asset is used with one type of copy.
template <class Copy, class... Args>
Copy& GlDevice::CopyOf(const GraphicsAsset& asset, const Args&... arguments) {
    // An asset may have outlived an earlier context.
    if (!asset.Gpu() || !static_cast<Copy&>(*asset.Gpu()).object.BelongsTo(*m_ledger)) {
        asset.Gpu() = std::make_unique<Copy>(m_ledger, arguments...);
    }
    return static_cast<Copy&>(*asset.Gpu());
}

template <class Shape>
const GpuShape& GlDevice::Bind(const Shape& shape) {
    GpuShape& copy = CopyOf<GpuShape>(shape);
    // While the revision is the same, the data on the driver's side is current and binding is
    // enough.
    if (copy.revision == shape.Revision()) {
        glBindVertexArray(copy.object.Name());
    } else {
        // Must leave the vertex array bound, since this branch does not bind it.
        copy.Update(shape);
        copy.revision = shape.Revision();
        ++m_statistics.uploads;
    }
    return copy;
}

// An existing copy is returned without touching any binding. Making one disturbs the framebuffer,
// the render state and a texture unit, which the lines below keep from the rest of the device.
GpuTarget& GlDevice::TargetOf(const RenderTexture& texture) {
    auto* copy = static_cast<GpuTarget*>(texture.Gpu().get());
    if (copy && copy->object.BelongsTo(*m_ledger)) {
        return *copy;
    }
    // A unit set aside for such work, so that the remembered bindings of the other units stay
    // true.
    glActiveTexture(GL_TEXTURE0 + ScratchUnit);
    // Its first clearing needs the depth to be writable.
    Apply({});
    // Runs on an exception too. It calls this method again for the present target, which goes no
    // deeper, since SetTarget has made that target's copy beforehand.
    const ScopeExit restore([this] { RestoreTarget(); });
    return CopyOf<GpuTarget>(texture, texture);
}

unsigned GlDevice::Upload(const Texture& texture) {
    if (texture.Pixels().empty()) {
        // A texture without pixels is taken for a render target; for one of another type the cast
        // throws.
        return TargetOf(dynamic_cast<const RenderTexture&>(texture)).object.Name();
    }
    GpuTexture& copy = CopyOf<GpuTexture>(texture);
    if (copy.revision != texture.Revision()) {
        glActiveTexture(GL_TEXTURE0 + ScratchUnit);
        copy.Update(texture);
        copy.revision = texture.Revision();
        ++m_statistics.uploads;
    }
    // The limit can change while the pixels do not, so the texture is bound here and not left to
    // the update above.
    if (copy.limit != m_textureLimit) {
        glActiveTexture(GL_TEXTURE0 + ScratchUnit);
        glBindTexture(GL_TEXTURE_2D, copy.object.Name());
        copy.Limit(texture, m_textureLimit);
    }
    return copy.object.Name();
}

void GlDevice::Resolve() {
    // The exchange clears the mark first, so a second call in a row does nothing. Without
    // multisampling the drawing is already in the texture's own framebuffer.
    if (!std::exchange(m_unresolved, false) || !m_target || !TargetOf(*m_target).multisampled) {
        return;
    }
    const int width = m_target->Width();
    const int height = m_target->Height();
    // The samples are read from the framebuffer that was drawn to, still bound for reading. OpenGL
    // ES asks for equal rectangles when it resolves samples.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, TargetOf(*m_target).framebuffer.Name());
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    RestoreTarget();
}

void GlDevice::RestoreTarget() {
    if (m_target) {
        // Binds for drawing and for reading at once; Resolve and CopyDepthTo count on the second.
        glBindFramebuffer(GL_FRAMEBUFFER, TargetOf(*m_target).DrawFramebuffer());
        glViewport(0, 0, m_target->Width(), m_target->Height());
    }
}

Program& GlDevice::Use(const ShaderPass& pass, unsigned features) {
    // Builds the program the first time this pass meets this set of features. The key holds the
    // address of the pass, so a temporary copy of a pass would get a program of its own and leave
    // a stale key behind.
    Program& program = m_programs.try_emplace({&pass, features}, pass, features).first->second;
    if (std::exchange(m_program, &program) != &program) {
        glUseProgram(program.name);
    }
    return program;
}

void GlDevice::Apply(const RenderState& state) {
    if (m_state == state) {
        return;
    }
    m_state = state;
    const GLenum source = BlendFactors[static_cast<int>(state.source)];
    const GLenum destination = BlendFactors[static_cast<int>(state.destination)];
    // One and Zero overwrite, alpha included. In other cases an alpha of 0.5 drawn over 0.5 gives
    // 0.75.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // Alpha adds up as coverage, so that a texture drawn to can itself be blended.
    glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // OpenGL writes no depth while the test is off, whatever the mask says; a state that should
    // write without comparing needs DepthTest::Always.
    Switch(GL_DEPTH_TEST, state.depthTest != DepthTest::Off);
    glDepthFunc(DepthTests[static_cast<int>(state.depthTest)]);
    glDepthMask(state.depthWrite);
    Switch(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_STENCIL_TEST, state.oncePerPixel);
}

void GlDevice::SetMirrored(bool mirrored) {
    if (std::exchange(m_mirrored, mirrored) != mirrored) {
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
}

// Goes through the inputs that the program has, not through the material's properties. A program
// keeps its uniforms between draws, so each input is set anew, lest the last material's value
// remain.
void GlDevice::SetMaterial(Program& program, const DrawCall& call) {
    for (Program::Input& input : program.inputs) {
        switch (input.kind) {
        case Program::Input::Value:
            input.uniform.Set(call.material->GetVector(input.id));
            break;
        case Program::Input::Sampler:
            BindTexture(input.unit, TextureFor(call, input.id));
            break;
        case Program::Input::ScaleOffset:
            input.uniform.Set({call.material->TextureScale(input.id), call.material->TextureOffset(input.id)});
            break;
        case Program::Input::TexelSize:
            const Texture* texture = TextureFor(call, input.id);
            const Vector2 size = texture ? Vector2(texture->Width(), texture->Height()) : Vector2(1);
            // For a texture of 256 by 128 this is 1/256, 1/128, 256, 128, and without a texture
            // four ones, which avoids a division by zero.
            input.uniform.Set({1.0f / size, size});
            break;
        }
    }
}

void GlDevice::SetPose(Program& program, const DrawCall& call) {
    constexpr float Far = 1e30f;
    // Set for calls without a clip too, with bounds too wide to cut anything, as the program would
    // otherwise keep the rectangle of an earlier call.
    program.clip.Set(call.clip ? Vector4(call.clip->Min(), call.clip->Max()) : Vector4(-Far, -Far, Far, Far));
    const Matrix4& pose = call.localToWorld;
    // The sign of the determinant tells whether the matrix mirrors: a scale of -1, 1, 1 gives -1.
    // Mirroring reverses the winding of the triangles, and culling would then remove the wrong
    // side.
    SetMirrored(glm::dot(glm::cross(Vector3(pose[0]), Vector3(pose[1])), Vector3(pose[2])) < 0);
    // A location below zero means that the program has no such matrix; a skinned one is placed by
    // its bones instead.
    if (program.localToWorld >= 0) {
        glUniformMatrix4fv(program.localToWorld, 1, GL_FALSE, &pose[0].x);
    } else if (!call.bones.empty()) {
        glBindBuffer(GL_UNIFORM_BUFFER, m_boneBuffer.Name());
        // Bones beyond the block's size are cut off, since OpenGL refuses a write that runs past
        // the end of the buffer as a whole.
        glBufferSubData(GL_UNIFORM_BUFFER, 0, std::min(BoneBlockSize, static_cast<GLsizeiptr>(call.bones.size_bytes())),
                        call.bones.data());
    }
}

void GlDevice::SetLight(Program& program, const DrawCall& call, const DrawLight& light) {
    program.toSun.Set(light.toSun);
    program.sunColor.Set(light.sunColor);
    if (program.spotMask >= 0) {
        glUniform1i(program.spotMask, light.spotMask);
    }
    // Without a lightmap the two units keep what they had, as FeaturesOf then picks a program
    // without Lightmapped.
    if (light.lightmap) {
        program.lightmapScaleOffset.Set(call.lightmapScaleOffset);
        BindTexture(LightmapUnit, light.lightmap->color.get());
        BindTexture(LightmapDirectionUnit, light.lightmap->direction ? light.lightmap->direction.get() : &m_clear);
    }
}

} // namespace Nimbus
