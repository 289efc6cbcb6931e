// The texture holds "visible" and "explored": the old values in r and g, the new ones in b and a.
uniform vec4 _Unexplored;
uniform vec4 _Explored;
uniform float _BlendFactor;

in vec2 v_uv;

void main() {
    vec4 known = texture(_MainTex, v_uv);
    vec2 now = mix(known.rg, known.ba, _BlendFactor);
    o_color = mix(_Unexplored, _Explored, now.y);
    o_color.a *= 1.0 - now.x;
}
