// The main window's tool bar: save and validate buttons, the "Filtered" label, the find box with its
// Find and Filter modes, the find-in-files button, and the speed letters that go to the next entry of
// a kind or switch the view filter to it.
#pragma once
#include "mainwindow/main_state.h"

#include <QString>

class QPoint;
class TZelLabel;
class Tfrm_main;

// Connects the tool bar's controls and the speed letters. Safe to call again.
void Connect_Tool_Bar(Tfrm_main *Form);

// The find box's mode: it finds the next row holding its text, or filters the list by it.
enum class TFind_Mode { Find, Filter };
TFind_Mode Find_Mode();
// Switches the mode: the label's caption and the find button follow.
void Set_Find_Mode(TFind_Mode Mode);
// The find box's text changed: the next row holding it (Find mode) or the keyword filter (Filter mode).
void Find_Text_Changed(const QString &Text);

// The find-in-files window, from the Edit menu, the find-in-files button and its pop-up.
void Show_Find_In_Files();
// The same with the find box's text searched at once in the project's or the recent files.
void Find_In_Files_From_Main(bool In_Project);

// The speed letters' hover zone, in the coordinates of the window's client area: from 20 pixels
// left of the letters to the right, and from 5 to 30 pixels down.
bool In_Speed_Zone(const QPoint &Client_Pos, int Speed_Left);
// The mouse moved to Client_Pos: the letters show inside the zone (with a catalog) and hide outside.
void Speed_Zone_Mouse_Move(const QPoint &Client_Pos);

// The view filter field a speed letter switches; null for O, C and A.
bool TView_Option::*Speed_Letter_Field(const TZelLabel *Letter);
// A press on a letter: to the next entry of its kind.
void Speed_Button_Click(TZelLabel *Letter);
// A Ctrl+press: the letter's filter on, or, on a pressed letter, the default view back.
void Speed_Button_DblClick(TZelLabel *Letter);
