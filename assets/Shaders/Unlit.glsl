VARYING vec4 v_color;
VARYING vec4 v_fog;
VARYING vec2 v_uv;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    gl_Position = u_viewProjection * vec4(world, 1.0);
    v_color = BaseColor();
    v_fog = Fog(world);
    v_uv = MainUv();
}
#endif

#ifdef FRAGMENT
uniform float _Cutoff;
uniform vec4 _TintColor;

void main() {
    vec4 color = v_color * vec4(_TintColor.rgb * _TintColor.a, _TintColor.a);
#ifdef HAS_MainTex
    color *= texture(_MainTex, v_uv);
#endif
#ifdef HAS_Cutoff
    if (color.a < _Cutoff) discard;
#endif
    o_color = Fogged(color, v_fog);
}
#endif
