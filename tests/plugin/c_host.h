// The test host's call of AdvancedEntry, made from C as a C host makes it.

#pragma once

#include "halvory.h"

#ifdef __cplusplus
extern "C" {
#endif

// Builds a context record with the host fields filled and calls `entry` with it.
int32_t callFromCHost(AdvancedEntryFunction entry, const char *nameValueList, HalvorySetValue setValue);

#ifdef __cplusplus
}
#endif
