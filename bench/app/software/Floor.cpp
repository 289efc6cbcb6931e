/*
 * Replays a captured frame with bare OpenGL ES calls. The constructor opens a window and context,
 * and Build turns the frame once into programs, targets, textures, one vertex buffer and a list of
 * runs that hold GL names. DrawFrame then walks the runs in order, adds the extra full-screen
 * passes and blits the screen's texture to the window. Targets must exist before textures, and
 * both before runs. Texture unit 0 stays the active one between steps, while the shadow map keeps
 * a unit to itself.
 */
#include "bench/app/software/Floor.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>

namespace Nimbus::Bench {

namespace {

// Places arrive in clip space, w included, so no matrix is applied. The locations must match the
// indices that Build passes to SetInput. The caster uses this shader too and ignores its outputs.
const char* const CornerVertex = R"(
layout(location = 0) in vec4 a_place;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_shadowPlace;
layout(location = 4) in vec4 a_color;
layout(location = 5) in float a_fog;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec3 v_shadowPlace;
out float v_fog;
void main() {
    v_normal = a_normal;
    v_fog = a_fog;
    v_color = a_color;
    v_uv = a_uv;
    v_shadowPlace = a_shadowPlace;
    gl_Position = a_place;
}
)";

// Compiled once for each set of defines. The shadow look-up compares the place's z with the stored
// depth and gives the sun's share, 0 to 1. A normal turned away from the sun keeps the ambient
// light alone. With ambient 0.3, sun 0.7, a dot product of 0.5 and no shadow, the colour is scaled
// by 0.3 + 0.7 * 0.5 = 0.65. Light and fog leave alpha as it is.
const char* const MaterialFragment = R"(
precision highp float;
uniform sampler2D u_texture;
uniform highp sampler2DShadow u_shadowMap;
uniform vec3 u_toSun;
uniform vec3 u_sunColor;
uniform vec3 u_ambient;
uniform vec3 u_fogColor;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec3 v_shadowPlace;
in float v_fog;
out vec4 o_color;
void main() {
    vec4 color = texture(u_texture, v_uv) * v_color;
#ifdef LIT
    float sunlit = 1.0;
#ifdef SHADOWED
    sunlit = texture(u_shadowMap, v_shadowPlace);
#endif
    color.rgb *= u_ambient + u_sunColor * (sunlit * max(dot(normalize(v_normal), u_toSun), 0.0));
#endif
#ifdef FOGGED
    color.rgb = mix(color.rgb, u_fogColor, v_fog);
#endif
    o_color = color;
}
)";

// Needs no output: the depth is written without the shader's help.
const char* const CasterFragment = R"(
void main() {
}
)";

// Maps clip space to texture space, so the corner (-1, 1) samples at (0, 1).
const char* const CopyVertex = R"(
layout(location = 0) in vec4 a_place;
out vec2 v_uv;
void main() {
    v_uv = a_place.xy * 0.5 + 0.5;
    gl_Position = a_place;
}
)";

const char* const CopyFragment = R"(
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
out vec4 o_color;
void main() {
    o_color = texture(u_texture, v_uv);
}
)";

// The index is the kind that Build chooses. SHADOWED is tested only inside LIT, so it needs both.
// Each define ends its own line, since the text is pasted straight before the source.
const char* const MaterialDefines[] = {"", "#define LIT\n", "#define LIT\n#define SHADOWED\n"};
// Also the distance from a kind to its fogged twin. m_programs holds two sets of these, so another
// kind needs a longer array there.
constexpr int MaterialKinds = std::size(MaterialDefines);
const char* const FogDefine = "#define FOGGED\n";

constexpr int ShadowUnit = 1;
constexpr int ScreenTarget = 0;
constexpr int SpareTarget = 1;
// The frame's target n is m_targets[2 + n].
constexpr int FirstFrameTarget = 2;

const Vector4 WholeScreen[] = {{-1, -1, 0, 1}, {1, -1, 0, 1}, {1, 1, 0, 1},
                               {-1, -1, 0, 1}, {1, 1, 0, 1},  {-1, 1, 0, 1}};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("the floor program could not " + what + ": " + SDL_GetError());
}

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

