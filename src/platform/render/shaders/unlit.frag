uniform vec4 _Color;

in vec4 v_color;
in vec2 v_uv;

void main() {
    o_color = vec4((texture(_MainTex, v_uv) * v_color * _Color).rgb, 1.0);
}
