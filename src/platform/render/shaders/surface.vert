uniform vec4 u_lightmapScaleOffset;
uniform vec4 _TargetWorldPos;
uniform float _TimeScale;

out vec3 v_position;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec2 v_lightmapUv;

// The cofactors keep normals upright under uneven scale, and need no inverse.
vec3 WorldNormal(mat3 pose) {
    mat3 cofactors = mat3(cross(pose[1], pose[2]), cross(pose[2], pose[0]), cross(pose[0], pose[1]));
    return normalize(cofactors * a_normal) * (dot(pose[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}

void main() {
    mat4 pose = LocalToWorld();
    v_position = (pose * vec4(a_position, 1.0)).xyz;
#ifdef DISTURBED
    // The foot stays put; the higher a vertex, the more it sways and gives way.
    float sway = 0.08 * sin(u_eye.w * _TimeScale * 6.0 + v_position.x + v_position.z);
    v_position += max(a_position.y, 0.0) * (vec3(sway, 0.0, 0.5 * sway) + 0.6 * _TargetWorldPos.xyz);
#endif
    v_normal = WorldNormal(mat3(pose));
    v_color = a_color;
    v_uv = MainUv();
    v_lightmapUv = a_uv2 * u_lightmapScaleOffset.xy + u_lightmapScaleOffset.zw;
#ifdef DECAL
    gl_Position = u_viewProjection * vec4(v_position + 0.02 * v_normal, 1.0);
#else
    gl_Position = u_viewProjection * vec4(v_position, 1.0);
#endif
}
