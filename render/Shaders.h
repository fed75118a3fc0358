#pragma once

// GLSL ES 1.00, so the same shaders run on OpenGL ES 2 and WebGL 1.
namespace render::shaders {

// Flat-shaded world: sun and ambient light, faded into the sky with distance. Every face has one
// normal, so the light is worked out per corner and only the fog per pixel.
inline constexpr const char* kWorldVertex = R"(
attribute vec3 aPosition;
attribute vec3 aNormal;
attribute vec3 aColour;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uTint;
uniform vec3 uTowardsSun;
uniform float uSunIntensity;
uniform float uAmbient;
varying vec3 vLit;
varying vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vec3 normal = normalize(mat3(uModel[0].xyz, uModel[1].xyz, uModel[2].xyz) * aNormal);
    float sun = max(dot(normal, uTowardsSun), 0.0) * uSunIntensity;
    vLit = aColour * uTint * (uAmbient + 0.8 * sun);
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kWorldFragment = R"(
precision mediump float;
uniform vec3 uSky;
uniform vec3 uEye;
uniform vec2 uFog;
uniform float uAlpha;
varying vec3 vLit;
varying vec3 vWorld;
void main() {
    float fog = clamp((distance(vWorld, uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    gl_FragColor = vec4(mix(vLit, uSky, fog), uAlpha);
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

}  // namespace render::shaders
