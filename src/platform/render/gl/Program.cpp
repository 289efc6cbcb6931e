/*
 * Builds a shader program for one pass and one set of features, and finds the places where its
 * values go. The features become macros in a preamble shared by both stages, which are then
 * compiled, linked and searched for uniforms. Uniforms that start with an underscore are listed as
 * material inputs; the engine's own are looked up by fixed names. Setting a uniform acts on the
 * program in use, so the constructor puts the new one in use before anything else.
 */
#include "platform/render/gl/Program.h"

#include "platform/core/EngineLog.h"

#include <GLES3/gl3.h>

namespace Nimbus {

namespace {

constexpr std::pair<ShaderFeature, std::string_view> FeatureMacros[] = {
    {Skinned, "SKINNED"},     {Lightmapped, "LIGHTMAPPED"}, {Shadowed, "SHADOWED"}, {SpotLit, "SPOT_LIT"},
    {Petrified, "PETRIFIED"}, {CutOut, "CUT_OUT"},          {Fogged, "FOGGED"},
};

constexpr std::pair<const char*, TextureUnit> EngineSamplers[] = {
    {"u_shadowMap", ShadowUnit},
    {"u_sceneDepth", SceneDepthUnit},
    {"u_lightmap", LightmapUnit},
    {"u_lightmapDirection", LightmapDirectionUnit},
};

// The version has to be the first line of the source, and the macros must precede the shared code
// that may test them. Skinned and Fogged together add the lines for SKINNED and FOGGED, after the
// pass's own macro if it has one.
std::string Preamble(const ShaderPass& pass, unsigned features) {
    std::string text = "#version 300 es\n";
    const auto define = [&](std::string_view macro) { text.append("#define ").append(macro).append("\n"); };
    if (!pass.define.empty()) {
        define(pass.define);
    }
    for (const auto& [feature, macro] : FeatureMacros) {
        if (features & feature) {
            define(macro);
        }
    }
    return text.append(ShaderSource("common.glsl"));
}

// The program's log function has the same signature, so it can be passed as well. Messages are cut
// off after 2047 characters.
std::string LogOf(GLuint object, PFNGLGETSHADERINFOLOGPROC read) {
    char text[2048] = {};
    read(object, sizeof text, nullptr, text);
    return text;
}

/// Gives the compiler's messages.
std::string AddStage(GLuint program, GLenum stage, std::string text, std::string_view file) {
    text.append(ShaderSource(stage == GL_VERTEX_SHADER ? "vertex.glsl" : "fragment.glsl"));
    // Restarts the line count, so that line numbers in the compiler's messages fit the pass's own
    // file and not the joined text.
    text.append("#line 1\n").append(ShaderSource(file));
    const GLuint shader = glCreateShader(stage);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string messages = LogOf(shader, glGetShaderInfoLog);
    // Only marks the shader for deletion; it lives on for as long as it is attached to the
    // program.
    glDeleteShader(shader);
    return messages;
}

GLuint Link(const ShaderPass& pass, unsigned features) {
    const GLuint program = glCreateProgram();
    const std::string preamble = Preamble(pass, features);
    std::string messages = AddStage(program, GL_VERTEX_SHADER, preamble, pass.vertex);
    messages += AddStage(program, GL_FRAGMENT_SHADER, preamble, pass.fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also makes linking fail, so this one test covers both, and
    // the log joins the messages of both stages. The result 0 stands for no program.
    if (!linked) {
        EngineLog::Error("The shaders {0} and {1} do not compile: {2}", std::string(pass.vertex),
                         std::string(pass.fragment), messages + LogOf(program, glGetProgramInfoLog));
        glDeleteProgram(program);
        return 0;
    }
    return program;
}

bool RemoveSuffix(std::string_view& name, std::string_view suffix) {
    const bool found = name.ends_with(suffix);
    name.remove_suffix(found ? suffix.size() : 0);
    return found;
}

// Each sampler gets the next free texture unit, counted from FirstMaterialUnit, and that number is
// written into the program at once. The program must therefore be in use.
std::vector<Program::Input> FindInputs(GLuint program) {
    using enum Program::Input::Kind;
    std::vector<Program::Input> inputs;
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    int unit = FirstMaterialUnit;
    for (GLint i = 0; i < count; ++i) {
        char text[128] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(program, i, sizeof text, nullptr, &size, &type, text);
        std::string_view name = text;
        if (!name.starts_with('_')) {
            continue;
        }
        const GLint location = glGetUniformLocation(program, text);
        if (type == GL_SAMPLER_2D) {
            glUniform1i(location, unit);
            inputs.push_back({name, Sampler, {}, unit++});
        } else {
            // The suffix is cut from the name, which leaves that of the texture it belongs to:
            // "_MainTex_ST" becomes "_MainTex" with the kind ScaleOffset.
            const auto kind = RemoveSuffix(name, "_ST")          ? ScaleOffset
                              : RemoveSuffix(name, "_TexelSize") ? TexelSize
                                                                 : Value;
            inputs.push_back({name, kind, Uniform(location, type == GL_FLOAT)});
        }
    }
    return inputs;
}

void BindBlock(GLuint program, const char* name, UniformBlock binding) {
    const GLuint index = glGetUniformBlockIndex(program, name);
    // A block that the shaders do not use has no index.
    if (index != GL_INVALID_INDEX) {
        glUniformBlockBinding(program, index, binding);
    }
}

} // namespace

void Uniform::Set(Vector4 value) {
    // A program keeps its uniform values while others are in use, so an unchanged value need not
    // be sent again.
    if (!Exists() || value == m_value) {
        return;
    }
    m_value = value;
    if (m_scalar) {
        glUniform1f(m_location, value.x);
    } else {
        glUniform4fv(m_location, 1, &value.x);
    }
}

Program::Program(const ShaderPass& pass, unsigned features) : name(Link(pass, features)) {
    glUseProgram(name);
    // After a failed link the inputs stay empty and no uniform is looked up.
    if (name == 0) {
        return;
    }
    inputs = FindInputs(name);
    BindBlock(name, "Frame", FrameBlock);
    BindBlock(name, "Bones", BonesBlock);
    for (const auto& [sampler, unit] : EngineSamplers) {
        // A sampler that this variant lacks has the location -1, which glUniform1i ignores.
        glUniform1i(glGetUniformLocation(name, sampler), unit);
    }
    const auto vector = [this](const char* uniform) { return Uniform(glGetUniformLocation(name, uniform), false); };
    localToWorld = glGetUniformLocation(name, "u_localToWorld");
    spotMask = glGetUniformLocation(name, "u_spotMask");
    clip = vector("u_clip");
    lightmapScaleOffset = vector("u_lightmapScaleOffset");
    toSun = vector("u_toSun");
    sunColor = vector("u_sunColor");
}

} // namespace Nimbus
