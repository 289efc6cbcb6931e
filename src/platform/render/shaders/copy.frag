in vec2 v_uv;

void main() {
    o_color = texture(_MainTex, v_uv);
}
