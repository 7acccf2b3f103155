// The rules a shown window must keep, checked on its live widgets: controls inside their parent and
// whole inside the window (a scroll area's contents too, across any way it does not scroll), no
// overlapping siblings, whole texts, a mirrored right-to-left layout, a window that fits its screen
// and is not smaller than its layout needs, labels whose text runs under no control placed on them, and grids whose selected row shows its text and whose rows
// on screen are tall enough for a whole line of the font they are drawn in. In a right-to-left
// window, every path its title, labels and messages show is set apart as left to right, and a
// grid's Latin text is laid out left to right. Every window has a title and is a window to a screen
// reader, and every control in it that takes the focus (an editable box's text field too) has a name
// a screen reader reads: in words, with a letter and not the sign the control shows, in the
// interface language, and no two of them by the same name.
#pragma once
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>

class QWidget;

namespace Gallery {
enum class TRule {
    Inside,
    Overlap,
    Text_Fit,
    Mirror,
    Screen,
    Design_Size,
    Row_Text,
    Row_Height,
    Text_Covered,
    Mark_Shapes,
    Cell_Fit,
    Path_Isolation,
    Cell_Direction,
    Text_Cut,
    Reading_Order,
    Window_Name,
    Control_Name,
    Same_Name,
    Window_Edge,
    Page_Keys,
    Cell_Editor,
    Same_Key,
    Reader_Focus,
    Page_Tabs,
    Nested_Control,
    List_Name,
    Menu_Name,
    Key_Reach
};
QString Rule_Name(TRule Rule);

struct TFinding {
    TRule Rule;
    QString Control;  // the control's key; two keys joined by " & " for an overlap
    QString Detail;   // the numbers that broke the rule
};

// A control's place in its parent, as the mirror rule compares it.
struct TPlace {
    QRect Rect;  // in the parent's coordinates
    int Parent_Width = 0;
    bool Kept_Left_To_Right = false;  // inside a container that keeps its left-to-right layout
    bool operator==(const TPlace &) const = default;
};
using TPlaces = QMap<QString, TPlace>;

struct TInspection {
    QList<TFinding> Findings;
    TPlaces Places;
};

// Checks a shown window. With the English places of the same window it checks mirroring too.
TInspection Inspect(QWidget *Window, const TPlaces *English = nullptr);

// A control as a finding names it: its own name, else its parent's key and its class.
QString Control_Key(QWidget *W);
}
