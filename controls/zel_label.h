// TZelLabel: the label of the program's forms, with a drop shadow, a frame of its own colour and
// width, vertical centring and one "selected" marker among the labels of a parent.
#pragma once
#include "controls/canvas.h"
#include "controls/win_colors.h"

#include <QWidget>

class TZelLabel : public QWidget {
    Q_OBJECT
    // Read by the window rules, which name a control by the caption it shows.
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    explicit TZelLabel(QWidget *Owner = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    // The text as painted: the caption, unless a label that must leave room for something shortens it.
    virtual QString Shown_Caption() const { return FCaption; }
    Graphics::TColor Color() const { return FColor; }
    void SetColor(Graphics::TColor Value);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    Graphics::TColor FontColor() const { return FFont_Color; }
    void SetFontColor(Graphics::TColor Value);
    Graphics::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(Graphics::TAlignment Value);
    bool WordWrap() const { return FWord_Wrap; }
    void SetWordWrap(bool Value);
    bool ShowAccelChar() const { return FShow_Accel_Char; }
    void SetShowAccelChar(bool Value);

    Graphics::TColor ShadowColor() const { return FShadow_Color; }
    void SetShadowColor(Graphics::TColor Value);
    bool Border() const { return FBorder; }
    void SetBorder(bool Value);
    Graphics::TColor BorderColor() const { return FBorder_Color; }
    void SetBorderColor(Graphics::TColor Value);
    int BorderWidth() const { return FBorder_Width; }
    void SetBorderWidth(int Value);
    bool VericalCenter() const { return FVerical_Center; }
    void SetVericalCenter(bool Value);
    bool Selected() const { return FSelected; }
    // Selecting a label unselects every other TZelLabel of the same parent.
    void SetSelected(bool Value);
    int Tag = 0;
    // Something answers its click: a listener hears it as a push button.
    bool Clickable() const;

    // Where the text and its shadow are drawn in the client area (for the current settings).
    QRect Text_Rect() const;
    QRect Shadow_Rect() const;
    // The DrawText flags of the text.
    int Text_Flags() const;

signals:
    void OnClick();
    void OnCaptionChange();
    void OnMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnMouseEnter();
    void OnMouseLeave();

protected:
    virtual void Paint(Graphics::TCanvas &Canvas);
    void paintEvent(QPaintEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    int Measured_Text_Height() const;
    void Changed();

    QString FCaption;
    Graphics::TColor FColor = Graphics::clBtnFace;
    bool FTransparent = false;
    Graphics::TColor FFont_Color = Graphics::clWindowText;
    Graphics::TAlignment FAlignment = Graphics::taLeftJustify;
    bool FWord_Wrap = false;
    bool FShow_Accel_Char = true;
    Graphics::TColor FShadow_Color = Graphics::clNone;
    bool FBorder = false;
    Graphics::TColor FBorder_Color = 0x808080;
    int FBorder_Width = 1;
    bool FVerical_Center = false;
    bool FSelected = false;
    bool FPressed = false;
};
