// TCollapsePanel: a panel with a title bar across its top; a click on the bar collapses the panel to
// the bar or expands it again, in small height steps.
#pragma once
#include "controls/zel_panel.h"

// Each channel moved Percent per cent (at most 100) towards black, or towards white.
Graphics::TColor Color_Darker(Graphics::TColor Color, int Percent);
Graphics::TColor Color_Lighter(Graphics::TColor Color, int Percent);

class TCollapsePanel : public TZelPanel {
    Q_OBJECT
public:
    explicit TCollapsePanel(QWidget *Owner = nullptr);

    QString Title() const { return FTitle; }
    void SetTitle(const QString &Value);
    Graphics::TColor TitleColor() const { return FTitle_Color; }
    void SetTitleColor(Graphics::TColor Value);
    Graphics::TAlignment TitleAignment() const { return FTitle_Alignment; }
    void SetTitleAignment(Graphics::TAlignment Value);
    // The expanded height to return to.
    int DesignHeight() const { return FDesign_Height; }
    void SetDesignHeight(int Value) { FDesign_Height = Value; }
    bool Collapse() const { return FCollapse; }
    // Collapses to the title bar or expands again; OnCollapse may cancel. The height set on the way
    // is fixed, so a layout keeps it.
    void SetCollapse(bool Value);
    TZelPanel *Title_Bar() const { return FTitle_Bar; }

signals:
    void OnTitleClick();
    // Before collapsing or expanding; setting *Cancel stops it.
    void OnCollapse(bool *Cancel);
    // After collapsing or expanding (Cancel is not read).
    void OnAfterCollapse(bool *Cancel);

protected:
    void resizeEvent(QResizeEvent *Event) override;

private:
    void Title_Click();
    void Set_Height(int Value);

    TZelPanel *FTitle_Bar = nullptr;  // owned through the parent link
    QString FTitle;
    Graphics::TColor FTitle_Color = Graphics::clNone;
    Graphics::TAlignment FTitle_Alignment = Graphics::taLeftJustify;
    int FDesign_Height = 130;
    int FKept_Height = 130;
    bool FCollapse = false;
};
