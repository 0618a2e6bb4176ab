VARYING vec4 v_color;
VARYING vec4 v_fog;
VARYING vec4 v_place;  // xy: in the pattern; z: across, from -1 to 1; w: depth

#ifdef VERTEX
uniform vec2 _Flow, _WaveSize;

void main() {
    vec3 world = WorldPosition();
    gl_Position = u_viewProjection * vec4(world, 1.0);
    v_color = BaseColor();
    v_fog = Fog(world);
    v_place = vec4((world.xz - _Flow * u_screen.z) / _WaveSize, a_uv.x * 2.0 - 1.0, dot(world - u_eye.xyz, u_forward.xyz));
}
#endif

#ifdef FRAGMENT
uniform vec4 _Deep, _Shallow, _Highlight, _FoamColor;
uniform float _Foam, _Reach;

void main() {
    float time = u_screen.z;
    vec2 place = v_place.xy;
    vec2 swell = Wave(place.yx * vec2(0.37, 0.43) + time * vec2(0.11, -0.13));
    vec2 chop = Wave(place.yx * vec2(0.83, 0.71) + swell.yx * 0.2 + time * vec2(-0.23, 0.19));
    vec2 cells = Wave(place + swell * 0.24 + chop * 0.13);
    float height = cells.x * cells.y + 0.35 * (swell.x + chop.y);

    // Far away the pattern would only flicker.
    float near = Saturate(1.0 - v_place.w / _Reach);
    float across = abs(v_place.z);
    float shallows = 0.35 + 0.16 * (swell.x * swell.y + smoothstep(-0.1, 0.1, height) - 0.5) * near;
#ifdef HAS_Foam
    shallows += 0.55 * across * across - 0.15;
#endif
    vec3 color = mix(_Deep.rgb, _Shallow.rgb, shallows);
    float blur = 0.05 + 1.5 * fwidth(height);
    float thickness = max(0.16 * swell.y * chop.x + 0.01, 0.0);
    float ripple = min(Saturate((thickness - abs(height - 0.1)) / blur + 0.5), 2.0 * thickness / blur);
    float glint = Saturate((height - 1.4) / blur);
    color = mix(color, _Highlight.rgb, max(0.7 * ripple, glint) * _Highlight.a * near);
#ifdef HAS_Foam
    float edge = (across - 1.0) / _Foam + 1.0 + (0.2 * cells.y + 0.12 * chop.x) * near;
    float foam = 0.7 * smoothstep(0.0, 0.1, edge) + 0.3 * smoothstep(-0.7, -0.6, edge);
    color = mix(color, _FoamColor.rgb, foam * _FoamColor.a);
#endif
    o_color = Fogged(v_color * vec4(color, 1.0), v_fog);
}
#endif
