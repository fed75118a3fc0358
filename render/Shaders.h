#pragma once

// GLSL ES 1.00, so the same shaders run on OpenGL ES 2 and WebGL 1.
namespace render::shaders {

// Flat-shaded world: sun and ambient light, faded into the sky with distance.
inline constexpr const char* kWorldVertex = R"(
attribute vec3 aPosition;
attribute vec3 aNormal;
attribute vec3 aColour;
uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform vec3 uTint;
varying vec3 vColour;
varying vec3 vNormal;
varying vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(uModel[0].xyz, uModel[1].xyz, uModel[2].xyz) * aNormal;
    vColour = aColour * uTint;
    gl_Position = uViewProjection * world;
}
)";

inline constexpr const char* kWorldFragment = R"(
precision mediump float;
uniform vec3 uTowardsSun;
uniform float uSunIntensity;
uniform float uAmbient;
uniform vec3 uSky;
uniform vec3 uEye;
uniform vec2 uFog;
uniform float uAlpha;
varying vec3 vColour;
varying vec3 vNormal;
varying vec3 vWorld;
void main() {
    float sun = max(dot(normalize(vNormal), uTowardsSun), 0.0) * uSunIntensity;
    vec3 lit = vColour * (uAmbient + 0.8 * sun);
    float fog = clamp((distance(vWorld, uEye) - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0);
    gl_FragColor = vec4(mix(lit, uSky, fog), uAlpha);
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
