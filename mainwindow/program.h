// The program block: application set-up, the forms, the message loop and the shut-down.
#pragma once
#include <QStringList>

// The program's entry: makes the application and runs the program block with its arguments.
int Run_Program(int argc, char *argv[]);
// Everything after the application object exists: the units' start-up, every form once (the main
// window first), the message loop until the main window closes, then the forms freed and the units'
// shut-down. Args are the command-line arguments after the program's name.
int Program_Block(const QStringList &Args);
// The program's icon: its SVG bytes as compiled into the program, and the icon made from them.
QByteArray Program_Icon_Svg();
void Set_Program_Icon();
