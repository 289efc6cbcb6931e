// Flattens the shape along the light onto a plane that lies _ShadowPlane.w above _WorldPos.
uniform vec4 _WorldPos;
uniform vec4 _ShadowProjDir;
uniform vec4 _ShadowPlane;

out vec3 v_fromFoot;

void main() {
    vec3 position = (LocalToWorld() * vec4(a_position, 1.0)).xyz;
    float height = dot(position - _WorldPos.xyz, _ShadowPlane.xyz) - _ShadowPlane.w;
    float descent = max(-dot(_ShadowProjDir.xyz, _ShadowPlane.xyz), 0.1);
    position += _ShadowProjDir.xyz * (height / descent);
    v_fromFoot = position - _WorldPos.xyz;
    gl_Position = u_viewProjection * vec4(position, 1.0);
}
