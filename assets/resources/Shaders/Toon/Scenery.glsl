// Ground, rocks and trees: the characters' light without their rim, so that it stays quieter.
#include "Shared/Toon"
