// A premultiplied picture times the vertex colour. A vertex's z is no depth: 1 greys it out.
#pragma blend
#pragma depth off
#pragma two_sided

VARYING vec4 vColor;
VARYING vec3 vUvAndGrey;

#ifdef VERTEX
void main() {
  vColor = vec4(aColor.rgb * aColor.a, aColor.a);
  vUvAndGrey = vec3(aUv, aPosition.z);
  gl_Position = vec4(ClipPosition().xy, 0, 1);
}
#else
#ifdef GRAYSCALE
uniform float _GrayscaleAmount;
uniform float _CutAmount;
#endif

void main() {
  // The bias keeps a slightly shrunken icon sharp.
  vec4 color = vColor * texture(_MainTex, vUvAndGrey.xy, -0.5);
  float grey = vUvAndGrey.z;
#ifdef GRAYSCALE
  grey = max(grey, _GrayscaleAmount * step(_CutAmount, vUvAndGrey.y));
#endif
  // Greyed things are also a little darker and cooler, so that they fall back.
  vec3 greyed = dot(color.rgb, vec3(0.299, 0.587, 0.114)) * vec3(0.74, 0.76, 0.82);
  outColor = vec4(mix(color.rgb, greyed, grey), color.a);
}
#endif
