/*
 * Takes the battle's shared managers down in a fixed order, from the units to the world and the
 * scene.
 */
#include "battle/world/battle_teardown.h"

#include "battle/presentation/effects/effect_container.h"
#include "battle/presentation/hud/ui_event_game_play.h"
#include "battle/presentation/shadows/fake_shadow_manager.h"
#include "battle/presentation/sound_container.h"
#include "battle/world/entity_manager.h"
#include "battle/world/game_play_scene.h"
#include "battle/world/game_world.h"
#include "battle/world/monster_group_manager.h"
#include "battle/world/physics_object_manager.h"
#include "combat/missiles/missile_factory.h"

namespace kv {

// The units go first: they hold missiles, effects and parts of the HUD.
void DestroyBattle() {
  // Each registered entity is destroyed in this call, while the managers below still exist for it
  // to let go of.
  EntityManager::Destroy();
  MissileFactory::Destroy();
  EffectContainer::Destroy();
  FakeShadowManager::Destroy();
  PhysicsObjectManager::Destroy();
  // The monster groups are emptied through their instance, unlike the others, which go through a
  // static Destroy.
  MonsterGroupManager::SingleTon().Clear();
  UIEventGamePlay::Destroy();
  SoundContainer::Destroy();
  GameWorld::Destroy();
  GamePlayScene::Destroy();
}

}  // namespace kv