GLuint Compile(GLenum kind, const std::string& defines, const char* source) {
    // The version must be the first line of the text, so the defines go between it and the source.
    const std::string text = "#version 300 es\n" + defines + source;
    const char* const whole = text.c_str();
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &whole, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Fail("compile its shaders");
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, const std::string& defines = {}) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, defines, vertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, defines, fragment));
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        Fail("link its shaders");
    }
    // Uniforms are set on the program in use. A name that the program lacks gives location -1,
    // which GL ignores, so the caster and the copy can pass through here too.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glUniform1i(glGetUniformLocation(program, "u_shadowMap"), ShadowUnit);
    return program;
}

// Uniform values stay with their program, so setting them once in Build serves every later frame.
// Each vector is read as three floats in a row from x.
void SetLight(GLuint program, const CapturedFrame& frame) {
    glUseProgram(program);
    glUniform3fv(glGetUniformLocation(program, "u_toSun"), 1, &frame.toSun.x);
    glUniform3fv(glGetUniformLocation(program, "u_sunColor"), 1, &frame.sunColor.x);
    glUniform3fv(glGetUniformLocation(program, "u_ambient"), 1, &frame.ambient.x);
    glUniform3fv(glGetUniformLocation(program, "u_fogColor"), 1, &frame.fogColor.x);
}

/// Sampled as the frame samples it, so that each look-up costs what the frame's does.
GLuint MakeTexture(const CapturedTexture& captured) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const bool smooth = captured.sampling.filter == TextureFilter::Bilinear;
    // A texture without pixels gets storage but no content, so there is nothing to reduce.
    const bool mipmaps = captured.sampling.mipmaps && !captured.pixels.empty();
    const GLint wrap = captured.sampling.wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, captured.width, captured.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 captured.pixels.empty() ? nullptr : captured.pixels.data());
    const GLint magnified = smooth ? GL_LINEAR : GL_NEAREST;
    // The reducing filter may name mipmaps only if they are generated below; otherwise the texture
    // would be incomplete and not sample its pixels.
    const GLint reduced = mipmaps ? (smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST) : magnified;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnified);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    return texture;
}

// The vertex array records the buffer bound at this moment, so both must be bound before the call.
// GL takes the byte offset in the form of a pointer.
void SetInput(GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(CapturedCorner),
                          reinterpret_cast<const void*>(offset));
}

} // namespace

Floor::Floor(int width, int height, const CapturedFrame& frame, int otherDraws)
    : m_width(width), m_height(height), m_shadowSide(frame.shadowSide), m_otherDraws(otherDraws) {
    if (frame.draws.empty()) {
        throw std::invalid_argument("the floor program has nothing to draw");
    }
    m_window =
        SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height, SDL_WINDOW_OPENGL);
    if (!m_window) {
        Fail("open a window");
    }
    // Creating the context also makes it current, which Build relies on.
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        Fail("start OpenGL ES 3");
    }
    Build(frame);
}

