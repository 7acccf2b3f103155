// The program block: application set-up, the main window, the message loop.
#pragma once

int Run_Program(int argc, char *argv[]);
