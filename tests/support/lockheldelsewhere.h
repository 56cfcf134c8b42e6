#pragma once
// Holds the settings store's lock of an application name in another process
// while it lives, as another copy of the program does during its commit.

#include "platform/settingsstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

class LockHeldElsewhere {
public:
    explicit LockHeldElsewhere(const QString &appName)
        : m_lockPath(settingsFilePath(appName) + QStringLiteral(".lock"))
    {
        QDir().mkpath(QFileInfo(m_lockPath).absolutePath());
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        m_child = ::fork();
        if (m_child == 0) {
            QLockFile lock(m_lockPath);
            const char taken = lock.tryLock(0) ? 1 : 0;
            (void)!::write(ready[1], &taken, 1);
            ::pause();
            ::_exit(0);
        }
        char taken = 0;
        (void)!::read(ready[0], &taken, 1);
        ::close(ready[0]);
        ::close(ready[1]);
        m_held = taken == 1;
    }
    ~LockHeldElsewhere()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
        }
        QFile::remove(m_lockPath);
    }
    LockHeldElsewhere(const LockHeldElsewhere &) = delete;
    LockHeldElsewhere &operator=(const LockHeldElsewhere &) = delete;

    bool isHeld() const { return m_held; }

private:
    QString m_lockPath;
    pid_t m_child = -1;
    bool m_held = false;
};
