uniform vec4 _TintColor;

in vec2 v_uv;

void main() {
    vec4 color = texture(_MainTex, v_uv) * _TintColor;
    o_color = vec4(color.rgb, min(2.0 * color.a, 1.0));
}
