uniform vec4 _RimColor;
uniform vec4 _InnerColor;
uniform float _InnerColorPower;
uniform float _RimPower;
uniform float _AlphaPower;

in vec3 v_position;
in vec3 v_normal;

void main() {
    float rim = clamp(1.0 - dot(normalize(v_normal), ToEye(v_position)), 1e-4, 1.0);
    vec3 color = mix(_InnerColor.rgb * _InnerColorPower, _RimColor.rgb, pow(rim, _RimPower));
    o_color = vec4(color, mix(0.3, 1.0, pow(rim, _AlphaPower)));
}
