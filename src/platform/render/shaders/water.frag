uniform vec4 _Color;
uniform vec4 _FoamColor;
uniform float _FoamDepth;
uniform float _WaveScale;
uniform float _WaveSpeed;
uniform highp sampler2D u_sceneDepth;

in vec3 v_position;

float DistanceOf(float depth) {
    float near = u_depthRange.x;
    float far = u_depthRange.y;
    return u_forward.w > 0.5 ? mix(near, far, depth) : near * far / mix(far, near, depth);
}

void main() {
    vec2 place = v_position.xz * _WaveScale;
    float time = u_eye.w * _WaveSpeed;
    float wave = sin(place.x + time + 1.5 * sin(place.y * 0.8 - 0.6 * time)) *
                 sin(place.y * 1.3 + 0.8 * time + sin(place.x * 0.6));
    vec4 color = vec4(_Color.rgb * (1.0 + 0.06 * wave), _Color.a);
#ifdef DETAILED
    float foam = 0.45 * smoothstep(0.84, 0.9, wave);
    if (u_depthRange.z > 0.5) {
        float ground = DistanceOf(texelFetch(u_sceneDepth, ivec2(gl_FragCoord.xy), 0).r);
        float depth = (ground - DistanceOf(gl_FragCoord.z)) / max(_FoamDepth, 0.001);
        foam = max(foam, 1.0 - smoothstep(0.7, 1.0, depth + 0.2 * wave));
    }
    color = mix(color, _FoamColor, foam);
#endif
    vec3 daylight = min(u_ambient.rgb + u_sunColor.rgb, 1.0);
    o_color = vec4(Fogged(color.rgb * daylight, v_position), color.a);
}