// The names belong to this context, so it is made current first and deleted after them, and the
// window goes last. Names still 0, such as the shadow map's when the frame has none, are ignored
// by GL.
Floor::~Floor() {
    SDL_GL_MakeCurrent(m_window, m_context);
    for (const Target& target : m_targets) {
        glDeleteTextures(1, &target.color);
        glDeleteRenderbuffers(1, &target.depth);
        glDeleteFramebuffers(1, &target.frame);
    }
    // Some of these may be targets' colours, already deleted above; GL ignores names that no
    // longer exist.
    glDeleteTextures(static_cast<GLsizei>(m_textures.size()), m_textures.data());
    glDeleteTextures(1, &m_white);
    glDeleteTextures(1, &m_shadowDepth);
    glDeleteFramebuffers(1, &m_shadow);
    glDeleteBuffers(1, &m_buffer);
    glDeleteVertexArrays(1, &m_array);
    for (const GLuint program : m_programs) {
        glDeleteProgram(program);
    }
    glDeleteProgram(m_caster);
    glDeleteProgram(m_copy);
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

void Floor::Build(const CapturedFrame& frame) {
    for (int kind = 0; kind < MaterialKinds; ++kind) {
        m_programs[kind] = Link(CornerVertex, MaterialFragment, MaterialDefines[kind]);
        m_programs[MaterialKinds + kind] =
            Link(CornerVertex, MaterialFragment, std::string(MaterialDefines[kind]) + FogDefine);
    }
    for (const GLuint program : m_programs) {
        SetLight(program, frame);
    }
    m_caster = Link(CornerVertex, CasterFragment);
    m_copy = Link(CopyVertex, CopyFragment);

    // The order fixes the indices: ScreenTarget, then SpareTarget, then the frame's own.
    m_targets.push_back({m_width, m_height});
    m_targets.push_back({m_width, m_height});
    for (const CapturedTarget& target : frame.targets) {
        m_targets.push_back({target.width, target.height});
    }
    for (Target& target : m_targets) {
        MakeTarget(target);
    }
    // After the targets are made, since a texture may be the colour of one.
    MakeTextures(frame);

    std::vector<CapturedCorner> corners;
    for (const CapturedDraw& draw : frame.draws) {
        // Shadowed outranks lit. A shadowed and fogged draw gets 2 + 3 = 5, a lit one without fog
        // gets 1.
        const int kind = (draw.shadowed ? 2 : draw.lit ? 1 : 0) + (draw.fogged ? MaterialKinds : 0);
        // White leaves the corner colour unchanged, yet the draw still pays for its sample.
        const GLuint texture = draw.texture >= 0 ? m_textures[draw.texture] : m_white;
        // The run starts at the present end of the corners, so it must be recorded before they are
        // appended. Draws of 300 and 60 corners start at 0 and 300.
        m_runs.push_back({static_cast<int>(corners.size()), static_cast<int>(draw.corners.size()), draw.shadow,
                          draw.target, draw.clear, draw.clearColor, draw.shadow ? m_caster : m_programs[kind], texture,
                          draw.blended, draw.depthTest, draw.depthWrite, draw.cullFront, draw.cullBack, draw.mirrored});
        corners.insert(corners.end(), draw.corners.begin(), draw.corners.end());
    }
    m_quad = static_cast<int>(corners.size());
    for (const Vector4& place : WholeScreen) {
        // The copy shader reads only the place.
        corners.push_back({place});
    }
    glGenVertexArrays(1, &m_array);
    glBindVertexArray(m_array);
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(CapturedCorner)), corners.data(),
                 GL_STATIC_DRAW);
    SetInput(0, 4, offsetof(CapturedCorner, place));
    SetInput(1, 3, offsetof(CapturedCorner, normal));
    SetInput(2, 2, offsetof(CapturedCorner, uv));
    SetInput(3, 3, offsetof(CapturedCorner, shadowPlace));
    SetInput(4, 4, offsetof(CapturedCorner, color));
    SetInput(5, 1, offsetof(CapturedCorner, fog));

    if (m_shadowSide > 0) {
        glGenFramebuffers(1, &m_shadow);
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadow);
        glGenTextures(1, &m_shadowDepth);
        // The map stays bound here for good; going back to unit 0 afterwards keeps Apply's texture
        // binding from replacing it.
        glActiveTexture(GL_TEXTURE0 + ShadowUnit);
        glBindTexture(GL_TEXTURE_2D, m_shadowDepth);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, m_shadowSide, m_shadowSide);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // A shadow sampler has defined results only with comparison turned on.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glActiveTexture(GL_TEXTURE0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowDepth, 0);
        const GLenum none = GL_NONE;
        // This framebuffer has no colour attachment. The setting belongs to the framebuffer bound
        // now, not to the context.
        glDrawBuffers(1, &none);
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            Fail("make its shadow map");
        }
    }
}

