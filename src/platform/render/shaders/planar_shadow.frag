uniform vec4 _Color;
uniform vec4 _ShadowFadeParams; // where fading starts, the distance over which it halves, opacity
uniform float _ShadowFalloff;

in vec3 v_fromFoot;

void main() {
    float away = max(length(v_fromFoot) - _ShadowFadeParams.x, 0.0) / max(_ShadowFadeParams.y, 0.001);
    o_color = vec4(0.0, 0.0, 0.0, _Color.a * _ShadowFadeParams.z / (1.0 + pow(away + 1e-4, _ShadowFalloff)));
}
