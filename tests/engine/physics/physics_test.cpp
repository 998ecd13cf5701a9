/*
 * Casts rays and spheres at colliders and compares the hits with distances worked out by hand,
 * then checks the collider grid against the plain search, and last a body's flight. A miss is an
 * empty result, and distances are in world units whatever the length of the direction.
 */
#include "engine/physics/physics.h"

#include <random>

#include "engine/physics/rigidbody.h"
#include "engine/render/render_test.h"

namespace kv {
namespace {

using PhysicsTest = RenderTest;

TEST_F(PhysicsTest, RaysAndSpheresMeetEachShapeWhereItIs) {
  constexpr const char* kBox = R"({"scale": 2, "components": {"BoxCollider": {}}})";
  constexpr const char* kTurnedBox =
      R"({"rotation": [0, 45, 0], "components": {"BoxCollider": {"size": 2}}})";
  // The scale lifts the centre to y = 2, and the largest scale, 2, turns the radius 0.5 into 1, so
  // a ray from z = -5 meets it after 4.
  constexpr const char* kSphere =
      R"({"scale": [1, 2, 1], "components": {"SphereCollider": {"center": [0, 1, 0]}}})";
  constexpr const char* kCapsule = R"({"components": {"CapsuleCollider": {"height": 4}}})";
  // An empty distance means a miss, as for a start inside the shape or a zero direction. The
  // sphere of radius 1 at x = 1.6 is 0.6 past the box's edge and so rests 0.8 above its top: 5 -
  // 1.8 = 3.2. At the corner it is 0.8 off both ways, about 1.13, and misses.
  const struct {
    const char* shape;
    Ray ray;
    float radius;
    std::optional<float> distance;
  } cases[] = {
      {kBox, {{0, 5, 0}, {0, -3, 0}}, 0, 4},
      {kBox, {{1, 5, 1}, -kUp}, 0, 4},
      {kBox, {{1.1f, 5, 0}, -kUp}, 0, {}},
      {kBox, {kZero, -kUp}, 0, {}},
      {kBox, {{0, 5, 0}, kUp}, 0, {}},
      {kBox, {{0, 50, 0}, -kUp}, 0, {}},
      {kBox, {{0, 5, 0}, kZero}, 0, {}},
      {kBox, {{0, 5, 0}, -kUp}, 1, 3},
      {kBox, {{1.6f, 5, 0}, -kUp}, 1, 3.2f},
      {kBox, {{1.8f, 5, 1.8f}, -kUp}, 1, {}},
      {kTurnedBox, {{-5, 0, 0}, kRight}, 0, 5 - std::sqrt(2.0f)},
      {kSphere, {{0, 2, -5}, kForward}, 0, 4},
      {kSphere, {{0, 2, -5}, kForward}, 1, 3},
      {kCapsule, {{-5, 1.4f, 0}, kRight}, 0, 4.5f},
      {kCapsule, {{0, 5, 0}, -kUp}, 0, 3},
      {kCapsule, {{0, 1, 0}, -kUp}, 0, {}},
      {kCapsule, {{-5, 2.1f, 0}, kRight}, 0, {}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    GameObject& object = Make(test.shape);
    const std::optional<RaycastHit> hit = Physics::SphereCast(test.ray, test.radius, 10);
    // Switched off so that the later shapes, also at the origin, are met alone.
    object.SetActive(false);
    ASSERT_EQ(hit.has_value(), test.distance.has_value());
    if (!hit) continue;
    EXPECT_NEAR(hit->distance, *test.distance, 1e-4f);
    const Vec3 stop = test.ray.origin + Normalized(test.ray.direction) * hit->distance;
    EXPECT_NEAR(Distance(stop, hit->point), test.radius, 1e-4f);
  }
}

TEST_F(PhysicsTest, TheNearestHitOnTheWantedLayersWins) {
  Make(R"({"layer": "Wall", "components": {"BoxCollider": {}}})");
  Make(R"({"position": [0, 2, 0], "components": {"SphereCollider": {}}})");
  const Ray down{{0, 9, 0}, -kUp};
  EXPECT_EQ(Physics::Raycast(down)->point, Vec3(0, 2.5f, 0));
  EXPECT_EQ(Physics::Raycast(down, 10, LayerMask::Of({"Wall"}))->layer, Layers::Index("Wall"));
}

TEST_F(PhysicsTest, TheGridAnswersAsASearchOfAllCollidersDoes) {
  std::minstd_rand random;
  std::uniform_real_distribution<float> place(-20, 20);
  for (int index = 0; index < 60; ++index) {
    auto* box = GameObject::Create("Wall")->AddComponent<BoxCollider>();
    box->size = {3, 1 + index % 5, 1};
    box->GetTransform().SetPosition({place(random), 0, place(random)});
    box->GetTransform().SetEulerAngles({0, index * 15, 0});
  }
  const ColliderGrid grid(LayerMask::Everything());
  int hits = 0;
  for (int probe = 0; probe < 1000; ++probe) {
    // Probes reach 24 units out, past the boxes' centres, which end at 20, and alternate between
    // rays and spheres of radius 0.8.
    const Vec3 origin{place(random) * 1.2f, 10, place(random) * 1.2f};
    const float radius = probe % 2 * 0.8f;
    const auto quick = grid.ProbeDown(origin, radius, 10);
    const auto plain = Physics::SphereCast({origin, -kUp}, radius, 10);
    // A miss counts as -1, and the distances must be equal, not merely close.
    ASSERT_EQ(quick ? quick->distance : -1, plain ? plain->distance : -1);
    hits += quick.has_value();
  }
  // Without this, two searches that found nothing would agree.
  EXPECT_GT(hits, 50);
}

TEST_F(PhysicsTest, ABodyFliesAndFalls) {
  auto* body = GameObject::Create("Body")->AddComponent<Rigidbody>();
  body->AddVelocityChange({3, 0, 0});
  Step(20);
  // Twenty steps make about one second: 3 units at speed 3, and a fall of half of 9.8.
  EXPECT_NEAR(body->GetTransform().Position().x, 3, 0.1f);
  EXPECT_NEAR(body->GetTransform().Position().y, -4.9f, 0.2f);
}

}  // namespace
}  // namespace kv
