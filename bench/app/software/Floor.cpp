#include "bench/app/software/Floor.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string>

namespace Nimbus::Bench {

namespace {

const char* const PlainVertex = R"(#version 300 es
in vec4 a_position;
void main() {
    gl_Position = a_position;
}
)";

const char* const PlainFragment = R"(#version 300 es
precision mediump float;
uniform vec4 u_tint;
out vec4 o_color;
void main() {
    o_color = u_tint;
}
)";

const char* const CopyVertex = R"(#version 300 es
in vec4 a_position;
out vec2 v_uv;
void main() {
    v_uv = a_position.xy * 0.5 + 0.5;
    gl_Position = a_position;
}
)";

const char* const CopyFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_screen;
in vec2 v_uv;
out vec4 o_color;
void main() {
    o_color = texture(u_screen, v_uv);
}
)";

const Vector4 WholeScreen[] = {{-1, -1, 0, 1}, {1, -1, 0, 1}, {1, 1, 0, 1},
                               {-1, -1, 0, 1}, {1, 1, 0, 1},  {-1, 1, 0, 1}};

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("the floor program could not " + what + ": " + SDL_GetError());
}

GLuint Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Fail("compile its shaders");
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment) {
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment));
    glBindAttribLocation(program, 0, "a_position");
    glLinkProgram(program);
    return program;
}

GLuint DepthTexture(int width, int height) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return texture;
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
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        Fail("start OpenGL ES 3");
    }
    Build(frame);
}

Floor::~Floor() {
    SDL_GL_MakeCurrent(m_window, m_context);
    const GLuint textures[] = {m_screenColor, m_shadowDepth};
    glDeleteTextures(2, textures);
    glDeleteRenderbuffers(1, &m_screenDepth);
    const GLuint frames[] = {m_screen, m_shadow};
    glDeleteFramebuffers(2, frames);
    glDeleteBuffers(1, &m_buffer);
    glDeleteVertexArrays(1, &m_array);
    glDeleteProgram(m_program);
    glDeleteProgram(m_copy);
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

void Floor::Build(const CapturedFrame& frame) {
    m_program = Link(PlainVertex, PlainFragment);
    m_copy = Link(CopyVertex, CopyFragment);
    m_tint = glGetUniformLocation(m_program, "u_tint");

    std::vector<Vector4> corners;
    for (const CapturedDraw& draw : frame.draws) {
        m_runs.push_back({static_cast<int>(corners.size()), static_cast<int>(draw.corners.size()), draw.shadow});
        corners.insert(corners.end(), draw.corners.begin(), draw.corners.end());
    }
    m_quad = static_cast<int>(corners.size());
    corners.insert(corners.end(), std::begin(WholeScreen), std::end(WholeScreen));
    glGenVertexArrays(1, &m_array);
    glBindVertexArray(m_array);
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vector4)), corners.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    glGenFramebuffers(1, &m_screen);
    glBindFramebuffer(GL_FRAMEBUFFER, m_screen);
    glGenTextures(1, &m_screenColor);
    glBindTexture(GL_TEXTURE_2D, m_screenColor);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, m_width, m_height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_screenColor, 0);
    glGenRenderbuffers(1, &m_screenDepth);
    glBindRenderbuffer(GL_RENDERBUFFER, m_screenDepth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_screenDepth);
    if (m_shadowSide > 0) {
        glGenFramebuffers(1, &m_shadow);
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadow);
        m_shadowDepth = DepthTexture(m_shadowSide, m_shadowSide);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_shadowDepth, 0);
        const GLenum none = GL_NONE;
        glDrawBuffers(1, &none);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Fail("make its frame buffers");
    }
}

void Floor::Target(bool shadow) {
    if (shadow) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_shadow);
        glViewport(0, 0, m_shadowSide, m_shadowSide);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, m_screen);
        glViewport(0, 0, m_width, m_height);
    }
}

void Floor::DrawFrame() {
    SDL_GL_MakeCurrent(m_window, m_context);
    glBindVertexArray(m_array);
    glUseProgram(m_program);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    bool cleared[2] = {false, false};
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        const Run& run = m_runs[i];
        if (i == 0 || run.shadow != m_runs[i - 1].shadow) {
            Target(run.shadow);
            if (!cleared[run.shadow]) {
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                cleared[run.shadow] = true;
            }
        }
        // A state of its own for each draw, as each of the frame's has its material.
        glUniform4f(m_tint, 0.5f, static_cast<float>(i % 7) / 7, 0.4f, 1);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }
    Target(false);
    glDisable(GL_DEPTH_TEST);
    for (int i = 0; i < m_otherDraws; ++i) {
        glDrawArrays(GL_TRIANGLES, m_quad, 6);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, m_width, m_height);
    glUseProgram(m_copy);
    glBindTexture(GL_TEXTURE_2D, m_screenColor);
    glDrawArrays(GL_TRIANGLES, m_quad, 6);
    SDL_GL_SwapWindow(m_window);
    glFinish();
}

} // namespace Nimbus::Bench
