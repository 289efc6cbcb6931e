out vec2 v_local;
out vec4 v_color;
out vec2 v_uv;

void main() {
    v_local = a_position.xy;
    v_color = a_color;
    v_uv = MainUv();
    gl_Position = u_viewProjection * (LocalToWorld() * vec4(a_position, 1.0));
}
