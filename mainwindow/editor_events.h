// What the main window does in the mouse, focus, drag and wheel events of its editors and panes,
// the buttons above the editors, the arrangement of the source and translation panes, the side
// panes and the suggestion pane's controls.
#pragma once
#include <QChar>
#include <QString>

class Tfrm_main;
class TZelRichEdit;

// True when Text holds more than one "&".
bool Has_Several_Ampersands(const QString &Text);
// Text without any Ch.
QString Remove_Char(const QString &Text, QChar Ch);
// The accelerator mark moved to Caret (a place in Text as it stands): every Marker goes and one is put
// at the same place of the text without them. Text unchanged when it holds several markers; Caret
// becomes the place after the new marker.
QString Move_Accelerator(const QString &Text, QChar Marker, int &Caret);
// The entry index a check message names after its first "message:" (periods dropped); 0 when none.
qint64 Check_Message_Entry(const QString &Line);

// Zoom of a rich editor by the wheel with Ctrl or Alt: out while the zoom is at least 0.5, in while
// it is at most 3.0; Limited false has no limits.
void Wheel_Zoom(TZelRichEdit *Editor, bool Up, bool Limited);

// Side panes and pane arrangement.
void Show_Side_Panes();
void bt_Show_Collaps_HostClick();
void bt_Swap_VerClick();
void bt_Swap_HorzClick();

// Hooks every editor and pane event of this unit; called by Connect_Window_Events.
void Connect_Editor_Events(Tfrm_main *Form);
