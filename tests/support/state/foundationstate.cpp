// The foundation's process-wide state as a program starts with it, put back
// before every test of the programs that link the foundation.

#include "foundation/outputfile.h"
#include "foundation/productinfo.h"
#include "testenv.h"

namespace {

void resetFoundationState()
{
    currentProduct = ProductInfo();
    holdOutputFiles(false);
    dropHeldOutputFiles();
    outputFileNumber = 0;
}

const bool registered = (addTestStateReset(resetFoundationState), true);

} // namespace
