// Comes before every fragment shader.
out vec4 o_color;

uniform sampler2D _MainTex;
uniform float _Cutoff;
uniform vec4 u_toSun;
uniform vec4 u_sunColor;
uniform int u_spotMask;
uniform highp sampler2DShadow u_shadowMap;

float Luminance(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

vec3 ToEye(vec3 position) {
    return u_forward.w > 0.5 ? -u_forward.xyz : normalize(u_eye.xyz - position);
}

float FogAmount(vec3 position) {
    return u_fogColor.a * clamp((distance(position, u_eye.xyz) - u_fogRange.x) * u_fogRange.y, 0.0, 1.0);
}

vec3 Fogged(vec3 color, vec3 position) {
#ifdef FOGGED
    return mix(color, u_fogColor.rgb, FogAmount(position));
#else
    return color;
#endif
}

// Upward faces see more of the sky.
vec3 Ambient(vec3 normal) {
    return u_ambient.rgb * (1.0 + 0.2 * normal.y);
}

// 1 in the sun, less in shadow.
float Sunlit(vec3 position, vec3 normal) {
#ifdef SHADOWED
    // Lifted off the surface so that it does not shade itself, but no further than the light's slant calls for.
    float facing = dot(normal, u_toSun.xyz);
    float lift = u_shadow.z * (0.1 + 1.8 * sqrt(max(1.0 - facing * facing, 0.0)));
    vec3 place = (u_worldToShadow * vec4(position + normal * lift, 1.0)).xyz;
    vec3 across = u_shadow.y * vec3(0.7, 0.3, 0.0);
    vec3 along = vec3(-across.y, across.x, 0.0);
    float lit = 0.25 * (texture(u_shadowMap, place + across) + texture(u_shadowMap, place - across) +
                        texture(u_shadowMap, place + along) + texture(u_shadowMap, place - along));
    vec3 offCenter = abs(place * 2.0 - 1.0);
    float inside = 1.0 - smoothstep(0.9, 1.0, max(offCenter.x, max(offCenter.y, offCenter.z)));
    return mix(1.0, lit, u_shadow.x * inside);
#else
    return 1.0;
#endif
}

vec3 SpotLight(vec3 position, vec3 normal) {
    vec3 sum = vec3(0.0);
#ifdef SPOT_LIT
    for (int i = 0; (u_spotMask >> i) != 0; ++i) {
        vec3 offset = u_spots[i].position.xyz - position;
        vec3 toLight = normalize(offset);
        float reach = max(1.0 - length(offset) / u_spots[i].position.w, 0.0);
        float edge = u_spots[i].direction.w;
        float cone = smoothstep(edge, mix(edge, 1.0, 0.3), dot(-toLight, u_spots[i].direction.xyz));
        float lights = float((u_spotMask >> i) & 1);
        sum += u_spots[i].color.rgb * (lights * reach * reach * cone * max(dot(normal, toLight), 0.0));
    }
#endif
    return sum;
}

vec4 CutOutTexture(vec2 uv) {
    vec4 color = texture(_MainTex, uv);
#ifdef CUT_OUT
    if (color.a < _Cutoff) {
        discard;
    }
#endif
    return color;
}
