// A UI picture in grey. Its colour returns from the bottom up as _CutAmount rises to 1.
#pragma property _GrayscaleAmount 1
#pragma property _CutAmount 0
#define GRAYSCALE
#include "Shared/UI"
