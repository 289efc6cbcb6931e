uniform vec4 _Color;
uniform vec4 _Emission;
uniform sampler2D u_lightmap;
uniform sampler2D u_lightmapDirection;

in vec3 v_position;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec2 v_lightmapUv;

vec3 Light(vec3 normal) {
    float sunlit = Sunlit(v_position, normal);
#ifdef LIGHTMAPPED
    vec3 baked = 2.0 * texture(u_lightmap, v_lightmapUv).rgb;
    // A face turned from the main direction gets less. A missing map reads as all zero, and changes nothing.
    vec4 direction = texture(u_lightmapDirection, v_lightmapUv);
    baked *= mix(1.0, 0.5 + 0.5 * dot(normal, direction.xyz * 2.0 - 1.0), direction.a);
    // A moving shadow takes away no more than the baked sun gave.
    return mix(min(baked, Ambient(normal)), baked, sunlit);
#else
    return Ambient(normal) + u_sunColor.rgb * (sunlit * max(dot(normal, u_toSun.xyz), 0.0));
#endif
}

void main() {
    vec3 albedo = (CutOutTexture(v_uv) * v_color * _Color).rgb;
    vec3 normal = normalize(v_normal);
    vec3 color = albedo * (Light(normal) + SpotLight(v_position, normal)) + _Emission.rgb;
    o_color = vec4(Fogged(color, v_position), 1.0);
}
