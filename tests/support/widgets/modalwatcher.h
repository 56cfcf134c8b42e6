#pragma once
// Lets a test look into a modal dialog that the code under test shows and
// waits for: the action runs inside the dialog's own event loop, and the
// dialog is closed after it when the action left it open.

#include <QWidget>

#include <functional>

// Runs action on the next modal dialog that is shown (within a few seconds).
void whenModalShown(std::function<void(QWidget *dialog)> action);

// Drops every watcher whose dialog has not come yet, so that none of an
// earlier test acts on the dialog of the next one.
void dropModalWatchers();
