// Darkens what a side cannot see, and turns it grey and cool, so that the ground in sight stands
// out bright. The red channel of _MainTex is 1 where it can see.
#pragma blend
#pragma depth off
#pragma two_sided
#pragma order 100
#pragma property _Color 0.12 0.15 0.27 0.7
#pragma property _Span 1

VARYING vec2 vUv;

#ifdef VERTEX
uniform float _Span;  // how many times wider than the fog the plane is

void main() {
  vUv = (aUv - 0.5) * _Span + 0.5;
  gl_Position = ClipPosition();
}
#else
uniform vec4 _Color;  // the dusk that the unseen is mixed towards, and how far

void main() {
  // The texture is already blurred over three cells, and filtered linearly: the edge fades over
  // about two tiles. Mixing towards a dark slate greys as it darkens, since what shows through
  // keeps only 1 - a of its colour.
  float hidden = 1.0 - smoothstep(0.1, 0.9, texture(_MainTex, vUv).r);
  outColor = vec4(_Color.rgb, 1) * (_Color.a * hidden);
}
#endif
