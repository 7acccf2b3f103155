// Window helpers of uCommon and QelUtil: keeping forms on their screen, right-to-left list views and
// placements, and choosing a file through a dialog that tests can answer.
#pragma once

#include <QApplication>
#include <QRect>
#include <QString>

#include <functional>
#include <initializer_list>

class QHBoxLayout;
class QWidget;

// The hourglass cursor for the life of the guard, restored on every path out.
struct TBusy_Cursor {
    TBusy_Cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusy_Cursor() { QApplication::restoreOverrideCursor(); }
    TBusy_Cursor(const TBusy_Cursor &) = delete;
    TBusy_Cursor &operator=(const TBusy_Cursor &) = delete;
};

// The widget with its object name, for building forms in one expression.
template <class T>
T *Named(T *Widget, const char *Name)
{
    Widget->setObjectName(QLatin1String(Name));
    return Widget;
}

namespace uCommon {
// The form's outer rectangle moved, and shrunk when needed, to lie inside the work area; a form
// larger than the area ends at its top left, 10 pixels smaller than it each way.
QRect Fit_Rect_In_Area(const QRect &form, const QRect &area);
// The form's outer rectangle, its frame counted even before the window manager has drawn it (and
// never the passing frame the window system may report while it draws it).
QRect Outer_Rect(const QWidget *form);
// Applies Fit_Rect_In_Area to a form's outer rectangle (its frame counted) against the work area of
// the screen that shows it.
void Fit_Form_On_Screen(QWidget *form);
// Sizes a form to what its layout asks for, at least least_width wide; texts that wrap are measured
// at the width taken. For forms whose texts change with the interface language.
void Fit_To_Layout(QWidget *form, int least_width);
// Centres a form over its owner and fits it on the owner's screen; without a shown owner the form
// is only fitted on its screen.
void Place_Over_Owner(QWidget *form, const QWidget *owner);
// The window the user works in: the active one, else the last active one still shown; never
// besides itself.
QWidget *Working_Window(const QWidget *besides = nullptr);
// The window a form opens over: its parent's window, else the window it is transient for, else the
// window the user works in.
QWidget *Owner_Window(const QWidget *form);
// The placing of every window as it shows, done for all of them by an application event filter
// that each program with windows gets at its start: the first time over its owner (unless its own
// code placed it), later where it was left; always wholly on its screen, never larger than the work
// area. Menus, tips and pop-ups are left where they stand.
void Place_Window(QWidget *form);
// Whether Escape closes a window: every window but the main one, which Escape must never end.
enum class TEscape { Closes, Stays };
// The rules every window keeps, whatever its own code does, installed once where the window is made
// (the table of long-lived windows, the base dialog, the message box): Escape closes it as its
// close box does (a dialog closes by its own nature; any other window when a control inside leaves
// the key unused, unless Escape stays), and each time it shows, after its own show handling has set
// its texts, its controls are named in words (Name_Controls). Calling it again changes nothing.
void Keep_Window_Rules(QWidget *form, TEscape escape = TEscape::Closes);
// Names for a screen reader each focusable control of the form that it would otherwise read without
// words: a button that shows a sign (a picture, "...", "T") by its hint, a control by the label that
// names it or by its hint, a panel by its caption or the label it holds, the text field of an
// editable box and a box's dropped-down list as its box, and a caption read without the blanks
// around it. Run after the form's
// texts are set in the interface language, so every name is in that language; names the form gives
// itself stay. Two controls of one kind that would be heard by the same name are told apart by the
// words around each ("Browse, Location", "Browse, Active TM"): the label of its row, else the
// caption of the group box, panel or page it lies in. Controls that show later in a shown window (a
// page switched to) are named so again, after their own show handling.
void Name_Controls(QWidget *form);
// A text in words: two letters at least (one letter alone is a sign, as a button's "T" is), once
// its accelerator marks are removed.
bool Has_Words(const QString &text);
// A row of buttons standing together at the end edge (the right, or the left right to left).
QHBoxLayout *End_Buttons(std::initializer_list<QWidget *> buttons);
// Puts the buttons, in this order, last in the form's Tab order: after every other control, however
// early they were made (a window's OK and Cancel after its pages).
void Tab_Last(QWidget *form, std::initializer_list<QWidget *> buttons);

// Layouts already follow each widget's layout direction, so there are no anchors to set here;
// kept so that localizing a window reads the same everywhere.
inline void Set_Bidi_Anchors(QWidget *) {}

// A dialog filter in the "Description|*.po;*.pot|All|*.*" form as a Qt filter
// ("Description (*.po *.pot);;All (*)"), each description, given in English, in the interface language.
QString Qt_File_Filter(const QString &filter);
// An open-file dialog starting in the program's folder; the chosen file's full name, '' when cancelled.
QString Select_File(const QString &filter);

// The open-file dialog behind Select_File and other callers; filter in the Qt form.
QString Ask_Open_File_Name(QWidget *parent, const QString &caption, const QString &folder, const QString &filter);
// Test seam: answers open-file dialogs instead of showing one (arguments as Ask_Open_File_Name).
using TOpen_File_Hook = std::function<QString(const QString &caption, const QString &folder, const QString &filter)>;
// An empty hook restores the real dialog.
void Set_Open_File_Hook(TOpen_File_Hook hook);
}

namespace QelUtil {
using uCommon::Fit_Form_On_Screen;
// Mirrors the horizontal place of the children that no layout places (layouts mirror their own);
// applied twice it gives back the first placement.
void Mirror_Anchors(QWidget *parent);
// Lays a list view (or any control) and its header out right to left, or back to left to right.
void Set_ListView_Rtl(QWidget *view, bool on);
// Right to left, Qt's splitter places each pane one pixel right of its mirror, the start pane then
// reaching past the splitter's right edge: gives every horizontal splitter in the form that is right
// to left one pixel of right margin (and takes it back left to right). Run after a change of direction.
void Keep_Splitters_Inside(QWidget *form);
}
