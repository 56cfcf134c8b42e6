#pragma once
// Local time as the program sees it. Every "today", time stamp and file
// control number reads it, so tests can fix the time.

#include <QDateTime>

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// The installed clock; the system clock until another one is installed.
Clock &programClock();
// Installs a clock (nullptr restores the system clock). The caller keeps ownership.
void setClock(Clock *clock);

// Shorthands on the installed clock.
QDateTime currentDateTime();
QDate currentDate();

// A clock that always answers the same moment.
class FixedClock : public Clock {
public:
    explicit FixedClock(QDateTime moment)
        : m_moment(std::move(moment))
    {
    }
    QDateTime now() const override { return m_moment; }
    void set(const QDateTime &moment) { m_moment = moment; }

private:
    QDateTime m_moment;
};
