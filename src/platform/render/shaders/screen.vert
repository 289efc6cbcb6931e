// Spreads a quad over the whole target, wherever it is.
out vec2 v_uv;

void main() {
    v_uv = a_uv;
    gl_Position = vec4(a_uv * 2.0 - 1.0, 0.0, 1.0);
}
