VARYING vec4 v_color;
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
}
#endif

#ifdef FRAGMENT
uniform float _Grey;

void main() {
    o_color = v_color * CrispTexture(v_uv);
#ifdef HAS_Grey
    o_color.rgb = mix(o_color.rgb, vec3(dot(o_color.rgb, vec3(0.299, 0.587, 0.114))), _Grey);
#endif
}
#endif
