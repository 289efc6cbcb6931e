uniform vec4 _Color;

in vec3 v_position;
in vec3 v_normal;

void main() {
    o_color = vec4(_Color.rgb, _Color.a * (1.0 - Sunlit(v_position, normalize(v_normal))));
}
