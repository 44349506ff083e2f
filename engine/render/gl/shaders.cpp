/*
 * Puts together the GLSL text of a shader variant. The variant's choices become defines, then come
 * the declarations and fog functions that all shaders share, then the pieces picked for the
 * shader. The pieces hold both stages, split by VERTEX, which is defined when the program compiles
 * the text. Fog and lamps work on offsets from the camera, so the length of such a vector is the
 * distance from the eye.
 */
#include "engine/render/gl/shaders.h"

#include "engine/assets/model.h"

namespace tessera::detail {
namespace {

// FogAt makes the distance linear from 0 to 1 and bends it by a cubic without a constant term, so
// fog begins at 0 whatever the curve. SkyHeight is 0 at the horizon and below, about 0.87 at y =
// 0.5, and 1 near the zenith. In Fogged the small addend keeps the inverse root finite at a zero
// offset, and squared * nearness is then the length. The haze is multiplied by the colour's alpha
// because that colour already is; without it, clear pixels would gain fog.
constexpr std::string_view kCommon = R"(
uniform mat4 uViewProjection;
uniform vec3 uFogColor;
uniform vec3 uZenith;
uniform vec2 uFogRange;  // The distance's factor and offset.
uniform vec3 uFogCurve;  // The factors of x, x^2 and x^3.

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in float aSlot;
#else
out vec4 oColor;
#endif

float FogAt(float distance) {
    float x = clamp(distance * uFogRange.x + uFogRange.y, 0.0, 1.0);
    return x * (uFogCurve.x + x * (uFogCurve.y + x * uFogCurve.z));
}

// How far the sky has gone from the horizon's colour to the zenith's, in a direction with this y.
float SkyHeight(float y) {
    float low = clamp(1.03 - y * 1.05, 0.0, 1.0);
    return 1.0 - low * low * low;
}

// Thick fog takes the colour of the sky behind it, so that nothing is seen to vanish where drawing ends.
vec4 Fogged(vec4 color, vec3 offset) {
#if FOG
    float squared = dot(offset, offset) + 1e-6;
    float nearness = inversesqrt(squared);
    float fog = FogAt(squared * nearness);
    vec3 haze = mix(uFogColor, uZenith, SkyHeight(offset.y * nearness) * fog * fog);
    return vec4(mix(color.rgb, haze * color.a, fog), color.a);
#else
    return color;
#endif
}
)";

// Beams are summed per vertex and lamps per pixel. The beam loop runs through all BEAMS pairs, so
// an unused one must have a black colour. A lamp falls off as (1 - d^2 / range^2)^2: 0.5625 at
// half its range, 0 from the range on. A surface side-on to it still gets 0.3. The sum is then
// pressed down by its strongest channel, so 5 becomes 5 / (1 + 3) = 1.25 and nothing passes 1.67.
// CutOut divides alpha back out, which cannot divide by zero as low alpha was discarded before.
constexpr std::string_view kLighting = R"(
PASSED vec3 vOffset;
#if LAMPS > 0
flat PASSED vec3 vNormal;
#endif

#ifdef VERTEX
uniform vec3 uAmbient;
uniform vec4 uBeams[BEAMS * 2];  // Direction to the light; colour.

vec3 BeamLight(vec3 normal) {
    vec3 light = vec3(0.0);
    for (int i = 0; i < BEAMS * 2; i += 2) light += uBeams[i + 1].rgb * max(dot(normal, uBeams[i].xyz), 0.0);
    return light;
}

void Place(vec3 offset, vec3 normal) {
    vOffset = offset;
#if LAMPS > 0
    vNormal = normal;
#endif
    gl_Position = uViewProjection * vec4(offset, 1.0);
}
#else
#if LAMPS > 0
uniform vec4 uLamps[LAMPS * 3];  // Position and 1 / range^2; colour; the cone's axis and offset.
#endif

vec3 WithLamps(vec3 light) {
#if LAMPS > 0
    vec3 lamps = vec3(0.0);
    for (int i = 0; i < LAMPS * 3; i += 3) {
        vec3 toLamp = uLamps[i].xyz - vOffset;
        float squared = dot(toLamp, toLamp) + 1e-4;
        toLamp *= inversesqrt(squared);
        float fall = max(1.0 - squared * uLamps[i].w, 0.0);
#if SPOTS
        float cone = clamp(dot(toLamp, uLamps[i + 2].xyz) + uLamps[i + 2].w, 0.0, 1.0);
#else
        float cone = 1.0;
#endif
        float facing = clamp(dot(toLamp, vNormal) * 0.7 + 0.3, 0.0, 1.0);
        lamps += uLamps[i + 1].rgb * (fall * fall * cone * facing);
    }
    // However bright a flash is, the texture stays readable.
    light += lamps / (1.0 + 0.6 * max(lamps.r, max(lamps.g, lamps.b)));
#endif
    return light;
}

vec4 CutOut(vec4 texel) {
#if CUTOUT
    // Below a half, so that thin things do not melt away in the smaller copies of their texture.
    if (texel.a < 0.36) discard;
    return vec4(texel.rgb / texel.a, 1.0);
#else
    return texel;
#endif
}
#endif
)";

