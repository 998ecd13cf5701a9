/*
 * Trial components: one removes its own object in its first frame, one logs what toggles report,
 * and the others have no behaviour.
 */
#include "devtools/probes.h"

#include "engine/core/fields.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/template.h"
#include "lobby/widgets/zun_toggle.h"

namespace kv {

KV_COMPONENT(Cheat);
KV_COMPONENT(ToggleTest);
KV_COMPONENT(LoadTest);
KV_COMPONENT(image);

void Cheat::OnFirstFrame() {
  // Cleared first, so that code still holding the component sees the flag off.
  useCheat = false;
  Object().Destroy();
}

void ToggleTest::OnNitify(int i, bool isActive) { Log::Info("id : {}, {}", i, ToText(isActive)); }

void ToggleTest::Describe(Fields& fields) {
  fields.Reference("customToggleList", customToggleList);
}

void LoadTest::Describe(Fields& fields) { fields.Resource("assetBundle", assetBundle); }

}  // namespace kv
