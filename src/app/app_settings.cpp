/*
 * Holds the one settings object, which a global reset returns to its defaults.
 */
#include "app/app_settings.h"

#include "engine/core/global_reset.h"

namespace kv {
namespace {

AppSettings current;
const GlobalReset kReset([] { current = {}; });

}  // namespace

AppSettings& AppSettings::Current() { return current; }

}  // namespace kv
