uniform vec4 _MainTex_TexelSize;
uniform vec4 _colorThreshold;
uniform vec4 _bloomColor;
uniform float _samplerScale;
uniform float _bloomFactor;
uniform sampler2D _BlurTex;
uniform sampler2D _BlurTexTemp;

in vec2 v_uv;

vec4 Near(float x, float y) {
    return texture(_MainTex, v_uv + vec2(x, y) * _samplerScale * _MainTex_TexelSize.xy);
}

void main() {
    vec4 color = texture(_MainTex, v_uv);
#if defined(BRIGHT)
    o_color = vec4(max(color.rgb - _colorThreshold.rgb, 0.0), 1.0);
#elif defined(SPREAD)
    o_color = 0.2 * (color + Near(-1.5, -1.5) + Near(1.5, -1.5) + Near(-1.5, 1.5) + Near(1.5, 1.5));
#elif defined(COMBINE)
    o_color = vec4(color.rgb + texture(_BlurTex, v_uv).rgb * _bloomColor.rgb * _bloomFactor, color.a);
#elif defined(ACCUMULATE)
    o_color = color + texture(_BlurTexTemp, v_uv);
#endif
}
