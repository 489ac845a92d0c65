// One shader serves every surface; each feature is a macro that is 0 or 1.
#pragma once

namespace fb::gl {

// Goes ahead of both stages, straight after the defines. The View block names no binding, so it
// sits at point 0, where SetView binds its buffer, and its members must keep the order of
// ViewBlock. `haze` holds two ramps: a fog range of 10 to 50 gives scale 0.025 and offset -0.25,
// so a depth of 30 comes out as 0.5, half fogged. SetUniforms sets `tint` and `surface` for each
// draw.
inline constexpr const char* kSharedSource = R"(
precision highp float;
layout(std140) uniform View {
  mat4 viewProjection;
  vec4 eye;      // w: seconds
  vec4 toSun;    // w: where the brightest band begins
  vec4 sun;      // w: strength of cloud shadows
  vec4 shade;    // w: strength of the vignette
  vec4 sky;      // w: metres to a pixel of outline, a metre from the eye
  vec4 haze;     // scale and offset of fog by depth, and of mist by height
  vec4 screen;   // 2 / size in pixels
  vec4 glowPlace[6];  // w: 1 / range
  vec4 glowColor[6];
};
uniform vec4 tint;
uniform vec4 surface;  // outline, rim, sway, dissolved
)";

// Bones arrive as rows, so the vector stands left of the matrix; w is 0 for directions, which
// leaves out translation. Sway is scaled by height in the mesh, clamped to 0..6, so points at or
// below 0 stay put. The outline widens with distance to hold its width on screen, down to a floor
// of 0.005 close up. The tiny addition before normalize avoids a zero vector. Corners with alpha 0
// are moved outside the clip volume in the outline pass. A lit vertex keeps its alpha free of the
// tint, because Lit reads it as the strength of light.
inline constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec4 joints;
layout(location = 5) in vec4 weights;
layout(location = 6) in vec3 hull;
uniform mat4 model;
uniform mat3 normalMatrix;
uniform vec4 bones[96];  // three rows each
out vec4 vColor;
out vec2 vUv;
out vec3 vWorld;
out vec2 vLight;  // facing the sun, turned from the eye
out vec2 vHaze;
out vec2 vGrain;

vec4 SkinRow(int row) {
  ivec4 at = ivec4(joints) * 3 + row;
  return bones[at.x] * weights.x + bones[at.y] * weights.y + bones[at.z] * weights.z + bones[at.w] * weights.w;
}

void main() {
  vec3 place = position;
  vec3 facing = OUTLINE == 1 ? hull : normal;
#if SKINNED
  mat3x4 skin = mat3x4(SkinRow(0), SkinRow(1), SkinRow(2));
  place = vec4(place, 1.0) * skin;
  facing = vec4(facing, 0.0) * skin;
#endif
  vec3 world = (model * vec4(place, 1.0)).xyz;
  facing = normalize(normalMatrix * facing + 1e-6);
  vGrain = vec2(world.x + world.y * 0.6, world.z + world.y * 0.8) / 22.0;
#if SWAY
  float gust = eye.w * 1.4 + world.x * 0.45 + world.z * 0.3;
  world.xz += vec2(sin(gust), 0.6 * sin(gust * 1.37)) * surface.z * clamp(position.y, 0.0, 6.0);
#endif
#if OUTLINE
  world += facing * surface.x * max(sky.w * distance(world, eye.xyz), 0.005);
#endif
  gl_Position = viewProjection * vec4(world, 1.0);
#if OUTLINE
  // Pure light has no outline.
  if (color.a == 0.0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
#endif
  vColor = SILHOUETTE == 1 ? tint : color * vec4(tint.rgb, LIT == 1 ? 1.0 : tint.a);
  vUv = vec2(uv.x, 1.0 - uv.y);
  vWorld = world;
  vLight = vec2(dot(facing, toSun.xyz), 1.0 - abs(dot(facing, normalize(eye.xyz - world))));
  vHaze = vec2(gl_Position.w * haze.x + haze.y, world.y * haze.z + haze.w);
}
)";

// The steps build on each other: texture, water, light or ink, dissolving, then fog. Texels are
// stored multiplied by alpha, so they are divided by it first, with a floor against zero, and a
// blended result is multiplied again at the end. Additive output has alpha 0, which keeps all of
// the target under it; fog fades it out instead of tinting it. In Cut, sharpness is the inverse of
// the ramp's width: edge 0.5 with 26 rises from about 0.48 to 0.52. Dissolving discards nothing at
// 0, where `left` is at least 0.1, and nearly everything at 1.
inline constexpr const char* kFragmentSource = R"(
uniform sampler2D picture;
uniform sampler2D noise;  // r: broad, g: fine, b: middling
uniform vec3 edgeColor;
in vec4 vColor;
in vec2 vUv;
in vec3 vWorld;
in vec2 vLight;
in vec2 vHaze;
in vec2 vGrain;
out vec4 result;

