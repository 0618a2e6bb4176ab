VARYING vec4 v_color;
VARYING vec2 v_uv;

#ifdef VERTEX
uniform float _Fade;
uniform vec4 _TintColor;

void main() {
    vec3 world = WorldPosition();
    gl_Position = u_viewProjection * vec4(world, 1.0);
    v_color = BaseColor() * vec4(_TintColor.rgb, 1.0) * _TintColor.a * (1.0 - Saturate(Fog(world).a) * _Fade);
    v_uv = MainUv();
}
#endif

#ifdef FRAGMENT
uniform float _Softness, _Ring;

void main() {
#ifdef HAS_MainTex
    o_color = v_color * texture(_MainTex, v_uv);
#else
    vec2 away = abs(v_uv * 2.0 - 1.0);
    float reach = length(away);
#ifdef HAS_Square
    reach = max(away.x, away.y);
#endif
#ifdef HAS_Sparkle
    reach = sqrt(away.x) + sqrt(away.y);
#endif
#ifdef HAS_Ring
    reach = abs(reach - 1.0 + 0.5 * _Ring) / (0.5 * _Ring);
#endif
    o_color = v_color * smoothstep(0.0, max(_Softness, 0.02), 1.0 - reach);
#endif
}
#endif
