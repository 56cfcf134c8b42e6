#include "environment.h"

#include <cstdlib>
#include <cstring>

std::size_t readEnvironmentVariable(const char *name, char *buffer, std::size_t size)
{
    // getenv would match "A=B" against the entry "A=B=C" of the variable "A".
    if (name[0] == '\0' || std::strchr(name, '=') != nullptr)
        return 0;
    const char *value = std::getenv(name);
    if (value == nullptr)
        return 0;
    const std::size_t length = std::strlen(value);
    if (length >= size)
        return length + 1;
    std::memcpy(buffer, value, length + 1);
    return length;
}
