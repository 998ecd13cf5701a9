// Makes each unit's model and template, and each hero's pictures, from art/units/.
#pragma once

namespace kv::art {

class Builder;

// One job for each `unit` statement of each ".model" file.
void AddUnits(Builder& builder);

}  // namespace kv::art
