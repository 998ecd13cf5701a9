// Copies a picture.
#include "Shared/Screen"

#ifndef VERTEX
void main() {
  outColor = texture(_MainTex, vUv);
}
#endif
