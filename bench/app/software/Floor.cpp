#include "bench/app/software/Floor.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Nimbus::Bench {

namespace {

const char* const VertexShader = R"(#version 300 es
in vec2 a_corner;
uniform vec4 u_place;
uniform float u_depth;
void main() {
    gl_Position = vec4(u_place.xy + a_corner * u_place.zw, u_depth, 1.0);
}
)";

const char* const FragmentShader = R"(#version 300 es
precision mediump float;
out vec4 o_color;
void main() {
    o_color = vec4(0.5, 0.7, 0.4, 1.0);
}
)";

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("the floor program could not " + what + ": " + SDL_GetError());
}

unsigned Compile(GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        Fail("compile its shader");
    }
    return shader;
}

/// A band across the unit square, cut into that many triangles side by side.
std::vector<float> Band(int triangles) {
    const int quads = std::max(1, (triangles + 1) / 2);
    std::vector<float> corners;
    for (int i = 0; i < quads; ++i) {
        const float left = static_cast<float>(i) / static_cast<float>(quads);
        const float right = static_cast<float>(i + 1) / static_cast<float>(quads);
        corners.insert(corners.end(), {left, 0, right, 0, right, 1, left, 0, right, 1, left, 1});
    }
    corners.resize(static_cast<std::size_t>(triangles) * 6);
    return corners;
}

} // namespace

Floor::Floor(int width, int height, const FrameLoad& load) : m_width(width), m_height(height), m_load(load) {
    if (load.draws <= 0 || load.triangles == 0 || load.screens <= 0) {
        throw std::invalid_argument("the floor program has nothing to draw");
    }
    m_window = SDL_CreateWindow("floor", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                SDL_WINDOW_OPENGL);
    if (!m_window) {
        Fail("open a window");
    }
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) {
        Fail("start OpenGL ES 3");
    }
    Build();
}

Floor::~Floor() {
    SDL_GL_MakeCurrent(m_window, m_context);
    glDeleteBuffers(1, &m_buffer);
    glDeleteVertexArrays(1, &m_array);
    glDeleteProgram(m_program);
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
}

void Floor::Build() {
    m_program = glCreateProgram();
    glAttachShader(m_program, Compile(GL_VERTEX_SHADER, VertexShader));
    glAttachShader(m_program, Compile(GL_FRAGMENT_SHADER, FragmentShader));
    glBindAttribLocation(m_program, 0, "a_corner");
    glLinkProgram(m_program);
    m_place = glGetUniformLocation(m_program, "u_place");
    m_depth = glGetUniformLocation(m_program, "u_depth");
    m_trianglesEach = static_cast<int>(m_load.triangles / static_cast<std::size_t>(m_load.draws));
    const std::vector<float> band = Band(m_trianglesEach);
    glGenVertexArrays(1, &m_array);
    glBindVertexArray(m_array);
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(band.size() * sizeof(float)), band.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
}

void Floor::DrawFrame() {
    SDL_GL_MakeCurrent(m_window, m_context);
    glViewport(0, 0, m_width, m_height);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(m_program);
    glBindVertexArray(m_array);
    // The bands of one screen lie one under the other; the next screen's cover them again, nearer.
    const int bandsEachScreen = static_cast<int>(std::ceil(m_load.draws / m_load.screens));
    const float bandHeight = 2.0f / static_cast<float>(bandsEachScreen);
    for (int draw = 0; draw < m_load.draws; ++draw) {
        const float top = 1 - bandHeight * static_cast<float>(draw % bandsEachScreen);
        glUniform4f(m_place, -1, top - bandHeight, 2, bandHeight);
        glUniform1f(m_depth, 1 - 2 * static_cast<float>(draw + 1) / static_cast<float>(m_load.draws + 1));
        glDrawArrays(GL_TRIANGLES, 0, m_trianglesEach * 3);
    }
    SDL_GL_SwapWindow(m_window);
    glFinish();
}

} // namespace Nimbus::Bench
