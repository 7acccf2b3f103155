// The program block: creates the application and the main window, then runs the message loop.
#include "mainwindow/program.h"
#include "mainwindow/frm_main.h"

#include <QApplication>

int Run_Program(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarnelo"));
    Tfrm_main window;
    window.show();
    return app.exec();
}
