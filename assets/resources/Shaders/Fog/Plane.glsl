// Darkens what a side cannot see. The red channel of _MainTex is 1 where it can.
#pragma blend
#pragma depth off
#pragma two_sided
#pragma order 100
#pragma property _Color 0.04 0.07 0.17 0.5
#pragma property _Span 1

VARYING vec2 vUv;

#ifdef VERTEX
uniform float _Span;  // how many times wider than the fog the plane is

void main() {
  vUv = (aUv - 0.5) * _Span + 0.5;
  gl_Position = ClipPosition();
}
#else
uniform vec4 _Color;

void main() {
  float hidden = 1.0 - smoothstep(0.0, 0.85, texture(_MainTex, vUv).r);
  outColor = vec4(_Color.rgb, 1) * (_Color.a * hidden);
}
#endif
