uniform vec4 _Color;
uniform vec4 _ShadeColor;
uniform vec4 _SpecColor;
uniform vec4 _RimColor;
uniform vec4 _LightDir;
uniform float _Shininess;
uniform float _RimPower;
uniform float _Alpha;

in vec3 v_position;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;

void main() {
    vec4 albedo = CutOutTexture(v_uv) * v_color * _Color;
#ifdef PETRIFIED
    albedo.rgb = vec3(0.3 + 0.45 * Luminance(albedo.rgb));
#endif
    vec3 normal = normalize(v_normal);
    vec3 toEye = ToEye(v_position);
    vec3 toSun = _LightDir.xyz == vec3(0.0) ? u_toSun.xyz : normalize(_LightDir.xyz);
    float lit = smoothstep(0.02, 0.14, dot(normal, toSun)) * Sunlit(v_position, normal);
    vec3 daylight = min(u_ambient.rgb + u_sunColor.rgb, 1.05);
    vec3 color = albedo.rgb * (daylight * mix(_ShadeColor.rgb, vec3(1.0), lit) + SpotLight(v_position, normal));
#if (defined(SPECULAR) || defined(SPECULAR_RIM)) && !defined(PETRIFIED)
    float gleam = pow(max(dot(normal, normalize(toSun + toEye)), 1e-4), _Shininess);
    color += _SpecColor.rgb * u_sunColor.rgb * (lit * smoothstep(0.4, 0.6, gleam));
#endif
#if defined(SPECULAR_RIM) || defined(BLENDED)
    color += _RimColor.rgb * (_RimColor.a * pow(clamp(1.0 - dot(normal, toEye), 1e-4, 1.0), _RimPower));
#endif
#ifdef BLENDED
    o_color = vec4(Fogged(color, v_position), albedo.a * _Alpha);
#else
    // An opaque model fades by leaving out a share of its pixels.
    if (_Color.a <= fract(dot(floor(gl_FragCoord.xy), vec2(0.7548777, 0.5698403)))) {
        discard;
    }
    o_color = vec4(Fogged(color, v_position), 1.0);
#endif
}
