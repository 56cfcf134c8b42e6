#pragma once
// The main window of the program (the form `Export`).

#include <QMainWindow>

class ExportWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ExportWindow(QWidget *parent = nullptr);
};
