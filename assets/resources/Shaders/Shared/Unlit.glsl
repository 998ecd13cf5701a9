// Vertex colour times tint times picture, with no lighting.
#pragma property _TintColor 1 1 1 1

VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec2 vUv;
#endif

#ifdef VERTEX
uniform vec4 _TintColor;

void main() {
  vColor = aColor * _TintColor;
#if defined(OPAQUE)
  vColor.a = 1.0;
#elif defined(ADDITIVE)
  vColor = vec4(vColor.rgb * vColor.a, 0);
#else
  vColor.rgb *= vColor.a;
#endif
#ifdef TEXTURED
  vUv = aUv;
#endif
  gl_Position = ClipPosition();
}
#else
void main() {
  outColor = vColor;
#ifdef TEXTURED
  outColor *= texture(_MainTex, vUv);
#endif
}
#endif
