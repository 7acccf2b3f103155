#include "mainwindow/frm_main.h"

Tfrm_main::Tfrm_main(QWidget *parent) : QMainWindow(parent)
{
    setWindowTitle(QStringLiteral("Tarnelo"));
    resize(900, 600);
}
