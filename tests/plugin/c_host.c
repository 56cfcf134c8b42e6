#include "c_host.h"

#include <string.h>

int32_t callFromCHost(AdvancedEntryFunction entry, const char *nameValueList, HalvorySetValue setValue)
{
    EntryContext context;
    memset(&context, 0xA5, sizeof context);
    context.nameValueList = nameValueList;
    context.setValue = setValue;
    return entry(&context);
}
