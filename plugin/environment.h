// Reading one environment variable of the running process into a caller's buffer.

#pragma once

#include <cstddef>

// Copies the value of the environment variable `name` with its terminating zero
// into `buffer`, which holds `size` bytes, and returns the value's length. When
// the value and its zero do not fit, the buffer is left untouched and the size
// needed (terminating zero included) is returned. A variable that is not set,
// and a name that is empty or contains "=" (no variable has such a name), give
// 0 and leave the buffer untouched.
std::size_t readEnvironmentVariable(const char *name, char *buffer, std::size_t size);
