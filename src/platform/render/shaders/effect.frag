// A tint of mid grey changes nothing, so that a tint can brighten too.
uniform vec4 _TintColor;

in vec4 v_color;
in vec2 v_uv;

void main() {
    o_color = clamp(2.0 * _TintColor * v_color * texture(_MainTex, v_uv), 0.0, 1.0);
#ifdef ADDITIVE
    // Black must leave a clear target clear.
    vec3 light = o_color.rgb * o_color.a;
    o_color = vec4(light, max(light.r, max(light.g, light.b)));
#endif
}
