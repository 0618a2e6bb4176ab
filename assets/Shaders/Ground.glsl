// Level ground with a pattern that lies in the world: wavy bands, or with the keyword GRID, squares.
VARYING vec4 v_fog;
VARYING vec3 v_place;  // xy: in the pattern; z: depth

#ifdef VERTEX
uniform vec2 _CellSize, _Flow;

void main() {
    vec3 world = WorldPosition();
    gl_Position = u_viewProjection * vec4(world, 1.0);
    v_fog = Fog(world);
    v_place = vec3((world.xz - _Flow * u_screen.z) / _CellSize, dot(world - u_eye.xyz, u_forward.xyz));
}
#endif

#ifdef FRAGMENT
uniform vec4 _Low, _High, _Line;
uniform float _LineWidth, _Reach;

// How much of this pixel the lines at whole numbers cover.
float Lines(float x) {
    float blur = fwidth(x) + 1e-4;
    return min(Saturate((0.5 * _LineWidth - abs(fract(x + 0.5) - 0.5)) / blur + 0.5), _LineWidth / blur);
}

void main() {
    vec2 place = v_place.xy;
#ifdef GRID
    vec2 inCell = abs(fract(place) * 2.0 - 1.0);
    float height = max(inCell.x, inCell.y);
    height *= height * height;
    float line = max(Lines(place.x), Lines(place.y));
#else
    vec2 sway = Wave(place.xx * vec2(1.0, 0.37) + place.yy * vec2(0.13, -0.09));
    float band = place.y + 0.3 * sway.x + 0.7 * sway.y;
    float height = fract(band);
    float line = Lines(band);
#endif
    float near = Saturate(1.0 - v_place.z / _Reach);
    vec3 color = mix(_Low.rgb, _High.rgb, 0.5 + (height - 0.5) * near);
    o_color = Fogged(vec4(mix(color, _Line.rgb, line * _Line.a * near), 1.0), v_fog);
}
#endif
