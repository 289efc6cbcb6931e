// Comes before every vertex shader.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec2 a_uv2;

// A second material draws the same triangles, and must arrive at the very same depth.
invariant gl_Position;

uniform vec4 _MainTex_ST;

vec2 MainUv() {
    return a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
}

#ifdef SKINNED
layout(location = 5) in vec4 a_bones;
layout(location = 6) in vec4 a_weights;

layout(std140) uniform Bones {
    mat4 u_bones[256];
};

mat4 LocalToWorld() {
    ivec4 bones = ivec4(a_bones);
    return u_bones[bones.x] * a_weights.x + u_bones[bones.y] * a_weights.y + u_bones[bones.z] * a_weights.z +
           u_bones[bones.w] * a_weights.w;
}
#else
uniform mat4 u_localToWorld;

mat4 LocalToWorld() {
    return u_localToWorld;
}
#endif
