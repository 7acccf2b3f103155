// Program entry: runs the program block.
#include "mainwindow/program.h"

int main(int argc, char *argv[]) { return Run_Program(argc, argv); }
