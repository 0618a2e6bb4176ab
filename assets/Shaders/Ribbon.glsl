VARYING vec4 v_color;
VARYING vec3 v_uv;  // z: across, from -1 to 1

#ifdef VERTEX
uniform float _Fade;

void main() {
    vec3 world = WorldPosition();
    gl_Position = u_viewProjection * vec4(world, 1.0);
    v_color = BaseColor() * (1.0 - Saturate(Fog(world).a) * _Fade);
    v_uv = vec3(MainUv(), a_uv.y * 2.0 - 1.0);
}
#endif

#ifdef FRAGMENT
uniform float _Softness, _Hollow;

void main() {
    float across = abs(v_uv.z);
    o_color = v_color * smoothstep(0.0, max(_Softness, 0.02), 1.0 - across) * (1.0 - _Hollow * (1.0 - across * across));
#ifdef HAS_MainTex
    o_color *= texture(_MainTex, v_uv.xy);
#endif
}
#endif
