// Hands out ids that are unique for the run of the application.
#pragma once

namespace kv::IDGenerator {

// The first id is 1, so 0 can stand for none.
int GenerateID();
// Starts again from 1.
void Init();

}  // namespace kv::IDGenerator
