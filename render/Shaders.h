#pragma once

// GLSL ES 1.00, so the same shaders run on OpenGL ES 2 and WebGL 1.
namespace render::shaders {

// Flat-shaded world: the sun's (or the moon's) light, the light from all round and the campfire's
// glow, worked out per corner as every face has one normal. The fade into the sky goes with the
// distance from the eye, also worked out per corner and only clamped per pixel: the faces are
// small beside their distance, and the pixels are most of a frame's cost. Glowing shapes (flames)
// shine in their own colour.
inline constexpr const char* kWorldVertex = R"(
attribute vec3 aPosition;
attribute vec3 aNormal;
attribute vec3 aColour;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uTint;
uniform vec3 uTowardsLight;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform float uGlow;
uniform vec4 uFire;
uniform vec3 uEye;
uniform vec2 uFog;
varying vec3 vLit;
varying float vFog;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(mat3(uModel[0].xyz, uModel[1].xyz, uModel[2].xyz) * aNormal);
    // The light wraps a little round the edges, and the sky's light falls more on faces that
    // look up, so the far side of a thing is darker but still reads.
    float facing = clamp(dot(normal, uTowardsLight) * 0.6 + 0.4, 0.0, 1.0);
    vec3 around = uAmbient * (0.85 + 0.15 * normal.y);
    vec3 toFire = uFire.xyz - world.xyz;
    float near = max(1.0 - length(toFire) / 10.0, 0.0);
    float firelit = uFire.w * near * near * (0.35 + 0.65 * max(dot(normal, normalize(toFire)), 0.0));
    vec3 colour = aColour * uTint;
    vec3 lit = colour * (around + uLight * facing + vec3(1.4, 0.84, 0.42) * firelit);
    vLit = mix(lit, colour, uGlow);
    vFog = (distance(world.xyz, uEye) - uFog.x) / (uFog.y - uFog.x);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kWorldFragment = R"(
precision mediump float;
uniform vec3 uSky;
varying vec3 vLit;
varying float vFog;
void main() {
    gl_FragColor = vec4(mix(vLit, uSky, clamp(vFog, 0.0, 1.0)), 1.0);
}
)";

// The sea: a grid whose corners know the depth of the water under them. Waves roll over it, the
// colour deepens from the turquoise of the shallows, and foam runs up the beach where the water
// is shallowest, all moving with time.
inline constexpr const char* kSeaVertex = R"(
attribute vec2 aPosition;
attribute float aDepth;
uniform mat4 uViewProjection;
uniform float uLevel;
uniform float uTime;
varying vec3 vWorld;
varying float vDepth;
// The slow swells that bend the ripples and the foam's lines, worked out per corner.
varying vec2 vBend;
void main() {
    vBend = vec2(sin(aPosition.y * 0.6 + uTime * 0.8) * 2.0, sin(aPosition.x * 0.35) * 1.5);
    float calm = clamp(aDepth * 1.5, 0.0, 1.0) * (1.0 - step(2.9, aDepth));
    float wave = 0.07 * sin(aPosition.x * 0.31 + uTime * 1.3) +
                 0.05 * sin(aPosition.y * 0.43 - uTime * 1.1);
    vWorld = vec3(aPosition.x, uLevel + wave * calm, aPosition.y);
    vDepth = aDepth;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// The foam's time is a uniform of its own: the two stages may differ in precision.
inline constexpr const char* kSeaFragment = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform vec3 uSky;
uniform vec3 uEye;
uniform vec2 uFog;
uniform vec3 uLight;
uniform vec3 uAmbient;
uniform float uFoamTime;
varying vec3 vWorld;
varying float vDepth;
varying vec2 vBend;
void main() {
    vec3 shallow = vec3(0.25, 0.72, 0.66);
    vec3 deep = vec3(0.12, 0.36, 0.50);
    float depth = clamp(vDepth / 1.6, 0.0, 1.0);
    vec3 colour = mix(shallow, deep, depth);
    float ripple = sin(vWorld.x * 0.9 + uFoamTime * 1.7 + vBend.x) *
                   sin(vWorld.z * 0.7 - uFoamTime * 1.2);
    colour += vec3(0.05, 0.06, 0.06) * ripple;
    float shore = 1.0 - clamp(vDepth / 0.45, 0.0, 1.0);
    float foam = 0.0;
    if (shore > 0.0) {
        float band = 0.5 + 0.5 * sin(vDepth * 28.0 - uFoamTime * 2.6 + vBend.y);
        foam = clamp(shore * shore * (0.35 + 0.65 * band) * 1.6, 0.0, 1.0);
        colour = mix(colour, vec3(0.96, 0.97, 0.95), foam);
    }
    vec3 lit = colour * (uAmbient + uLight * 0.95);
    float fog = clamp((distance(vWorld, uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    float alpha = mix(0.72, 0.95, depth) + foam * 0.2;
    gl_FragColor = vec4(mix(lit, uSky, fog), min(alpha, 1.0));
}
)";

// Canvases: pictures, plain colours (a white texel) and text (white with coverage as alpha).
inline constexpr const char* kUiVertex = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColour;
uniform mat4 uProjection;
varying vec2 vUv;
varying vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

inline constexpr const char* kUiFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColour;
void main() {
    gl_FragColor = texture2D(uTexture, vUv) * vColour;
}
)";

// A picture copied over the viewport as it stands (the world drawn at a lower resolution): a bare
// texture read, no colour and no blending, which software drivers run as a plain blit.
inline constexpr const char* kCopyVertex = R"(
attribute vec2 aPosition;
varying vec2 vUv;
void main() {
    vUv = aPosition * 0.5 + 0.5;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";

inline constexpr const char* kCopyFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
varying vec2 vUv;
void main() {
    gl_FragColor = texture2D(uTexture, vUv);
}
)";

}  // namespace render::shaders
