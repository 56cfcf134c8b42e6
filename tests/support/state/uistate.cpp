// The windows' process-wide state as a program starts with it, put back
// before every test of the program that links them.

#include "testenv.h"
#include "ui/buildsdownload.h"
#include "ui/makersite.h"

namespace {

void resetUiState()
{
    setMakerSiteAddressForTests(QString());
    setBuildsDownloadLimitsForTests(DownloadLimits());
}

const bool registered = (addTestStateReset(resetUiState), true);

} // namespace
