// TCollapsePanel: the title bar, its colours and the stepped collapse and expand.
#include "controls/collapse_panel.h"

#include "controls/zel_general.h"

#include <cmath>

using namespace Graphics;

// Color_To_RGB turns Color into a plain RGB value first; each channel then loses its own share,
// rounded to nearest. At 5 per cent a channel of 200 becomes 200 - 10 = 190, and one of 31 becomes
// 31 - round(1.55) = 29.
TColor Color_Darker(TColor Color, int Percent)
{
    const int P = qMin(Percent, 100);
    const TColor C = Color_To_RGB(Color);
    auto Lower = [P](int V) { return V - int(std::nearbyint(V * P / 100.0)); };
    return RGB_Color(Lower(Get_R_Value(C)), Lower(Get_G_Value(C)), Lower(Get_B_Value(C)));
}

TColor Color_Lighter(TColor Color, int Percent) { return ZelGeneral::Lighten_Color(Color, Percent); }

TCollapsePanel::TCollapsePanel(QWidget *Owner) : TZelPanel(Owner)
{
    FTitle_Bar = new TZelPanel(this);
    FTitle_Bar->setObjectName(QStringLiteral("Title_Bar"));
    FTitle_Bar->SetBorderStyle(bsNone);
    FTitle_Bar->SetParentColor(true);
    FTitle_Bar->SetAlignment(taLeftJustify);
    FTitle_Bar->SetVerticalAlignment(taVerticalCenter);
    QFont Title_Font(QStringLiteral("Arial"));
    Title_Font.setPointSize(11);
    Title_Font.setBold(true);
    FTitle_Bar->setFont(Title_Font);
    FTitle_Bar->SetFontColor(0x313131);
    FTitle_Bar->setCursor(Qt::PointingHandCursor);
    connect(FTitle_Bar, &TZelPanel::OnClick, this, &TCollapsePanel::Title_Click);
    // Hovering paints a shade 5 per cent darker than FTitle_Color, and leaving paints FTitle_Color
    // again, so the stored colour itself is never changed by the mouse.
    connect(FTitle_Bar, &TZelPanel::OnMouseEnter, this,
            [this] { FTitle_Bar->SetColor(Color_Darker(FTitle_Color, 5)); });
    connect(FTitle_Bar, &TZelPanel::OnMouseLeave, this, [this] { FTitle_Bar->SetColor(FTitle_Color); });

    resize(300, 130);
    FTitle_Bar->setGeometry(0, 0, width(), 26);
    FTitle_Bar->show();
    // Both heights start at the 130 the panel was just resized to, so the first collapse has a
    // height to come back to.
    FKept_Height = 130;
    FDesign_Height = 130;
    SetTitle(QStringLiteral("Title"));
    // Goes through SetTitleColor so FTitle_Color records the colour that the hover handlers return
    // to.
    SetTitleColor(Color_Lighter(Color(), 40));
}

// Each of the three setters returns early on an unchanged value, leaving the title bar untouched.
void TCollapsePanel::SetTitle(const QString &Value)
{
    if (Value == FTitle)
        return;
    FTitle = Value;
    FTitle_Bar->SetCaption(Value);
}

void TCollapsePanel::SetTitleColor(TColor Value)
{
    if (Value == FTitle_Color)
        return;
    FTitle_Color = Value;
    FTitle_Bar->SetColor(Value);
}

void TCollapsePanel::SetTitleAignment(TAlignment Value)
{
    if (Value == FTitle_Alignment)
        return;
    FTitle_Alignment = Value;
    FTitle_Bar->SetAlignment(Value);
}

// A fixed height sets minimum and maximum together, so a layout cannot stretch the panel back
// during or after the steps.
void TCollapsePanel::Set_Height(int Value) { setFixedHeight(Value); }

void TCollapsePanel::SetCollapse(bool Value)
{
    if (Value == FCollapse)
        return;
    // Slots get a pointer to Cancel; any slot that sets it stops the change before FCollapse or
    // the height is touched.
    bool Cancel = false;
    emit OnCollapse(&Cancel);
    if (Cancel)
        return;
    FCollapse = Value;
    const int Bar_Bottom = FTitle_Bar->y() + FTitle_Bar->height();
    if (Value) {
        // A panel already squeezed small keeps the height it had before.
        if (height() > 40)
            FDesign_Height = height();
        FKept_Height = FDesign_Height;
        // Collapsing steps down 16 pixels at a time. From 130 with the bar ending at 26 the target
        // is 28, and the heights set are 129, 113, 97, 81, 65, 49 and 33, then exactly 28.
        const int Target = Bar_Bottom + 2;
        int Threshold = FKept_Height;
        for (int I = FKept_Height; I >= Target; --I)
            if (I < Threshold) {
                Set_Height(I);
                Threshold = I - 15;
            }
        Set_Height(Target);
    } else {
        FKept_Height = FDesign_Height;
        // A design height no taller than the bar plus 30 (56 with a 26-pixel bar) would barely
        // show anything, so 200 is used instead.
        if (FKept_Height <= FTitle_Bar->height() + 30)
            FKept_Height = 200;
        // Expanding also steps by 16 from 30. Towards 130 the heights set are 30, 46, 62, 78, 94,
        // 110 and 126, then exactly 130.
        int Threshold = 15;
        for (int I = 30; I <= FKept_Height; ++I)
            if (I > Threshold) {
                Set_Height(I);
                Threshold = I + 15;
            }
        Set_Height(FKept_Height);
    }
    // Cancel is still false here, and nothing reads it after the signal.
    emit OnAfterCollapse(&Cancel);
}

void TCollapsePanel::Title_Click()
{
    // OnTitleClick fires before the toggle, so its slots still see the old Collapse value.
    emit OnTitleClick();
    SetCollapse(!FCollapse);
    setFocus(Qt::MouseFocusReason);
}

void TCollapsePanel::resizeEvent(QResizeEvent *Event)
{
    TZelPanel::resizeEvent(Event);
    // Keeps the bar as wide as the panel while its own top and height stay put.
    FTitle_Bar->setGeometry(0, FTitle_Bar->y(), width(), FTitle_Bar->height());
}
