/*
 * Counts up from one shared counter, which a global reset also returns to 0.
 */
#include "foundation/util/id_generator.h"

#include "engine/core/global_reset.h"

namespace kv::IDGenerator {
namespace {

int generatedID = 0;
const GlobalReset kReset(Init);

}  // namespace

int GenerateID() { return ++generatedID; }

void Init() { generatedID = 0; }

}  // namespace kv::IDGenerator
