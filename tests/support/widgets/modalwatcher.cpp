#include "modalwatcher.h"

#include <QApplication>
#include <QTimer>

namespace {

// The watchers waiting; owned by the application, so that a watcher whose
// dialog never came goes with it.
QObject *watchers()
{
    static QObject *const owner = new QObject(QCoreApplication::instance());
    return owner;
}

} // namespace

void dropModalWatchers()
{
    qDeleteAll(watchers()->findChildren<QTimer *>(Qt::FindDirectChildrenOnly));
}

void whenModalShown(std::function<void(QWidget *dialog)> action)
{
    auto *timer = new QTimer(watchers());
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, action = std::move(action)] {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible()) {
            if (++*tries > 1000)
                timer->deleteLater(); // no dialog came: the test's own checks fail
            return;
        }
        timer->stop();
        timer->deleteLater();
        action(dialog);
        if (dialog->isVisible())
            dialog->close();
    });
    timer->start(5);
}
