#pragma once
// Payee fields of the comma- and Tab-separated formats: a payee between
// double quotes whose quotes count in its width, and the "cut to n, then
// trimmed" of their payee treatments.

#include "writers/writerkit.h"

#include <functional>

// The payee (trimmed of blanks before and after the cut when trimmed is set),
// put between double quotes when it holds a comma and cut so that the field
// as written, quotes included and an inner quote counted twice as it is
// written, holds at most width characters. Whether room is left for the
// quotes is decided on the uncut payee: a payee with a comma anywhere is cut
// to width - 2. A payee whose only comma falls behind the cut is written
// without quotes.
Field payeeQuotedWhenComma(int width, bool trimmed);
