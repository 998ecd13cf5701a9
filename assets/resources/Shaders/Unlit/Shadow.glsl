// A soft round shadow that fills the unit square of its texture coordinates.
#pragma blend
#pragma depth test
#pragma two_sided
#pragma order -100

VARYING vec4 vColor;
VARYING vec2 vOffset;

#ifdef VERTEX
void main() {
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vOffset = aUv * 2.0 - 1.0;
  gl_Position = ClipPosition();
}
#else
void main() {
  outColor = vColor * (1.0 - smoothstep(0.2, 1.0, dot(vOffset, vOffset)));
}
#endif
