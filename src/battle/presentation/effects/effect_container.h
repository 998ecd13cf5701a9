// The battle's pool of visual effects, by name. Instances are made on demand and then reused.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/presentation/effects/effect_wrapper.h"
#include "engine/core/component.h"

namespace kv {

class EffectContainer final : public Component {
 public:
  using WrapperList = std::vector<std::unique_ptr<EffectWrapper>>;
  using PreloadTable = std::map<std::string, std::vector<std::string>, std::less<>>;

  // Made on first use in the current scene, so never ask for it during a teardown.
  static EffectContainer& Singleton();
  static void Destroy();

  // Reads "code name:a,b--code name:c".
  static PreloadTable ParsePreloadList(std::string_view text);

  std::map<std::string, WrapperList, std::less<>> createdListByName;

  // A free effect, or null when there is no such effect. It stays free until it is started, so
  // start one before asking for a second of the same name.
  EffectWrapper* GetEffect(std::string_view name);

  // The same, but a new instance comes from the character's own folder if it is there.
  EffectWrapper* GetCharacterEffect(std::string_view name, std::string_view unitName);

  void PreLoadEffect(std::string_view characterName);

  // Sets the playback speed of every effect in use, without their recording it.
  void PauseAll(float scale);
  void TurnOff();

  // Returns every effect; `clean` also destroys them and empties the pool.
  void Dispose(bool clean);

 private:
  void ForEachWrapper(const std::function<void(EffectWrapper&)>& visit);
  WrapperList& ListOf(std::string_view name);
  EffectWrapper* Make(WrapperList& list, const std::string& path);

  std::optional<PreloadTable> filePathSet;
};

}  // namespace kv
