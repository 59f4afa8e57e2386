#pragma once
// The renderer's GLSL 3.30 programs.
namespace Engine::Detail::Shaders {

// Meshes, lit or unlit, one instance per model matrix.
inline constexpr const char* StandardVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 aModel;
layout(location = 7) in mat3 aNormalMatrix; // inverse transpose of the model's 3 x 3 part
uniform mat4 uViewProjection;
uniform mat4 uView;
out vec3 vNormal;
out vec2 vUv;
out float vDepth;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vNormal = aNormalMatrix * aNormal;
    vUv = aUv;
    vDepth = (uView * world).z;
}
)";

inline constexpr const char* StandardFragment = R"(
in vec3 vNormal;
in vec2 vUv;
in float vDepth;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform sampler2D uMainTex;
uniform vec4 uMainTexST; // scale xy, offset zw
uniform vec3 uLightDirection; // where the light travels
uniform vec3 uLightColor;     // colour times intensity
uniform vec3 uAmbient;
uniform int uFogMode;         // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform vec3 uFogParams;      // start, end, density
out vec4 oColor;
float FogFactor(float d) {
    if (uFogMode == 1) return clamp((uFogParams.y - d) / max(uFogParams.y - uFogParams.x, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) return exp(-uFogParams.z * d);
    if (uFogMode == 3) { float e = uFogParams.z * d; return exp(-e * e); }
    return 1.0;
}
void main() {
    vec4 base = uColor * texture(uMainTex, vUv * uMainTexST.xy + uMainTexST.zw);
    vec3 rgb = base.rgb;
#ifdef LIT
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    rgb = base.rgb * (uAmbient + uLightColor * diffuse);
#endif
    rgb += uEmission;
    oColor = vec4(mix(uFogColor, rgb, FogFactor(max(vDepth, 0.0))), base.a);
}
)";

// A soft dark disc: full strength in the middle of the quad, fading out towards its rim.
inline constexpr const char* ShadowFragment = R"(
in vec2 vUv;
uniform vec4 uColor;
out vec4 oColor;
void main() {
    float r = length(vUv * 2.0 - 1.0);
    oColor = vec4(uColor.rgb, uColor.a * (1.0 - smoothstep(0.55, 1.0, r)));
}
)";

// Vertex-coloured, textured triangles: the interface, particles and trails. Each vertex names the
// slot of its batch's material colour and desaturation (the material's "_Desaturate", 0 to 1:
// how far the colour goes to its grey), and the box its texture coordinates are clamped to
// (where its texture lies in an atlas).
inline constexpr int ColoredSlots = 16;
inline constexpr const char* ColoredVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aClamp; // min xy, max zw
layout(location = 4) in int aSlot;
uniform mat4 uViewProjection;
uniform vec4 uSlotColors[16];
uniform float uSlotDesaturate[16];
out vec4 vColor;
out vec2 vUv;
flat out vec4 vClamp;
flat out float vDesaturate;
void main() {
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
    vColor = aColor * uSlotColors[aSlot];
    vUv = aUv;
    vClamp = aClamp;
    vDesaturate = uSlotDesaturate[aSlot];
}
)";

inline constexpr const char* ColoredFragment = R"(
in vec4 vColor;
in vec2 vUv;
flat in vec4 vClamp;
flat in float vDesaturate;
uniform sampler2D uMainTex;
out vec4 oColor;
void main() {
    vec4 c = vColor * texture(uMainTex, clamp(vUv, vClamp.xy, vClamp.zw));
    float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
    oColor = vec4(mix(c.rgb, vec3(grey), vDesaturate), c.a);
}
)";

// A triangle over the whole target; the sky reads the view direction of each pixel.
inline constexpr const char* FullScreenVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0); // on the far plane
}
)";

inline constexpr const char* SkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform int uOrthographic;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uBottom;
out vec4 oColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 dir = uOrthographic == 1 ? uCameraForward : normalize(far.xyz / far.w - uCameraPosition);
    float y = dir.y;
    vec3 c = y >= 0.0 ? mix(uHorizon, uTop, pow(y, 0.5)) : mix(uHorizon, uBottom, pow(-y, 0.5));
    oColor = vec4(c, 1.0);
}
)";

inline constexpr const char* BlitFragment = R"(
in vec2 vNdc;
uniform sampler2D uSource;
out vec4 oColor;
void main() { oColor = texture(uSource, vNdc * 0.5 + 0.5); }
)";

} // namespace Engine::Detail::Shaders
