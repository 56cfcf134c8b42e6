#include "modalwatcher.h"

#include <QApplication>
#include <QTimer>

void whenModalShown(std::function<void(QWidget *dialog)> action)
{
    // Owned by the application, so that a watcher whose dialog never came goes with it.
    auto *timer = new QTimer(QCoreApplication::instance());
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
