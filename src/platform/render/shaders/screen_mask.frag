// A colour that closes in from the edges as _Rate goes from 0 to 1.
uniform vec4 _Color;
uniform float _Range;
uniform float _Power;
uniform float _Rate;

in vec2 v_uv;

void main() {
    vec4 source = texture(_MainTex, v_uv);
    float edge = pow(clamp(length(v_uv * 2.0 - 1.0) * _Range, 1e-4, 1.0), _Power);
    o_color = vec4(mix(source.rgb, _Color.rgb, edge * _Rate * _Color.a), source.a);
}
