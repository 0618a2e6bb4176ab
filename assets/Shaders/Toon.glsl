VARYING vec4 v_color;
VARYING vec4 v_normal;  // w: glow
VARYING vec3 v_toEye;
VARYING vec4 v_fog;
#ifdef HAS_MainTex
VARYING vec2 v_uv;
#endif

#ifdef VERTEX
uniform float _Glow;

void main() {
    vec3 world = WorldPosition();
    gl_Position = u_viewProjection * vec4(world, 1.0);
    v_color = BaseColor();
    v_normal = vec4(WorldNormal(), max(a_glow, _Glow));
    v_toEye = mix(-u_forward.xyz, normalize(u_eye.xyz - world), u_eye.w);
#ifdef LONG
    v_toEye = u_eye.xyz - world;
#endif
    v_fog = Fog(world);
#ifdef HAS_MainTex
    v_uv = MainUv();
#endif
}
#endif

#ifdef FRAGMENT
uniform float _Softness, _Shade, _Rim, _Gloss, _GlossSize, _Cutoff;
uniform vec3 _Emission;

void main() {
    vec4 base = clamp(v_color, 0.0, 1.0);
#ifdef HAS_MainTex
    base *= texture(_MainTex, v_uv);
#endif
#ifdef HAS_Cutoff
    if (base.a < _Cutoff) discard;
#endif
#ifdef LONG
    vec3 toEye = normalize(v_toEye);
#else
    vec3 toEye = v_toEye;
#endif
    vec3 normal = normalize(v_normal.xyz);
    float facing = dot(normal, u_toLight.xyz);
    float lit = smoothstep(0.18 - _Softness, 0.18 + _Softness, facing);

    // A strong colour deepens in the shade, where the cool light alone would turn a warm one grey.
    vec3 hue = base.rgb / max(max(base.r, base.g), max(base.b, 0.01));
    float strength = min(2.0 - 2.0 * min(min(hue.r, hue.g), hue.b), 1.0);
    vec3 shadow = mix(u_shadowColor.rgb, dot(u_shadowColor.rgb, vec3(0.38)) * (0.5 + 0.5 * hue), 0.6 * strength);

    // Both sides keep a gentle slope, so that forms read within the light and within the shade.
    vec3 light = mix(shadow * (1.0 + 0.1 * normal.y), u_lightColor.rgb * (0.9 + 0.13 * facing), lit);
    vec3 color = base.rgb * mix(vec3(1.0), light, _Shade * (1.0 - v_normal.w));

    // Floors are seen edge-on from afar, and would be all rim.
    float towards = dot(normal, toEye);
    float level = normal.y * normal.y;
    float rim = smoothstep(0.52, 0.12, abs(towards)) * (1.0 - level * level) * _Rim;
    color += (u_rimColor.rgb * (0.6 + 0.4 * hue) * base.a - color * 0.5) * rim;
#ifdef HAS_Gloss
    float mirrored = 2.0 * facing * towards - dot(u_toLight.xyz, toEye);
    float glint = smoothstep(1.0 - _GlossSize, 1.0 - 0.55 * _GlossSize, mirrored);
    float sheen = Saturate(mirrored);
    color += u_lightColor.rgb * (0.8 * glint + 0.2 * sheen * sheen) * _Gloss * base.a;
#endif
    o_color = Fogged(vec4(color + _Emission * base.a, base.a), v_fog);
}
#endif
