// TGridEditor: the in-place memo editor of a TZelGrid. It opens over the current cell on Enter, F2,
// typing or a double click; Enter stores its text into the cell, Alt+Enter adds a line break and
// Esc leaves the cell as it was. One that stores when left (an editor of a message's text) also
// stores its text when it is left any other way (the focus elsewhere, another window made active);
// the main window's door settles such editors. Any other brings its window the rules by which the
// window's commands store it first and its Cancel drops it (open_editors.h).
#pragma once
#include <QFont>
#include <QPlainTextEdit>

#include <functional>

class QMenu;

namespace zelGrid {

class TZelGrid;

class TGridEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TGridEditor(TZelGrid *Grid);

    TZelGrid *Grid() const { return FGrid; }
    // The last stored text differed from the cell.
    bool Modified = false;
    bool NumberOnly = false;  // stored only
    // The focus going elsewhere stores the text as Enter does, so that nothing typed stays behind.
    bool Stores_When_Left() const { return FStores_When_Left; }
    void Set_Stores_When_Left(bool Value) { FStores_When_Left = Value; }

    // The text with CR LF line breaks, no-break spaces kept.
    QString Text() const;
    void SetText(const QString &Value);
    bool Showing() const { return !isHidden(); }
    // Shown with a text other than the one it opened on: typed and not stored yet.
    bool Has_Typed_Text() const { return Showing() && !FShown_In_Part && Text() != FOpened_Text; }
    // Shows only the beginning of its cell's text.
    bool Shown_In_Part() const { return Showing() && FShown_In_Part; }

    // Opens over cell (ACol, ARow) with its text followed by Append; the caret goes to the character
    // under the mouse with AtMouse, else to the end. Fixed cells never open. A text too long to edit
    // in place shows its beginning, read-only, and nothing is appended or stored.
    void ShowAt(int ACol, int ARow, bool AtMouse, const QString &Append = QString());
    // Opens on the cell under the mouse, when there is one.
    void Show_At_Mouse();
    // Stores a changed text into the grid's current cell (not when read-only) and reports it.
    void Commit();
    // When shown: stores the text and hides.
    void Leave();
    // When shown: hides as Esc does, the cell keeping its text.
    void Drop();
    // Follows the current cell after column or row resizes.
    void Place();

    // Reworks each change typed into the editor before it shows (as TZelRichEdit's settler does):
    // Before and After are the texts (LF line breaks) before and after it, Caret a place in After
    // that the settler carries into its result. Not run while the editor is filled.
    using TSettler = std::function<QString(const QString &Before, const QString &After, qsizetype &Caret)>;
    void SetSettler(TSettler Settler) { FSettler = std::move(Settler); }

    QMenu *PopupMenu() const { return FPopup_Menu; }
    void SetPopupMenu(QMenu *Menu) { FPopup_Menu = Menu; }

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;

private:
    void Close_Editor();
    void Fit_Height();
    void Settle();
    void Settle_Shown();

    TZelGrid *FGrid;
    QMenu *FPopup_Menu = nullptr;
    TSettler FSettler;
    QString FLast_Text;     // the text as last settled or filled, LF line breaks
    QString FOpened_Text;   // the cell's text as the editor first showed it
    bool FFilling = false;  // the program, not the user, changes the text
    bool FStores_When_Left = false;
    bool FClosing = false;  // the editor is being left or closed; its focus going is no leaving
    // What Fit_Height measured last, and its height.
    QString FMeasured;
    int FMeasured_Width = 0;
    QFont FMeasured_Font;
    int FMeasured_Height = 0;
    bool FShown_In_Part = false;     // shows the beginning of a text too long to edit in place
    bool FWanted_Read_Only = false;  // read-only as its owner set it, before a text shown in part
};

}  // namespace zelGrid

using zelGrid::TGridEditor;
