// The main window's answers to what the other windows ask of it; the window registers them when it
// is made.
#pragma once
#include "workspace/main_window_services.h"

TMain_Window_Services &Main_Window_Calls();
