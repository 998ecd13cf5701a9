/*
 * Advances position and rotation by one fixed step, with gravity added to the velocity before it
 * moves the object.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/fields.h"
#include "engine/core/time.h"

namespace kv {

KV_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields& fields) { fields.Value("useGravity", useGravity); }

void Rigidbody::OnFixedStep() {
  constexpr float kGravity = 9.81f;
  constexpr auto kStep = static_cast<float>(Time::kFixedStep);

  if (useGravity) velocity.y -= kGravity * kStep;
  Transform& transform = GetTransform();
  transform.SetPosition(transform.Position() + velocity * kStep);
  // Without a turn there is no axis to normalise.
  if (angularVelocity == kZero) return;
  // Multiplying from the left turns about the world's axes.
  transform.SetRotation(AngleAxis(Length(angularVelocity) * kStep, Normalized(angularVelocity)) *
                        transform.Rotation());
}

}  // namespace kv