// Water's phase jumps from 1 back to 0 unseen because each shift over a full round is a whole
// number of periods: the texture moves by 4 and 8 or by -120, which stay whole after the factors
// in the waves, and the phase's own factors are 13, 7 and 17. Wave is a triangle of period 1, from
// 1 at 0 to -1 at 0.5. Another fractional speed would show a jump. The swell, at most 2, is whole
// up to distance 10 and gone at 60, and only above 1.45 does it glint.
constexpr std::string_view kBlocks = R"(
PASSED vec2 vUv;
flat PASSED float vLayer;
PASSED vec3 vLight;
uniform float uPhase;  // From 0 to 1, round and round.

#ifdef VERTEX
uniform mat4 uModel;

void main() {
    vec3 normal = normalize(mat3(uModel) * aNormal);
    vUv = aUv;
#ifdef WATER
    // Still water drifts, and upright water falls.
    vUv += uPhase * (abs(aNormal.y) > 0.5 ? vec2(4.0, 8.0) : vec2(0.0, -120.0));
#endif
    vLayer = aSlot;
    vLight = aColor.rgb * uAmbient + BeamLight(normal);
    Place((uModel * vec4(aPosition, 1.0)).xyz, normal);
}
#else
uniform mediump sampler2DArray uTexture;

// Negative: a little sharper than the driver would choose, which grazing ground needs.
vec4 Texel(vec2 uv) { return texture(uTexture, vec3(uv, vLayer), -0.4); }

#ifdef WATER
float Wave(float x) { return abs(fract(x) * 4.0 - 2.0) - 1.0; }

void main() {
    float distance = length(vOffset);
    vec2 pixel = floor(vUv * 16.0) / 16.0;
    float swell = Wave(pixel.x * 0.25 + pixel.y * 0.5 + uPhase * 13.0 + 0.3 * Wave(pixel.x * 0.5 - uPhase * 7.0))
                + Wave(pixel.y * 0.75 - pixel.x * 0.25 - uPhase * 17.0 + 0.3 * Wave(pixel.y * 0.25 + pixel.x));
    swell *= clamp(1.2 - distance * 0.02, 0.0, 1.0);
    vec4 texel = Texel(vUv);
    vec3 light = WithLamps(vLight);
    vec4 color = vec4(texel.rgb * light, texel.a);

    // Seen at a slant it mirrors the sky, and the crests glint.
    float slant = 1.0 - abs(vOffset.y) / distance;
    float mirror = slant * slant * slant * (0.42 + 0.09 * swell) + 0.22 * step(1.45, swell);
    oColor = Fogged(mix(color, vec4(uFogColor * light, 1.0), mirror), vOffset);
}
#else
void main() {
    vec4 texel = CutOut(Texel(vUv));
    oColor = Fogged(vec4(texel.rgb * WithLamps(vLight), texel.a), vOffset);
}
#endif
#endif
)";

