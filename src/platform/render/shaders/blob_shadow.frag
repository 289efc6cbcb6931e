in vec4 v_color;
in vec2 v_uv;

void main() {
    o_color = vec4(v_color.rgb, v_color.a * (1.0 - smoothstep(0.5, 1.0, length(v_uv * 2.0 - 1.0))));
}
