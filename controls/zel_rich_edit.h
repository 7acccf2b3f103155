// TZelRichEdit: the rich-text control of the main window's editors and of the viewer panes, with
// right-to-left handling, typing filters, guarded copy and paste, zoom, line spacing, and
// highlighting and colouring of ranges and of every occurrence of a text.
// Highlights are drawn over the text (extra selections): they never change the document, raise no
// change event and leave no undo step. Use Cut/Copy/Paste/Undo and OnChange rather than the
// QTextEdit slots and textChanged, which bypass the control's rules.
#pragma once
#include "controls/canvas.h"
#include "controls/win_colors.h"
#include "controls/zel_general.h"

#include <QList>
#include <QString>
#include <QTextCharFormat>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <utility>
#include <vector>

class QMenu;

// The length of the longest stretch of Text that offers no place to break a line.
int Longest_Unbroken_Run(const QString &Text);

// One hit of Mark_All.
struct TLinkItem {
    qint32 Index = 0;  // position of the hit in the list
    QString Link;      // left empty
    QString Text;      // the searched text
    qint32 Start = 0;  // document position of the hit
    qint32 Length = 0;
};
using TLinkItem_List = QList<TLinkItem>;

class TZelRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TZelRichEdit(QWidget *Owner = nullptr);

    // The text with CR LF line breaks; no-break spaces are kept.
    QString Text() const;
    void SetText(const QString &Value);
    // Appends a line (a paragraph) in the current character format.
    void Lines_Add(const QString &Line);
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);
    QString SelText() const;
    // Replaces the selection, in the current character format.
    void SetSelText(const QString &Value);
    QTextCharFormat SelAttributes() const;
    // Merged into the selection, or into what is typed next when nothing is selected.
    void SetSelAttributes(const QTextCharFormat &Format);
    void SetSelColor(Graphics::TColor Color);
    // Raises (positive) or lowers the selection's baseline, in twips (1/20 point).
    void SetSelBaselineOffset(int Twips);
    // Bullet numbering of the caret's paragraph on or off.
    void SetParagraphNumbering(bool Bullet);
    // Repainting waits until the last End_Update.
    void Begin_Update();
    void End_Update();

    bool RightToLeft() { return GetRightToLeft(); }
    bool GetRightToLeft();
    void SetRightToLeft(bool Value);
    bool AutoBiDI() const { return FAutoBiDI; }
    void SetAutoBiDI(bool Value);
    bool NoKashida() const { return FNoKashida; }
    void SetNoKashida(bool Value);
    bool NoSpace() const { return FNoSpace; }
    void SetNoSpace(bool Value);
    bool NoCopy() const { return FNoCopy; }
    void SetNoCopy(bool Value) { FNoCopy = Value; }
    bool NoPaste() const { return FNoPaste; }
    void SetNoPaste(bool Value) { FNoPaste = Value; }
    bool AutoFocus() const { return FAutoFocus; }
    void SetAutoFocus(bool Value) { FAutoFocus = Value; }
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    // Stored; pastes and drops are plain text either way.
    bool PlainText() const { return FPlain_Text; }
    void SetPlainText(bool Value) { FPlain_Text = Value; }
    // Stored; the desktop's input method decides the keyboard.
    bool AutoKeyboardLayout() const { return FAuto_Keyboard_Layout; }
    void SetAutoKeyboardLayout(bool Value) { FAuto_Keyboard_Layout = Value; }
    QString LocalName() const;
    // Read-only while locked, whatever setReadOnly is told meanwhile; unlocked, the editor takes
    // the state it was last told.
    bool Locked() const { return FLocked; }
    void SetLocked(bool Value);
    // While the editor shows only the beginning of a text too long to edit in place
    // (controls/text_in_part.h): the beginning shown, to show it again when a command changed it.
    struct TPart_Shown {
        bool In_Part = false;
        QString Beginning;
    };
    const TPart_Shown &Part_Shown() const { return FPart_Shown; }
    void Set_Part_Shown(TPart_Shown Value) { FPart_Shown = std::move(Value); }

    // The zoom factor (1.0 at creation), stored as the ratio actually applied on a 16384 scale.
    float Zoom() const { return FZoom; }
    void SetZoom(float Value);
    void Zoom_In() { SetZoom(FZoom + 0.2f); }
    void Zoom_Out() { SetZoom(FZoom - 0.2f); }
    // Paragraph line spacing: 0 single, 1 one and a half, 2 double.
    quint8 LineSpacing() const { return FLine_Spacing; }
    void SetLineSpacing(quint8 Rule);

    int GetCurLine() const;
    void SetCurLine(int Line);
    int GetCurCol() const;
    void SetCurCol(int Col);
    QPoint Caret_Point() const;
    int Char_At_Point(const QPoint &Point) const;
    int Line_At_Point(const QPoint &Point) const;

    void Highlight_Range(int Start, int Length, Graphics::TColor Color);
    // Background colour on every occurrence (letter case ignored); an empty text finds nothing.
    // Occurrences that touch are one mark.
    void Highlight_All(const QString &Text, Graphics::TColor Color);
    // The same with the text of each occurrence in Text_Color too.
    void Highlight_All(const QString &Text, Graphics::TColor Color, Graphics::TColor Text_Color);
    // Text colour on every occurrence, one item appended to Hits per hit, numbered on.
    void Mark_All(TLinkItem_List &Hits, const QString &Text, Graphics::TColor Color);
    void Clear_Highlights();
    // Takes away the highlights of that background colour alone (Highlight_Range, Highlight_All
    // without a text colour); the other marks stay.
    void Clear_Highlights(Graphics::TColor Color);
    // The highlights and marks held, in the order they were made (tests and painting helpers read
    // them). Of a great many, only those near the view are drawn.
    QList<QTextEdit::ExtraSelection> Highlights() const;

    void Copy();
    void Cut();
    void Paste();
    void Undo();
    void Clear_Selection();
    QMenu *Create_Context_Menu();

    virtual ZelGeneral::TText_Filter Text_Filter() const;

    // Reworks each change of the text before it is told: Before and After are the texts (LF line
    // breaks) before and after it, Caret a place in After that the settler carries into its result.
    using TSettler = std::function<QString(const QString &Before, const QString &After, qsizetype &Caret)>;
    void SetSettler(TSettler Settler) { FSettler = std::move(Settler); }

