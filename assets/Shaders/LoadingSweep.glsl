// A band of light that sweeps to and fro over a GUI picture in the middle of the screen.
VARYING vec2 v_uv;
VARYING float v_screenX;

#ifdef VERTEX
void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_uv = a_uv;
    v_screenX = gl_Position.x;
}
#endif

#ifdef FRAGMENT
uniform float _Offset;
uniform float _Reverse;

void main() {
    // The offset runs from -0.3 to 0.6.
    float bandX = (_Offset - 0.15) * mix(0.7, -0.7, _Reverse);
    float lit = 1.0 - smoothstep(0.05, 0.24, abs(v_screenX - bandX));
    o_color = CrispTexture(v_uv) * mix(0.25, 1.0, lit);
}
#endif
