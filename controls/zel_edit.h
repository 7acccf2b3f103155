// TZelEdit: the single-line text control of the program's forms, with right-to-left handling,
// typing filters (numbers only with an upper bound, no kashida, no double spaces), guarded copy and
// paste, a cue text, and the text read as a number or an SQL value.
#pragma once
#include "controls/canvas.h"
#include "controls/zel_general.h"

#include <QLineEdit>

class QMenu;

class TZelEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TZelEdit(QWidget *Owner = nullptr);

    QString Text() const { return text(); }
    void SetText(const QString &Value);
    int SelStart() const;
    void SetSelStart(int Value);
    int SelLength() const;
    void SetSelLength(int Value);
    QString SelText() const { return selectedText(); }
    void SetSelText(const QString &Value) { insert(Value); }

    bool RightToLeft();
    void SetRightToLeft(bool Value);
    bool AutoBiDI() const { return FAutoBiDI; }
    void SetAutoBiDI(bool Value);
    bool NoKashida() const { return FNoKashida; }
    void SetNoKashida(bool Value);
    bool NoSpace() const { return FNoSpace; }
    void SetNoSpace(bool Value);
    bool NumbersOnly() const { return FNumbersOnly; }
    void SetNumbersOnly(bool Value);
    double MaxNumber() const { return FMaxNumber; }
    void SetMaxNumber(double Value) { FMaxNumber = Value; }
    double MinNumber() const { return FMinNumber; }
    void SetMinNumber(double Value) { FMinNumber = Value; }
    bool NoCopy() const { return FNoCopy; }
    void SetNoCopy(bool Value);
    bool NoPaste() const { return FNoPaste; }
    void SetNoPaste(bool Value) { FNoPaste = Value; }
    QString TextHint() const { return FTextHint; }
    void SetTextHint(const QString &Value);
    Graphics::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(Graphics::TAlignment Value);
    bool AutoFocus() const { return FAutoFocus; }
    void SetAutoFocus(bool Value) { FAutoFocus = Value; }
    QString LocalName() const;
    // The trimmed text as a number, rounded half to even; 0 when it is not a number.
    int AsInteger() const;
    // Replaces the text only while NumbersOnly is on.
    void SetAsInteger(int Value);
    // The text itself for numbers, else an SQL string literal of it.
    QString AsSQLValue() const;
    QString TagStr, DataSource, DataField;

    void Copy();
    void Cut();
    void Paste();
    void Undo();
    void Clear_Selection();
    QMenu *Create_Context_Menu();

    virtual ZelGeneral::TText_Filter Text_Filter() const;

signals:
    void OnChange();
    void OnMouseEnter();
    void OnMouseLeave();
    void OnPaste(const QString &Text);
    void OnUndo();
    void OnCut();
    void OnClear();
    void OnBIDIChange();

protected:
    virtual void Apply_Text_Hint(const QString &Text);
    void keyPressEvent(QKeyEvent *Event) override;
    void contextMenuEvent(QContextMenuEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dragMoveEvent(QDragMoveEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void changeEvent(QEvent *Event) override;

private:
    void Text_Changed();
    void Paste_Text(const QString &Text);
    void Drop_Own_Selection();

    bool FRtl = false;
    bool FAutoBiDI = false;
    bool FNoKashida = false;
    bool FNoSpace = false;
    bool FNumbersOnly = false;
    double FMaxNumber = 0;
    double FMinNumber = 0;
    bool FNoCopy = false;
    bool FNoPaste = false;
    QString FTextHint;
    Graphics::TAlignment FAlignment = Graphics::taLeftJustify;
    bool FAutoFocus = false;
    QString FLast_Text;  // the text OnChange last reported
};
