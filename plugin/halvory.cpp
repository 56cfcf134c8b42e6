// The plug-in's one entry point: resolves the host's NAME=VARIABLE list against
// the environment and hands each name and value to the host's callback.

#include "halvory.h"

#include "environment.h"

#include <cstddef>
#include <cstring>

static_assert(offsetof(EntryContext, nameValueList) == 6 * sizeof(void *));
static_assert(offsetof(EntryContext, setValue) == 12 * sizeof(void *));

namespace {

// One item and its terminating zero; a longer item is skipped.
constexpr std::size_t itemBufferSize = 512;
// One value and its terminating zero; a longer value is passed as the empty text.
constexpr std::size_t valueBufferSize = 4096;

void handleItem(const EntryContext &context, const char *start, std::size_t length)
{
    if (length >= itemBufferSize)
        return;
    char item[itemBufferSize] = {};
    std::memcpy(item, start, length);
    char *equals = std::strchr(item, '=');
    if (equals == nullptr)
        return;
    *equals = '\0';
    char value[valueBufferSize] = {};
    // The result is not needed: a variable that is not set or does not fit
    // leaves the cleared buffer, the empty text.
    readEnvironmentVariable(equals + 1, value, sizeof value);
    context.setValue(item, value);
}

} // namespace

extern "C" HALVORY_API int32_t HALVORY_CALL AdvancedEntry(const EntryContext *context)
{
    const char *position = context->nameValueList;
    for (;;) {
        const char *bar = std::strchr(position, '|');
        const std::size_t length = bar != nullptr ? std::size_t(bar - position) : std::strlen(position);
        // A last item of fewer than two characters ends the list.
        if (bar == nullptr && length <= 1)
            break;
        handleItem(*context, position, length);
        if (bar == nullptr)
            break;
        position = bar + 1;
    }
    return 1;
}
