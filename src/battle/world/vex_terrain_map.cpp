/*
 * Looks up the battle scene's objects by path and copies its anchors into plain tables for each
 * side. Initialize, run by the constructor, stops at the first thing missing and records it; the
 * two bases are filled only after the checks have passed, so their presence is what marks the map
 * as complete. Neutral camps and supply points are gathered by separate calls. The manager at the
 * end owns maps by number.
 */
#include "battle/world/vex_terrain_map.h"

#include "battle/world/info_map.h"
#include "engine/core/fields.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/physics/collider.h"
#include "engine/render/debug_draw.h"
#include "foundation/util/vex_utility.h"

namespace kv {
namespace {

constexpr std::string_view kRootPath = "SceneRoot/MapRoot";
constexpr std::string_view kPlanePath = "SceneRoot/MapRoot/Plane";
constexpr std::string_view kInfoPath = "SceneRoot/Info";

// The scene's file, else its name.
std::string SceneFile() {
  // The fault message names the file found on disk, so that whoever reads it knows which scene to
  // edit; the quoted name serves when none is found.
  const auto file = Resources::Locate("Scenes/" + Scene::Name(), Template::kExtensions);
  return file ? file->string() : fmt::format("\"{}\"", Scene::Name());
}

VexTerrainMap::Base MakeBase(Transform* citadel, const Info::Map::Anchors& towers,
                             const Info::Map::Anchors& heroes, const Info::Map::Anchors& lanes) {
  VexTerrainMap::Base base{.posCitadel = citadel};
  // The count comes from the destination array, so the source must hold at least that many
  // anchors.
  std::copy_n(towers.begin(), base.posTower.size(), base.posTower.begin());
  std::copy_n(heroes.begin(), base.posHero.size(), base.posHero.begin());
  std::copy_n(lanes.begin(), base.posMinions.size(), base.posMinions.begin());
  return base;
}

}  // namespace

bool VexTerrainMap::Initialize() {
  // Returns false in every case, which lets a check record the fault and leave Initialize in one
  // statement.
  const auto lacks = [this](std::string_view what) {
    fault = fmt::format("The battle scene {} lacks {}", SceneFile(), what);
    return false;
  };
  mapRoot = Scene::Find(kRootPath);
  if (!mapRoot) return lacks(fmt::format("\"{}\"", kRootPath));
  mapPlane = Scene::Find(kPlanePath);
  if (!mapPlane) return lacks(fmt::format("\"{}\"", kPlanePath));
  // Not checked, as the sight boundary is optional: without it CollideSightBoundary is false and
  // GetMapSize is empty.
  mapSightBoundary = mapRoot->GetComponent<BoxCollider>();

  const GameObject* info = Scene::Find(kInfoPath);
  if (!info) return lacks(fmt::format("\"{}\", which names the places of the battle", kInfoPath));
  mapInfo = info->GetComponent<Info::Map>();
  if (!mapInfo) return lacks(fmt::format("the Info.Map of \"{}\"", kInfoPath));
  // Must come before the bases are built, since MakeBase copies the pointers without looking at
  // them.
  if (const auto missing = mapInfo->FindMissingAnchor()) {
    return lacks(fmt::format("{} of \"{}\"", *missing, kInfoPath));
  }
  InitializeMapInformation();
  InitShader();
  return true;
}

void VexTerrainMap::InitShader() {
  if (mapPlane) VexUtility::InitShader(*mapPlane);
}

void VexTerrainMap::InitializeMapInformation() {
  const Info::Map& map = *mapInfo;
  baseInfo_Blue = MakeBase(map.blue, map.blue_tower, map.blue_hero, map.blue_minion);
  baseInfo_Red = MakeBase(map.red, map.red_tower, map.red_hero, map.red_minion);
}

const VexTerrainMap::Base* VexTerrainMap::GetBaseInfo(Team forceCode) const {
  // The pointer returned below leads into this object's own storage, so it must not outlive the
  // map.
  if (!IsComplete()) return nullptr;
  if (forceCode == Team::Blue) return &*baseInfo_Blue;
  return forceCode == Team::Red ? &*baseInfo_Red : nullptr;
}

void VexTerrainMap::InitializeNeutralUnitInformation() {
  // The bases exist only after mapInfo was found, so this check also covers its use below.
  if (!IsComplete()) return;
  // Not emplace(): Clang decides whether NeutralUnit has a default before reading its initialisers.
  monsterData = std::array<NeutralUnit, kMonsterCount>{};
  for (size_t camp = 0; camp < kMonsterCount; ++camp) {
    // The rotation's y is a quaternion part: an anchor turned half round the y axis gives 1, not
    // 180.
    const Transform& anchor = *mapInfo->monster[camp];
    (*monsterData)[camp] = {anchor.Position(), anchor.LocalRotation().y};
  }
}

void VexTerrainMap::InitializeSupplyItemPosition(Transform* tfPosition) {
  if (!tfPosition) return;
  const GameObject* north = tfPosition->Object().Find("SupplyItem_North");
  const GameObject* south = tfPosition->Object().Find("SupplyItem_South");
  // Both points are needed; if either is missing, whatever was stored before stays.
  if (!north || !south) return;
  contSupplyItemPosition = {north->GetTransform().Position(), south->GetTransform().Position()};
}

bool VexTerrainMap::CollideSightBoundary(Vec3 coord) const {
  return mapSightBoundary && mapSightBoundary->WorldBounds().Contains(coord);
}

std::optional<Vec2> VexTerrainMap::GetMapSize() const {
  if (!mapSightBoundary) return std::nullopt;
  const Vec3 size = mapSightBoundary->WorldBounds().Size();
  // The second component holds depth, not height: a boundary of 60 by 10 by 40 gives (60, 40).
  return Vec2(size.x, size.z);
}

bool VexTerrainMapManager::AddTerrainMap(int mapID, std::unique_ptr<VexTerrainMap> terrainMap) {
  if (!terrainMap) return false;
  // A number already in use gets the new map and the old one is destroyed, so pointers from
  // FindTerrainMap to it become invalid.
  contTerrainMap[mapID] = std::move(terrainMap);
  return true;
}

VexTerrainMap* VexTerrainMapManager::FindTerrainMap(int mapID) const {
  // A lookup with find adds no empty entry for an unknown number; the manager keeps ownership of
  // what it returns.
  const auto found = contTerrainMap.find(mapID);
  return found == contTerrainMap.end() ? nullptr : found->second.get();
}

KV_COMPONENT(VexTurretPosition);

void VexTurretPosition::DrawDebug() const {
  DebugDraw::WireSphere(GetTransform().Position(), radius, Color{0, 1, 1, 1});
}

void VexTurretPosition::Describe(Fields& fields) { fields.Value("radius", radius); }

}  // namespace kv
