VARYING vec3 v_ray;
VARYING vec2 v_fromSun;  // on the screen, which keeps the sun round, and in its radii

#ifdef VERTEX
uniform vec3 _SunDirection;
uniform float _SunSize;

void main() {
    gl_Position = vec4(a_position, 1.0);
    v_ray = u_forward.xyz + u_right.xyz * a_position.x + u_up.xyz * a_position.y;

    vec3 sun = _SunDirection / max(dot(_SunDirection, u_forward.xyz), 0.001);
    vec3 offset = (v_ray - sun) / radians(0.5 * max(_SunSize, 0.01));
    v_fromSun = vec2(dot(offset, normalize(u_right.xyz)), dot(offset, normalize(u_up.xyz)));
}
#endif

#ifdef FRAGMENT
uniform vec4 _SunColor, _SunGlow;
uniform float _SunSize, _Crescent, _Stars;

vec3 Hash(vec2 cell) {
    vec3 p = fract(cell.xyx * vec3(0.1031, 0.1030, 0.0973));
    p += dot(p, p.yxz + 33.33);
    return fract((p.xxy + p.yzz) * p.zyx);
}

float Starlight(vec3 ray) {
    vec2 place = ray.xz / (1.0 + abs(ray.y)) * 30.0;
    vec3 star = Hash(floor(place) + 100.0);
    float size = 0.05 + 0.07 * star.x * star.y;
    float twinkle = 0.55 + 0.9 * abs(fract(u_screen.z * 0.3 + star.x * 9.0) - 0.5);
    float spot = Saturate(2.0 - 2.0 * length(fract(place) - 0.15 - 0.7 * star.xy) / size);
    return spot * twinkle * step(star.z, _Stars) * Saturate((ray.y - u_skyHorizon.w) * 5.0 - 0.2);
}

void main() {
    vec3 ray = normalize(v_ray);
    vec3 color = SkyGradient(ray.y);
    float stars = 0.0;
#ifdef HAS_Stars
    stars = Starlight(ray);
#endif
#ifdef HAS_SunSize
    float away = length(v_fromSun);
    float edge = _SunSize * 5.0;
    float disc = Saturate((1.0 - away) * edge);
#ifdef HAS_Crescent
    disc *= Saturate((length(v_fromSun - vec2(-0.8, 0.5) * (1.0 - 0.7 * _Crescent)) - 0.9) * edge);
#endif
    // It sinks into the haze, or the ground would cut it off with a hard line.
    float risen = Saturate((ray.y - u_skyHorizon.w) * 24.0);
    color = mix(color, _SunGlow.rgb, _SunGlow.a * risen / (1.0 + 0.22 * away * away));
    color = mix(color, _SunColor.rgb, _SunColor.a * risen * disc);
    stars *= step(1.2, away);
#endif
    o_color = vec4(color + stars, 1.0);
}
#endif
