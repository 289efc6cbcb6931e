uniform vec4 u_clip; // least x and y, greatest x and y
uniform vec4 _Color;
uniform float _LhorizontalA;
uniform float _RhorizontalA;
uniform sampler2D _MainTex1;
uniform vec4 _UV; // least and greatest x, least and greatest y
uniform float _Angle;

in vec2 v_local;
in vec4 v_color;
in vec2 v_uv;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color * _Color;
    vec2 inside = step(u_clip.xy, v_local) * step(v_local, u_clip.zw);
    o_color.a *= inside.x * inside.y;
#if defined(GREY)
    o_color.rgb = vec3(Luminance(o_color.rgb));
#elif defined(WIPE)
    o_color.a *= step(_RhorizontalA, v_uv.x) * step(v_uv.x, _LhorizontalA);
#elif defined(MASK)
    float turn = -radians(_Angle);
    vec2 offset = (v_uv - 0.5) * (_UV.yw - _UV.xz);
    vec2 place = 0.5 * (_UV.xz + _UV.yw) + mat2(cos(turn), sin(turn), -sin(turn), cos(turn)) * offset;
    o_color.a *= texture(_MainTex1, place).a;
#endif
}
