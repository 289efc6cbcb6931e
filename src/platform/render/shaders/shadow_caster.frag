in vec2 v_uv;

void main() {
    o_color = CutOutTexture(v_uv);
}
