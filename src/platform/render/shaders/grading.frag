uniform sampler2D _BlurTex;
uniform vec4 _bloomColor;
uniform float _Saturation;
uniform float _Contrast;
uniform float _Vignette;

in vec2 v_uv;

void main() {
    vec4 source = texture(_MainTex, v_uv);
    vec3 color = source.rgb + texture(_BlurTex, v_uv).rgb * _bloomColor.rgb;
    color = mix(vec3(Luminance(color)), color, _Saturation);
    color = mix(vec3(0.5), color, _Contrast);
    vec2 offCenter = v_uv - 0.5;
    o_color = vec4(color * (1.0 - 2.0 * _Vignette * dot(offCenter, offCenter)), source.a);
}
