// Every keyboard command of the main window: the form-wide keys, seen by an application event
// filter before the focused control, and the key handlers of the grids, the editors and the panes.
#pragma once
#include "mainwindow/command_door.h"

#include <QObject>
#include <QPointer>
#include <QHash>
#include <QSet>

#include <QString>
#include <QKeyCombination>

#include <span>

class QKeyEvent;
class Tfrm_main;

// Where a key of the main window acts.
enum class TKey_Place { Window, Grid, Suggestions, Translation, Source, Comments, Find_Box };

// One keyboard command of the main window. The form-wide filter runs the window's keys from these
// rows, and the translation editor takes its tokens from them; the other places' rows name keys that
// their control's own handler takes. The user guide's key list is written from this table.
struct TMain_Key {
    TKey_Place Place = TKey_Place::Window;
    // What the key does while a console program runs (every row says): keys that move and edit go
    // ahead; one whose command reaches the whole catalog waits.
    TRow_Reach Reach;
    // The key as pressed. Ctrl and Alt must be as given; Shift may be held as well.
    QKeyCombination Key;
    // The keys as a person reads them, for a row whose key text would mislead; else empty.
    const char *Keys = "";
    // What the key does, in English.
    const char *Action = "";
    // The form-wide command; true when the key goes no further.
    bool (*Run)(Tfrm_main &Form, QObject *Watched, const QKeyEvent &Event) = nullptr;
    // The text a row of the translation editor puts in at the caret.
    const char *Inserts = "";
};

// Every key of the main window besides the menus' own shortcuts, by place. A row whose key is a
// digit key (Key_0) stands for the ten digits.
std::span<const TMain_Key> Main_Key_Table();
// The row's keys as the user reads them ("Ctrl+Alt+T").
QString Main_Key_Text(const TMain_Key &Row);

// The grid's current row one down or one up (never onto the title row); the message editor steps
// through the catalog with them too.
void Select_Next_Row();
void Select_Previous_Row();

// The digit 0..9 of a digit-row key with Ctrl+Shift: the key's native scan code decides (Shift+3 gives
// a symbol that depends on the layout), else Key_0..Key_9; -1 for any other key.
int Digit_Row_Key(const QKeyEvent &Event);

// The form-wide keys (the form's key preview): installed on the application, acting only on the
// main window's own widgets; a key that propagates to parent widgets is handled once.
class TMain_Key_Filter : public QObject {
    Q_OBJECT
public:
    explicit TMain_Key_Filter(Tfrm_main *Form);
    // A rule of the key entry (uCommon::Add_Key_Rule).
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    // True when the key is consumed.
    bool FormKeyDown(QObject *Watched, QKeyEvent *Event);
    bool Grid_Key(QKeyEvent *Event);
    // The row of a key handled by the control that has it (the grid, an editor, the find box).
    const TMain_Key *Place_Row(const QObject *Watched, const QKeyEvent &Event) const;

    Tfrm_main *FForm;
    // The press last handled and the widget it reached: a key a child ignores travels on to the
    // child's parents as the same event, and is handled once.
    const QEvent *FLast = nullptr;
    QPointer<QObject> FLast_Receiver;
    int FLast_Key = 0;
    Qt::KeyboardModifiers FLast_Modifiers;
    // Keys last pressed with Ctrl or Alt, with the modifiers they were pressed with. The translation
    // editor acts on a key's release by the modifiers it sees then; when the user lets go of a
    // modifier first, the editor still gets the release as the key was pressed, so Ctrl+Shift+S
    // inserts its token, and Alt+Z or Ctrl+T never count as typing (which clears the fuzzy mark).
    QHash<int, Qt::KeyboardModifiers> FCommand_Keys;
    bool Command_Key_Released(QObject *Watched, const QKeyEvent *Event);
    // Keys whose press reached this window. A release without one belongs to a press another
    // window took (Enter that answered a box closing on it) and is no typing here.
    QSet<int> FPressed;
    const QEvent *FResent = nullptr;  // the release being passed on as pressed
};

// Installs the form-wide key filter and hooks the grids', editors' and find box's key handlers.
// Safe to call more than once. Connect_Window_Events (every event hook of this window) calls it.
void Connect_Main_Keys(Tfrm_main *Form);
// Keys, grid, editor and pane events of the main window; safe to call more than once.
void Connect_Window_Events(Tfrm_main *Form);
