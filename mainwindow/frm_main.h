// The main window.
#pragma once
#include <QMainWindow>

class Tfrm_main : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrm_main(QWidget *parent = nullptr);
};
