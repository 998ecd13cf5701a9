// Particles. Their vertex colours come premultiplied, so glowing and covering ones share one draw.
// The atlas is a set of masks: red is the body in the particle's colour, green its white-hot core,
// and alpha without either is a dark outline.
#pragma blend
#pragma depth test
#pragma two_sided
#pragma order 10

VARYING vec4 vColor;
VARYING vec3 vUvAndCore;

#ifdef VERTEX
void main() {
  vColor = aColor;
  vUvAndCore = vec3(aUv, max(max(aColor.r, aColor.g), max(aColor.b, aColor.a)));
  gl_Position = ClipPosition();
}
#else
void main() {
  vec4 mask = texture(_MainTex, vUvAndCore.xy, -0.5);
  outColor = vec4(vColor.rgb * (mask.r - mask.g) + vUvAndCore.z * mask.g, vColor.a * mask.a);
}
#endif
