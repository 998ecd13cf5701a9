// The vertex stage of a pass over a whole picture.
#pragma depth off
#pragma two_sided

VARYING vec2 vUv;

#ifdef VERTEX
void main() {
  vUv = aUv;
  gl_Position = ClipPosition();
}
#endif
