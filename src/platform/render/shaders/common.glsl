// Comes before every shader. A name with "u_" is set by the renderer, and one with "_" by the material.
precision highp float;
precision highp int;

const int MaxSpots = 8;

struct Spot {
    vec4 position;  // w: range
    vec4 direction; // w: cosine of half the opening
    vec4 color;
};

layout(std140) uniform Frame {
    mat4 u_viewProjection;
    mat4 u_worldToShadow;
    vec4 u_eye;        // w: time
    vec4 u_forward;    // w: 1 if orthographic
    vec4 u_ambient;
    vec4 u_fogColor;   // a: 1 if there is fog
    vec4 u_fogRange;   // start, 1 / length
    vec4 u_shadow;     // strength, softness in the map, texel size in the world
    vec4 u_depthRange; // near, far, 1 if there is a depth texture
    Spot u_spots[MaxSpots];
};
