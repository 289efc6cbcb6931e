// One direction of a Gaussian blur; _offsets is the distance between samples, in texels.
uniform vec4 _offsets;
uniform vec4 _MainTex_TexelSize;

in vec2 v_uv;

vec4 Pair(float steps) {
    vec2 offset = steps * _offsets.xy * _MainTex_TexelSize.xy;
    return texture(_MainTex, v_uv + offset) + texture(_MainTex, v_uv - offset);
}

void main() {
    o_color = 0.3 * texture(_MainTex, v_uv) + 0.22 * Pair(1.0) + 0.1 * Pair(2.0) + 0.03 * Pair(3.0);
}
