VARYING vec4 v_color;
VARYING vec4 v_fog;
#ifndef VERTEX_LIGHT
VARYING vec4 v_normal;  // w: glow
VARYING vec3 v_toEye;
#endif
#ifdef HAS_MainTex
VARYING vec2 v_uv;
#endif

uniform float _Softness, _Shade, _Rim, _Gloss, _GlossSize;
uniform vec3 _Emission;

// A colour in the light, the shade, the rim and the gloss, seen along `toEye`.
vec3 Shaded(vec4 base, vec3 normal, vec3 toEye, float glow) {
    float facing = dot(normal, u_toLight.xyz);
    float lit = smoothstep(0.18 - _Softness, 0.18 + _Softness, facing);

    // A strong colour deepens in the shade, where the cool light alone would turn a warm one grey.
    vec3 hue = base.rgb / max(max(base.r, base.g), max(base.b, 0.01));
    float strength = min(2.0 - 2.0 * min(min(hue.r, hue.g), hue.b), 1.0);
    vec3 shadow = mix(u_shadowColor.rgb, dot(u_shadowColor.rgb, vec3(0.38)) * (0.5 + 0.5 * hue), 0.6 * strength);

    // Both sides keep a gentle slope, so that forms read within the light and within the shade.
    vec3 light = mix(shadow * (1.0 + 0.1 * normal.y), u_lightColor.rgb * (0.9 + 0.13 * facing), lit);
    vec3 color = base.rgb * mix(vec3(1.0), light, _Shade * (1.0 - glow));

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
    return color + _Emission * base.a;
}

#ifdef VERTEX
uniform float _Glow;

void main() {
    vec3 world = WorldPosition();
    gl_Position = u_viewProjection * vec4(world, 1.0);
    vec3 normal = WorldNormal();
    float glow = max(a_glow, _Glow);
    vec3 toEye = mix(-u_forward.xyz, normalize(u_eye.xyz - world), u_eye.w);
    v_fog = Fog(world);
#ifdef VERTEX_LIGHT
    vec4 base = clamp(BaseColor(), 0.0, 1.0);
    v_color = vec4(Shaded(base, normal, toEye, glow), base.a);
#else
    v_color = BaseColor();
    v_normal = vec4(normal, glow);
    v_toEye = toEye;
#ifdef LONG
    v_toEye = u_eye.xyz - world;
#endif
#endif
#ifdef HAS_MainTex
    v_uv = MainUv();
#endif
}
#endif

#ifdef FRAGMENT
uniform float _Cutoff;

void main() {
#ifdef VERTEX_LIGHT
    vec4 base = v_color;
#else
    vec4 base = clamp(v_color, 0.0, 1.0);
#endif
#ifdef HAS_MainTex
    base *= texture(_MainTex, v_uv);
#endif
#ifdef HAS_Cutoff
    if (base.a < _Cutoff) discard;
#endif
#ifdef VERTEX_LIGHT
    o_color = Fogged(base, v_fog);
#else
#ifdef LONG
    vec3 toEye = normalize(v_toEye);
#else
    vec3 toEye = v_toEye;
#endif
    o_color = Fogged(vec4(Shaded(base, normalize(v_normal.xyz), toEye, v_normal.w), base.a), v_fog);
#endif
}
#endif
