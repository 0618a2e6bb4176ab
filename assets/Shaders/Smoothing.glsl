// Softens the steps along the edges of a picture drawn with one sample to a pixel. A pixel that stands out from its
// neighbours on an edge is mixed with the neighbour across that edge, by as much as it stands out: along a slanting
// edge, that turns each step into a ramp. Single texel reads keep it cheap on a software renderer.
#ifdef VERTEX
void main() {
    gl_Position = vec4(a_position.xy, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

// The border's pixels repeat beyond it: what lies outside the picture is undefined, and would darken its edges.
vec3 Pixel(ivec2 at) { return texelFetch(_MainTex, clamp(at, ivec2(0), textureSize(_MainTex, 0) - 1), 0).rgb; }

void main() {
    ivec2 at = ivec2(gl_FragCoord.xy);
    vec3 middle = Pixel(at);
    vec3 up = Pixel(at + ivec2(0, 1));
    vec3 down = Pixel(at - ivec2(0, 1));
    vec3 left = Pixel(at - ivec2(1, 0));
    vec3 right = Pixel(at + ivec2(1, 0));
    float m = Brightness(middle), n = Brightness(up), s = Brightness(down), w = Brightness(left), e = Brightness(right);
    float nw = Brightness(Pixel(at + ivec2(-1, 1)));
    float ne = Brightness(Pixel(at + ivec2(1, 1)));
    float sw = Brightness(Pixel(at + ivec2(-1, -1)));
    float se = Brightness(Pixel(at + ivec2(1, -1)));

    float low = min(m, min(min(n, s), min(w, e)));
    float high = max(m, max(max(n, s), max(w, e)));
    float contrast = high - low;

    // How far the pixel stands out from the mean around it.
    float around = (2.0 * (n + s + w + e) + nw + ne + sw + se) / 12.0;
    float standing = Saturate(abs(around - m) / max(contrast, 1e-4));
    float amount = smoothstep(0.0, 1.0, standing);
    amount *= amount * 0.75 * step(max(0.05, 0.12 * high), contrast);

    // The edge runs the way in which the brightness changes least.
    float across = abs(n + s - 2.0 * m) * 2.0 + abs(ne + se - 2.0 * e) + abs(nw + sw - 2.0 * w);
    float along = abs(w + e - 2.0 * m) * 2.0 + abs(nw + ne - 2.0 * n) + abs(sw + se - 2.0 * s);
    bool level = across >= along;
    vec3 before = level ? down : left, after = level ? up : right;
    float toBefore = abs((level ? s : w) - m), toAfter = abs((level ? n : e) - m);
    o_color = vec4(mix(middle, toAfter >= toBefore ? after : before, amount), 1.0);
}
#endif