// Each part's rows are loaded as the columns of a mat3x4, so the vector stands on the left of the
// product; slot 2 reads rows 6, 7 and 8. A normal has w = 0, which leaves out the translation, and
// the tiny addend keeps a zero normal from dividing by zero. FaceShade gives 1.12 to a top face
// under an overhead sun and about 0.55 to an underside. A coverage of (1, 0) keeps alpha, and (0,
// 1) makes it full. With PURE, a red tint on an opaque black texel gives 0.6 red, where
// multiplying gives black.
constexpr std::string_view kSolid = R"(
centroid PASSED vec2 vUv;  // Smooth edges must not read past their patch of the skin.
PASSED vec3 vLight;

#ifdef VERTEX
uniform vec4 uParts[PARTS * 3];  // The rows of each part's matrix.
uniform vec3 uToSun;
uniform vec2 uTiling;
uniform float uUnlit;
uniform float uLeastLight;

float FaceShade(vec3 normal) {
    float side = dot(normal * normal, vec3(0.8, normal.y > 0.0 ? 1.0 : 0.66, 0.9));
    return side * (0.84 + 0.28 * max(dot(normal, uToSun), 0.0));
}

void main() {
    int row = int(aSlot) * 3;
    mat3x4 part = mat3x4(uParts[row], uParts[row + 1], uParts[row + 2]);
    vec3 normal = vec4(aNormal, 0.0) * part;
    normal *= inversesqrt(dot(normal, normal) + 1e-12);
    vec3 light = max(uAmbient, uLeastLight) * FaceShade(normal) + BeamLight(normal);
    vUv = aUv * uTiling;
    vLight = mix(light, vec3(1.0), max(uUnlit, aColor.a));
    Place(vec4(aPosition, 1.0) * part, normal);
}
#else
uniform sampler2D uTexture;
uniform vec4 uTint;
uniform float uPurity;   // 1 when the tint is a pure hue.
uniform vec2 uCoverage;  // The factor and offset of alpha.

void main() {
    vec4 texel = CutOut(texture(uTexture, vUv, -0.5));
    vec3 color = texel.rgb * uTint.rgb * WithLamps(vLight);
#if PURE
    // Multiplying would leave little of a pure hue on a dark texture, and nothing of the texture's detail.
    vec3 flashed = mix(texel.rgb, texel.aaa, 0.6) * uTint.rgb + texel.rgb * (texel.aaa - texel.rgb) * uTint.a;
    color = mix(color, flashed * vLight, uPurity);
#endif
    oColor = Fogged(vec4(color, texel.a * uTint.a * uCoverage.x + uCoverage.y), vOffset);
}
#endif
)";

// Fog is worked out at the corners only and mixed in per pixel, towards the horizon's colour
// alone. That colour is scaled by alpha, so a clear pixel gains none. SCREEN leaves the fog out
// altogether.
constexpr std::string_view kFlat = R"(
PASSED vec2 vUv;
PASSED vec4 vColor;
#ifndef SCREEN
PASSED float vFog;
#endif

#ifdef VERTEX
void main() {
    vUv = aUv;
    vColor = aColor;
#ifndef SCREEN
    vFog = FogAt(length(aPosition));
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
#else
#if TEXTURED
uniform sampler2D uTexture;
#endif

void main() {
#if TEXTURED
    oColor = texture(uTexture, vUv) * vColor;
#else
    oColor = vColor;
#endif
#ifndef SCREEN
    oColor.rgb = mix(oColor.rgb, uFogColor * oColor.a, vFog);
#endif
}
#endif
)";

// With z and w both 1 the sky lies on the far plane, so over a cleared depth it needs a test that
// lets equal depth pass. Star maps the direction onto a cube with coordinates from 50 to 351,
// which stay positive for the unsigned cells. The 0.001 pulls the face's own coordinate off the
// cell border, where rounding would make the hash flicker. Only hashes whose upper half is below
// 600 of 65536 light up, about one cell in 109. Stars fade out from y = 0.2 down to the horizon.
constexpr std::string_view kSky = R"(
PASSED vec3 vOffset;

#ifdef VERTEX
uniform mat4 uToDirection;

void main() {
    vOffset = (uToDirection * vec4(aPosition.xy, 1.0, 0.0)).xyz;
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
}
#else
uniform float uStars;

