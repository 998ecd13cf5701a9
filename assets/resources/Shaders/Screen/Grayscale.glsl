// Drains a picture of its colour.
#include "Shared/Screen"

#ifndef VERTEX
void main() {
  vec4 color = texture(_MainTex, vUv);
  outColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
#endif
