// TZelMemo: the multi-line text control of the program's forms, with right-to-left handling,
// typing filters, guarded copy and paste, a cue text and caret line and column.
#pragma once
#include "controls/canvas.h"
#include "controls/zel_general.h"

#include <QPlainTextEdit>

class QMenu;

class TZelMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TZelMemo(QWidget *Owner = nullptr);

    // The text with CR LF line breaks; no-break spaces are kept.
    QString Text() const;
    void SetText(const QString &Value);
    // Caret and selection as document positions (a line break counts as one character).
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);
    QString SelText() const;
    void SetSelText(const QString &Value);

    // Reading re-reads the window's direction.
    bool RightToLeft();
    // A change moves the caret to the end of the text.
    void SetRightToLeft(bool Value);
    bool AutoBiDI() const { return FAutoBiDI; }
    void SetAutoBiDI(bool Value);
    bool NoKashida() const { return FNoKashida; }
    void SetNoKashida(bool Value);
    bool NoSpace() const { return FNoSpace; }
    void SetNoSpace(bool Value);
    bool NoCopy() const { return FNoCopy; }
    void SetNoCopy(bool Value);
    bool NoPaste() const { return FNoPaste; }
    void SetNoPaste(bool Value);
    QString TextHint() const { return FTextHint; }
    void SetTextHint(const QString &Value);
    Graphics::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(Graphics::TAlignment Value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool Value) { FWantReturns = Value; }
    bool AutoFocus() const { return FAutoFocus; }
    void SetAutoFocus(bool Value) { FAutoFocus = Value; }
    // English name of the active input language.
    QString LocalName() const;
    // Stored only.
    QString TagStr, DataSource, DataField;

    int GetCurLine() const;
    void SetCurLine(int Line);
    int GetCurCol() const;
    void SetCurCol(int Col);
    int GetCaretLine() const { return GetCurLine(); }

    // The editing commands, as the keys and the context menu run them.
    void Copy();
    void Cut();
    void Paste();
    void Undo();
    // Deletes the selection.
    void Clear_Selection();
    // The control's context menu (the caller owns it).
    QMenu *Create_Context_Menu();

    // The filter settings typing is run through.
    virtual ZelGeneral::TText_Filter Text_Filter() const;

signals:
    // After the text changed and the filters and the direction were applied to it.
    void OnChange();
    void OnMouseEnter();
    void OnMouseLeave();
    void OnPaste(const QString &Text);
    void OnUndo();
    void OnCut();
    void OnClear();
    void OnBIDIChange();
    void OnVScrollChange(qint16 Position);
    // The wheel turned; a handler that sets *Handled stops the scrolling.
    void OnMouseWheelDown(Qt::KeyboardModifiers Shift, QPoint Pos, bool *Handled);
    void OnMouseWheelUp(Qt::KeyboardModifiers Shift, QPoint Pos, bool *Handled);

protected:
    virtual void Apply_Text_Hint(const QString &Text);
    void keyPressEvent(QKeyEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dragMoveEvent(QDragMoveEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    void wheelEvent(QWheelEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    bool canInsertFromMimeData(const QMimeData *Source) const override;
    void insertFromMimeData(const QMimeData *Source) override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    void Text_Changed();
    void Filter_Now(bool Numbers_Only_Direct);
    void Apply_Text_Options();
    void Paste_Text(const QString &Text);

    bool FRtl = false;
    bool FAutoBiDI = false;
    bool FNoKashida = false;
    bool FNoSpace = false;
    bool FNoCopy = false;
    bool FNoPaste = false;
    QString FTextHint;
    Graphics::TAlignment FAlignment = Graphics::taLeftJustify;
    bool FWantReturns = true;
    bool FAutoFocus = false;
    bool FIn_Change = false;
    QString FLast_Text;  // the text OnChange last reported
};