void Floor::MakeTarget(Target& target) {
    glGenFramebuffers(1, &target.frame);
    glBindFramebuffer(GL_FRAMEBUFFER, target.frame);
    glGenTextures(1, &target.color);
    glBindTexture(GL_TEXTURE_2D, target.color);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, target.width, target.height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    // The depth is tested but never sampled, so a renderbuffer is enough.
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, target.width, target.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("make its frame buffers");
    }
}

void Floor::MakeTextures(const CapturedFrame& frame) {
    const CapturedTexture white{.pixels = {Pixel{255, 255, 255, 255}}};
    m_white = MakeTexture(white);
    for (const CapturedTexture& texture : frame.textures) {
        const bool drawn = texture.target >= 0;
        // Keeps the frame's indices. A drawn texture shares its target's name, so draws see what
        // earlier runs put there, with the target's sampling settings.
        m_textures.push_back(drawn ? m_targets[FirstFrameTarget + texture.target].color : MakeTexture(texture));
    }
}

void Floor::Bind(const Run& run) {
    if (run.shadow) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadow);
        glViewport(0, 0, m_shadowSide, m_shadowSide);
        return;
    }
    // A negative target is the screen; target 0 is at index 2.
    const Target& target = m_targets[run.target < 0 ? ScreenTarget : FirstFrameTarget + run.target];
    glBindFramebuffer(GL_FRAMEBUFFER, target.frame);
    glViewport(0, 0, target.width, target.height);
}

void Floor::Apply(const Run& run) {
    if (run.clear != CapturedClear::Nothing) {
        // Clearing obeys the depth mask, which the previous run may have turned off. The run's own
        // mask is set only after the clear.
        glDepthMask(GL_TRUE);
        glClearColor(run.clearColor.x, run.clearColor.y, run.clearColor.z, run.clearColor.w);
        glClear(GL_DEPTH_BUFFER_BIT | (run.clear == CapturedClear::ColorAndDepth ? GL_COLOR_BUFFER_BIT : 0));
    }
    Switch(GL_BLEND, run.blended);
    Switch(GL_DEPTH_TEST, run.depthTest);
    glDepthMask(run.depthWrite ? GL_TRUE : GL_FALSE);
    Switch(GL_CULL_FACE, run.cullFront || run.cullBack);
    glCullFace(run.cullFront ? GL_FRONT : GL_BACK);
    // Mirroring reverses the winding of a triangle on the screen, so the front side swaps with it.
    glFrontFace(run.mirrored ? GL_CCW : GL_CW);
    glUseProgram(run.program);
    glBindTexture(GL_TEXTURE_2D, run.texture);
}

void Floor::DrawFrame() {
    SDL_GL_MakeCurrent(m_window, m_context);
    glBindVertexArray(m_array);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindFramebuffer(GL_FRAMEBUFFER, m_targets[ScreenTarget].frame);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const Run& run = m_runs[i];
        // Binds only when the destination changes. The first test also keeps the look back from
        // going before the first run.
        if (i == 0 || run.shadow != m_runs[i - 1].shadow || run.target != m_runs[i - 1].target) {
            Bind(run);
        }
        // After Bind, because its clear hits whichever framebuffer is bound.
        Apply(run);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    // Left on by the last run, these could reject or blend the full-screen passes. Apply sets them
    // again for each run.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glUseProgram(m_copy);
    // The passes read the screen and write the spare, since sampling a texture while drawing into
    // it is undefined.
    glBindTexture(GL_TEXTURE_2D, m_targets[ScreenTarget].color);
    glBindFramebuffer(GL_FRAMEBUFFER, m_targets[SpareTarget].frame);
    glViewport(0, 0, m_width, m_height);
    for (int i = 0; i < m_otherDraws; ++i) {
        glDrawArrays(GL_TRIANGLES, m_quad, 6);
    }
    // As the engine shows its screen: copied as it stands, which the driver may do without a shader.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_targets[ScreenTarget].frame);
    // Framebuffer 0 is the window's own. Reading and drawing are bound apart here; the next
    // frame's GL_FRAMEBUFFER binding sets both again.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, m_width, m_height, 0, 0, m_width, m_height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    SDL_GL_SwapWindow(m_window);
    glFinish();
}

} // namespace Nimbus::Bench
