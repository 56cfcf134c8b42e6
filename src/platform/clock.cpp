#include "platform/clock.h"

namespace {

class SystemClock : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

SystemClock g_systemClock;
Clock *g_clock = nullptr;

} // namespace

Clock &programClock()
{
    return g_clock ? *g_clock : g_systemClock;
}

void setClock(Clock *c)
{
    g_clock = c;
}

QDateTime currentDateTime()
{
    return programClock().now();
}

QDate currentDate()
{
    return programClock().now().date();
}