signals:
    void OnChange();
    void OnEnter();
    void OnExit();
    void OnMouseEnter();
    void OnPaste(const QString &Text);
    void OnUndo();
    void OnCut();
    void OnClear();
    void OnBIDIChange();
    void OnVScrollChange(qint16 Position);
    // The wheel turned; a handler that sets *Handled stops the scrolling.
    void OnMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint Pos, bool *Handled);
    void OnMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint Pos, bool *Handled);
    // Keys before the control handles them; a handler that sets the key to 0 stops it there.
    void OnKeyDown(int *Key, Qt::KeyboardModifiers Shift);
    void OnKeyPress(QChar *Key);
    void OnKeyUp(int *Key, Qt::KeyboardModifiers Shift);
    void OnMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    // The size the whole text needs (for panes that grow with their text).
    void OnResizeRequest(const QRect &Rect);

protected:
    void keyPressEvent(QKeyEvent *Event) override;
    void keyReleaseEvent(QKeyEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dragMoveEvent(QDragMoveEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;
    bool canInsertFromMimeData(const QMimeData *Source) const override;
    void insertFromMimeData(const QMimeData *Source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    void Contents_Changed();
    void Fit_Wrap_Mode(int From, int Removed, int Added);
    void Set_Wrap_Anywhere(bool Value);
    void Check_Wrap_Mode();
    void Apply_Text_Options();
    void Apply_Line_Spacing(bool Only_Missing);
    void Apply_Zoom_Font();
    void Paste_Text(const QString &Text);
    void Filter_Now();
    void Prune_Highlights();
    // The marks drawn: at once, or at the last End_Update.
    void Show_Highlights();
    // Marks near the view drawn again once the view has moved (only while they are too many to draw).
    void Follow_View();
    void Add_Occurrences(const QString &Text, const QTextCharFormat &Format, TLinkItem_List *Hits);
    void Add_Mark(int Start, int End, const QTextCharFormat &Format);
    // Marks follow an edit as a cursor's selection would.
    void Shift_Marks(int From, int Removed, int Added);

    bool FRtl = false;
    bool FAutoBiDI = false;
    bool FNoKashida = false;
    bool FNoSpace = false;
    bool FNoCopy = false;
    bool FNoPaste = false;
    bool FAutoFocus = false;
    bool FWantReturns = true;
    bool FPlain_Text = false;
    bool FAuto_Keyboard_Layout = false;
    bool FLocked = false;
    TPart_Shown FPart_Shown;
    bool FWanted_Read_Only = false;  // the state asked for while locked
    bool FLocking = false;           // our own setReadOnly
    bool FWrap_Anywhere = false;
    bool FSetting_Text = false;  // SetText chose the wrap mode for the whole text
    QTimer FWrap_Check;          // whether a long run is left, once typing pauses  // wrapping anywhere for a run too long to break at words
    float FZoom = 1.0f;
    quint8 FLine_Spacing = 0;
    QFont FBase_Font;       // the font at zoom 1
    bool FZooming = false;  // our own font change
    bool FIn_Change = false;
    int FUpdate_Depth = 0;
    bool FHighlights_Due = false;  // marks changed while updates were suspended
    QString FLast_Text;
    TSettler FSettler;
    // A highlight or mark: a stretch of the document and the format it is drawn in.
    struct TMark {
        int Start = 0;
        int End = 0;
        int Format = 0;  // in FFormats
    };
    std::vector<TMark> FMarks;
    QList<QTextCharFormat> FFormats;
    bool FView_Due = false;      // a Follow_View is queued
    bool FDrawn_In_Part = false;  // the marks drawn are those near the view, not all
};
