// The main window's interface language: Tfrm_main::Localize (declared with the window) sets the text
// direction, the grid's column titles and every caption, menu text and hint from the localization.
#pragma once
#include <QString>

// The localization asks for a right-to-left window: its orientation is "rtl", written exactly so.
bool Main_Window_Rtl();
