// Fog over a camera's picture: each pixel looks up the place where its ray meets the ground.
#pragma property _Unexplored 0.45 0.5 0.62 1
#include "Shared/Screen"

#ifndef VERTEX
uniform sampler2D _FogTex0;
uniform mat4 _InverseMVP;
uniform vec4 _CamPos;
uniform vec4 _Params;  // the map's offset (xy) and scale (z) in the fog texture
uniform vec4 _Unexplored;

void main() {
  vec4 far = _InverseMVP * vec4(vUv * 2.0 - 1.0, 0.5, 1);
  vec3 ray = far.xyz / far.w - _CamPos.xyz;
  vec2 ground = _CamPos.xz - ray.xz * (_CamPos.y / min(ray.y, -0.0001));
  float seen = texture(_FogTex0, ground * _Params.z + _Params.xy).r;
  outColor = texture(_MainTex, vUv) * mix(_Unexplored, vec4(1), seen);
}
#endif
