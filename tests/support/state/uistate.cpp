// The windows' process-wide state as a program starts with it, put back
// before every test of the program that links them.

#include "modalwatcher.h"
#include "testenv.h"
#include "ui/buildsdownload.h"
#include "ui/makersite.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

void resetUiState()
{
    setMakerSiteAddressForTests(QString());
    setBuildsDownloadLimitsForTests(DownloadLimits());
    // Nothing of an earlier test acts on this one's windows.
    dropModalWatchers();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

const bool registered = (addTestStateReset(resetUiState), true);

} // namespace