// The sky is the inside of a cube, and a few of its small squares are lit.
float Star(vec3 direction) {
    vec3 size = abs(direction);
    vec3 onCube = direction / max(size.x, max(size.y, size.z)) * 150.5 + 200.5;
    highp uvec3 cell = uvec3(onCube + 0.001 * -sign(direction));
    highp uint hash = (cell.x * 73856093u ^ cell.y * 19349663u ^ cell.z * 83492791u) * 2654435761u;
    hash = (hash ^ hash >> 15) * 2246822519u;
    vec3 inCell = abs(fract(onCube) - 0.5) * step(size, vec3(max(size.x, max(size.y, size.z)) - 1e-6));
    float shape = clamp((0.36 - max(inCell.x, max(inCell.y, inCell.z))) * 5.0, 0.0, 1.0);
    float brightness = max(1.0 - float(hash >> 16) / 600.0, 0.0);
    return shape * brightness * clamp(direction.y * 5.0, 0.0, 1.0);
}

void main() {
    vec3 direction = normalize(vOffset);
    vec3 color = mix(uFogColor, uZenith, SkyHeight(direction.y));
#ifdef STARS
    color = mix(color, vec3(0.9, 0.93, 1.0), Star(direction) * uStars);
#endif
    oColor = vec4(color, 1.0);
}
#endif
)";

// Clouds are drawn opaque and fade by taking the sky's colour, so they need no sorting. Only the
// horizontal distance counts: one that ends at 200 has a nearness of 0.75 at 100.
constexpr std::string_view kClouds = R"(
PASSED vec3 vColor;

#ifdef VERTEX
uniform vec3 uOrigin;
uniform vec3 uCloudColor;
uniform vec2 uCloudFade;  // The opacity, and 1 / the squared distance at which it is gone.

void main() {
    vec3 offset = uOrigin + aPosition;
    float nearness = max(1.0 - dot(offset.xz, offset.xz) * uCloudFade.y, 0.0);
    vec3 sky = mix(uFogColor, uZenith, SkyHeight(normalize(offset).y));
    vColor = mix(sky, aColor.rgb * uCloudColor, nearness * uCloudFade.x);
    gl_Position = uViewProjection * vec4(offset, 1.0);
}
#else
void main() { oColor = vec4(vColor, 1.0); }
#endif
)";

// The lighting goes first because GLSL wants functions declared before they are called.
std::string Body(Shader shader) {
    const auto join = [](std::string_view define, std::string_view first, std::string_view second = "") {
        return fmt::format("#define {}\n{}{}", define, first, second);
    };
    // The pieces test only WATER, SCREEN and STARS among these defines; they tell apart the
    // shaders that share a text.
    switch (shader) {
        case Shader::Blocks: return join("BLOCKS", kLighting, kBlocks);
        case Shader::Water: return join("WATER", kLighting, kBlocks);
        case Shader::Solid: return join("SOLID", kLighting, kSolid);
        case Shader::Flat: return join("FLAT", kFlat);
        case Shader::Screen: return join("SCREEN", kFlat);
        case Shader::Sky: return join("SKY", kSky);
        case Shader::StarrySky: return join("STARS", kSky);
        case Shader::Clouds: return join("CLOUDS", kClouds);
    }
    // Reached only by a value outside the enum.
    return {};
}

}  // namespace

std::string SourceOf(ShaderVariant variant) {
    // The format {:d} prints a bool as 0 or 1, which #if can test. A count of 0 lamps removes
    // their array, as GLSL has no empty arrays.
    const std::string defines =
        fmt::format("#define BEAMS {}\n#define PARTS {}\n#define LAMPS {}\n#define CUTOUT {:d}\n", kMaxBeams,
                    Model::kMostParts, variant.lamps, variant.cutout) +
        fmt::format("#define SPOTS {:d}\n#define FOG {:d}\n#define PURE {:d}\n#define TEXTURED {:d}\n", variant.spots,
                    variant.fogged, variant.pure, variant.textured);
    // The defines must precede the common part, which already tests FOG.
    return defines + std::string(kCommon) + Body(variant.shader);
}

}  // namespace tessera::detail
