// The intake's process-wide state as a program starts with it, put back
// before every test of the programs that link the intake.

#include "intake/checkinclusion.h"
#include "testenv.h"

namespace {

void resetIntakeState()
{
    alphaNumericChecksAllowed = false;
}

const bool registered = (addTestStateReset(resetIntakeState), true);

} // namespace
