// The main window's status bar at work: how each of its eight panels is drawn, which panel is under
// the mouse, and what clicks, double-clicks and the mouse over the bar do.
#pragma once
#include "controls/win_colors.h"

#include <QList>
#include <QString>

class QPoint;
class Tfrm_main;

// The detailed counts of panel 3 stay after the mouse leaves the bar (switched by clicks on panel 3).
extern bool Details_Pinned;

// The panel of frm_main's status bar drawn under Pos (in the bar's coordinates), -1 outside them.
int Status_Panel_At_Mouse(const QPoint &Pos);

// How one panel is drawn.
struct TPanel_Paint {
    bool Fill = false;  // the rectangle is filled first
    Graphics::TColor Fill_Color = Graphics::clBtnFace;
    bool Draw_Text = true;
    Graphics::TColor Text_Color = 0x666666;
    bool Bold = false;
    bool operator==(const TPanel_Paint &) const = default;
};
// Texts compared with "Modified", "Source: Verified" and "Loaded: Verified" in the interface language;
// a verdict of the open catalog with only msgfmt's warnings is drawn in olive, not as an error.
TPanel_Paint Status_Panel_Paint(int Panel, const QString &Text);

// The status bar's click, double-click and mouse handlers (X in the bar's coordinates).
void Status_Bar_Click(int X);
void Status_Bar_Dbl_Click(int X);
void Status_Bar_Mouse_Enter();
void Status_Bar_Mouse_Leave();
void Status_Bar_Mouse_Move(int X);

// Paints the bar's panels and routes its mouse events to the handlers above. Safe to call again.
void Connect_Status_Bar_Events(Tfrm_main *Form);
