// Blends three earlier pictures, the latest strongest.
#include "Shared/Screen"

#ifndef VERTEX
uniform sampler2D _MixTargetTex1;
uniform sampler2D _MixTargetTex2;
uniform sampler2D _MixTargetTex3;

void main() {
  outColor = texture(_MixTargetTex1, vUv) * 0.5 + texture(_MixTargetTex2, vUv) * 0.2 +
             texture(_MixTargetTex3, vUv) * 0.3;
}
#endif
