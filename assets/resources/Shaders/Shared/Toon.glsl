// Two-step sunlight over vertex colours, with a rim. Everything but the two steps is worked out per
// vertex. A vertex colour's alpha says how far the surface is lit: 0 glows with its own colour.
#pragma property _Color 1 1 1 1
#pragma property _RimColor 1 0.92 0.72 0.45
#pragma property _FlashColor 1 1 1 0

VARYING vec3 vSunny;
VARYING vec3 vShady;
VARYING vec2 vFacing;  // towards the sun, away from the eye
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _FlashColor;

void main() {
  vec3 normal = WorldNormal();
  // Each step keeps a little of the slope, so that facets within it can be told apart.
  float sun = dot(normal, uLightDirection);
  vec3 sunny = uLightColor * (0.88 + 0.18 * sun);
  vec3 shady = uShadeColor * (0.96 + 0.12 * normal.y + 0.1 * sun);
  vec3 color = aColor.rgb * _Color.rgb;
  vSunny = mix(color * mix(vec3(1), sunny, aColor.a), _FlashColor.rgb, _FlashColor.a);
  vShady = mix(color * mix(vec3(1), shady, aColor.a), _FlashColor.rgb, _FlashColor.a);
  vFacing = vec2(sun, (1.0 + dot(normal, uViewDirection)) * aColor.a);
#ifdef TEXTURED
  vUv = aUv;
#endif
  gl_Position = ClipPosition();
}
#else
uniform vec4 _Color;
uniform vec4 _RimColor;

void main() {
  vec3 color = mix(vShady, vSunny, clamp(vFacing.x * 10.0 - 1.2, 0.0, 1.0));
#ifdef TEXTURED
  color *= texture(_MainTex, vUv).rgb;
#endif
#ifdef RIM
  color += _RimColor.rgb * (_RimColor.a * clamp(vFacing.y * 4.0 - 2.7, 0.0, 1.0));
#endif
  outColor = SeeThrough(color, _Color.a);
}
#endif
