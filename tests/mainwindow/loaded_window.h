// A real main window with a fixture catalog loaded from a temporary copy, every message box answered
// and recorded, for the tests of keys, navigation, painting and the grid's and editors' events.
#pragma once
#include "window_fixture.h"

struct Loaded_Window : Window_Fixture_Base {
    static TZelGrid *G() { return frm_main->g; }
    // The entry shown in the grid's current row.
    static qint64 Row_Entry() { return Current_Row_Entry_Index(); }
    static void Select_Row(int Row) { G()->SetRow(Row); }
};
