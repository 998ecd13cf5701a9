// What every shader starts with. The engine defines VERTEX in the vertex stage, TEXTURED when the
// draw has a main texture, and JOINTS as the number of joints that move each vertex.
precision highp float;

uniform vec3 uViewDirection;
uniform vec3 uLightDirection;  // towards the sun
uniform vec3 uLightColor;
uniform vec3 uShadeColor;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
uniform mat4 uModelViewProjection;
uniform mat3 uNormalMatrix;

#if JOINTS > 0
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform vec4 uJoints[3 * MAX_JOINTS];  // the top three rows of each matrix

mat3x4 Joint(float joint) {
  int row = 3 * int(joint);
  return mat3x4(uJoints[row], uJoints[row + 1], uJoints[row + 2]);
}

vec3 Posed(vec4 vector) {
#if JOINTS == 1
  return vector * Joint(aJoints.x);
#else
  return vector * (Joint(aJoints.x) * aWeights.x + Joint(aJoints.y) * aWeights.y +
                   Joint(aJoints.z) * aWeights.z + Joint(aJoints.w) * aWeights.w);
#endif
}
#else
vec3 Posed(vec4 vector) { return vector.xyz; }
#endif

vec4 ClipPosition() { return uModelViewProjection * vec4(Posed(vec4(aPosition, 1)), 1); }
vec3 WorldNormal() { return normalize(uNormalMatrix * Posed(vec4(aNormal, 0))); }

#else
#define VARYING in
uniform sampler2D _MainTex;
out vec4 outColor;

// Set while the alpha of a body that hides its far side chooses the samples that it covers.
uniform bool uByCoverage;

// A colour seen through by `alpha`: premultiplied to be blended, or plain to cover samples.
vec4 SeeThrough(vec3 color, float alpha) {
  return uByCoverage ? vec4(color, alpha) : vec4(color * alpha, alpha);
}
#endif
