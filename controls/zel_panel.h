// TZelPanel: the panel of the program's forms. It paints its own gradient, picture, frame and caption,
// passes its enabled state to its child controls and reports the mouse and the focus.
#pragma once
#include "controls/canvas.h"
#include "controls/win_colors.h"

#include <QImage>
#include <QWidget>

enum TVerticalAlignment { taAlignTop, taAlignBottom, taVerticalCenter };
enum TBorderStyle { bsNone, bsSingle };

class TZelPanel : public QWidget {
    Q_OBJECT
    // Read by the window rules, which name a control by the caption it shows.
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    explicit TZelPanel(QWidget *Owner = nullptr);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString &Value);
    // The background; with ParentColor on, the parent's colour is used until a colour is set.
    Graphics::TColor Color() const;
    void SetColor(Graphics::TColor Value);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool Value);
    Graphics::TColor FontColor() const { return FFont_Color; }
    void SetFontColor(Graphics::TColor Value);
    Graphics::TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(Graphics::TAlignment Value);

    bool Flat() const { return FFlat; }
    void SetFlat(bool Value);
    TBorderStyle BorderStyle() const { return FBorder_Style; }
    void SetBorderStyle(TBorderStyle Value);
    Graphics::TColor PenColor() const { return FPen_Color; }
    void SetPenColor(Graphics::TColor Value);
    bool Gradiant() const { return FGradiant; }
    void SetGradiant(bool Value);
    bool ShowPicture() const { return FShow_Picture; }
    void SetShowPicture(bool Value);
    const QImage &Picture() const { return FPicture; }
    void SetPicture(const QImage &Value);
    bool PictureStrech() const { return FPicture_Strech; }
    void SetPictureStrech(bool Value);
    bool PictureCentered() const { return FPicture_Centered; }
    void SetPictureCentered(bool Value);
    bool PictureAdjusted() const { return FPicture_Adjusted; }
    void SetPictureAdjusted(bool Value);
    TVerticalAlignment VerticalAlignment() const { return FVertical_Alignment; }
    void SetVerticalAlignment(TVerticalAlignment Value);
    bool EnableControls() const { return FEnable_Controls; }
    // Gives every child control this enabled state; the panel's own state stays.
    void SetEnableControls(bool Value);
    // Stored only.
    bool Checked = false;
    QString TextTag;
    int Tag = 0;

    // Whether a client point lies over the caption's width (the full height counts).
    bool Caption_Hit(int X, int Y) const;
    // Where the picture is drawn for the current size and placement settings.
    QRect Picture_Rect() const;

signals:
    void OnMouseEnter();
    void OnMouseLeave();
    void OnMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void OnClick();
    void OnEnter();
    void OnExit();

protected:
    // Paints the whole panel on the canvas; descendants may draw more after it.
    virtual void Paint(Graphics::TCanvas &Canvas);
    void paintEvent(QPaintEvent *Event) override;
    void changeEvent(QEvent *Event) override;
    void enterEvent(QEnterEvent *Event) override;
    void leaveEvent(QEvent *Event) override;
    void mousePressEvent(QMouseEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;
    void focusInEvent(QFocusEvent *Event) override;
    void focusOutEvent(QFocusEvent *Event) override;

private:
    void Set_Children_Enabled(bool Value);

    QString FCaption;
    Graphics::TColor FColor = Graphics::clBtnFace;
    bool FParentColor = false;
    Graphics::TColor FFont_Color = Graphics::clWindowText;
    Graphics::TAlignment FAlignment = Graphics::taCenter;
    bool FFlat = true;
    TBorderStyle FBorder_Style = bsSingle;
    Graphics::TColor FPen_Color = 0xC0C0C0;
    bool FGradiant = false;
    bool FShow_Picture = true;
    QImage FPicture;
    bool FPicture_Strech = false;
    bool FPicture_Centered = false;
    bool FPicture_Adjusted = false;
    TVerticalAlignment FVertical_Alignment = taAlignTop;
    bool FEnable_Controls = true;
    bool FPressed = false;
};