const vec3 ink = vec3(0.11, 0.1, 0.133);

// Rises from 0 to 1 around an edge.
float Cut(float edge, float sharpness, float value) { return clamp((value - edge) * sharpness + 0.5, 0.0, 1.0); }
vec3 Noise(vec2 at) { return textureLod(noise, at, 0.0).rgb; }

vec3 Glows() {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < GLOWS; ++i) {
    vec3 away = (vWorld - glowPlace[i].xyz) * glowPlace[i].w;
    float near = max(1.0 - dot(away, away), 0.0);
    near *= near;
    sum += glowColor[i].rgb * (near * 0.7 + Cut(0.35, 14.0, near) * 0.16);
  }
  return sum;
}

vec3 Water(vec3 color) {
  vec2 at = vWorld.xz * vec2(0.022, 0.05);
  vec3 slow = Noise(at + eye.w * vec2(0.004, 0.003));
  float swell = slow.b * 0.6 + Noise(at * 1.3 + 0.37 - eye.w * vec2(0.005, 0.008)).b * 0.4;
  color *= 0.86 + 0.1 * Cut(0.44, 90.0, swell) + 0.12 * Cut(0.55, 90.0, swell);
  float crest = Cut(0.0, 150.0, (slow.r - 0.36) * 0.05 - abs(swell - 0.55));
  return mix(color, vec3(0.95, 0.94, 0.88), crest * 0.7);
}

vec3 Lit(vec3 color) {
  float band = 0.42 * Cut(0.03, 30.0, vLight.x) + 0.42 * Cut(toSun.w, 30.0, vLight.x) + 0.2 * vLight.x;
#if MOTTLED
  vec3 marks = Noise(vGrain);
  color *= 0.955 + 0.04 * Cut(0.5, 26.0, marks.b * 0.72 + marks.g * 0.28) + 0.035 * Cut(0.7, 12.0, marks.g);
  float cloud = Noise(vWorld.xz / 70.0 + eye.w * vec2(0.004, 0.002)).r + 0.05 * marks.g;
  band *= 1.0 - sun.w * Cut(0.57, 40.0, cloud);
#endif
  vec3 light = mix(shade.rgb, sun.rgb, band);
  light += Glows() * (1.4 - light);
#if RIM
  color += (sun.rgb * 0.6 + color * 0.6) * surface.y * Cut(0.66, 12.0, vLight.y) * Cut(0.0, 2.0, vLight.x);
#endif
  return color * mix(vec3(1.0), light, vColor.a);
}

vec3 Printed(vec3 color) {
  vec2 offCenter = gl_FragCoord.xy * screen.xy - 1.0;
  float corner = dot(offCenter, offCenter) * 0.5;
  return color * (1.0 - corner * corner * shade.w * (1.25 - shade.rgb * 0.75));
}

void main() {
  vec3 color = vColor.rgb;
  float alpha = LIT == 1 ? tint.a : vColor.a;
#if TEXTURED
  vec4 texel = texture(picture, vUv, -0.4);
  color *= texel.rgb / max(texel.a, 0.002);
  alpha *= texel.a;
#if !BLENDED
  if (texel.a < 0.5) discard;
#endif
#endif
#if WATER
  color = Water(color);
#endif
#if OUTLINE
  color = ink + color * 0.07;
#elif LIT
  color = Lit(color);
#endif
#if DISSOLVING
  float left = Noise(vGrain * 4.0).b * 0.9 + 0.1 - surface.w * 1.0;
  if (left < 0.0) discard;
  color = mix(edgeColor + Cut(0.015, -80.0, left) * 0.5, color, Cut(0.06, 60.0, left));
#endif
#if FOG
  vec2 clear = 1.0 - clamp(vHaze, 0.0, 1.0);
#if ADDITIVE
  alpha *= clear.x * clear.y;
#else
  color = Printed(mix(sky.rgb, color, clear.x * clear.y));
#endif
#endif
  result = BLENDED == 1 ? vec4(color * alpha, ADDITIVE == 1 ? 0.0 : alpha) : vec4(color, 1.0);
}
)";

}  // namespace fb::gl
