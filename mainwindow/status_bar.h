// The main window's status bar (eight panels of text) and the texts it and the tool bar's speed
// letters show for the open catalog.
#pragma once
#include "catalog/po_list.h"
#include "mainwindow/main_state.h"
#include "workspace/main_window_services.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>

inline constexpr int Status_Panel_Count = Panel_Warnings + 1;

// Eight panels side by side, each with its text and width; the last one takes what is left. A panel
// grows to show its text whole; in a bar too narrow for them all, panels give room back in a fixed
// order and at last shorten their texts, but each keeps a place. A screen reader hears it as a
// status bar of eight texts.
class TStatus_Bar : public QWidget {
    Q_OBJECT
public:
    explicit TStatus_Bar(QWidget *Owner = nullptr);

    // The text a panel shows: its note while it has one, else its text.
    QString Panel_Text(int Panel) const;
    void Set_Panel_Text(int Panel, const QString &Text);
    // A note shown in a panel in place of its text until it is cleared, whatever text the panel is
    // given meanwhile (what the window waits to do); Make gives it, again in each interface language.
    void Set_Panel_Note(int Panel, std::function<QString()> Make);
    void Clear_Panel_Note(int Panel);
    // The translation of an English source text, looked up again by Localize.
    void Set_Panel_Local(int Panel, const QString &Source);
    // The text Make gives, made again by Localize.
    void Set_Panel_Made(int Panel, std::function<QString()> Make);
    // The panels set from a source text or a maker take it in the interface language now loaded.
    void Localize();
    int Panel_Width(int Panel) const;
    void Set_Panel_Width(int Panel, int Width);
    // The panel drawn under a client point, -1 outside them.
    int Panel_At(int X) const;
    // The rectangle a panel is drawn in, in client coordinates (mirrored in a right-to-left window).
    QRect Panel_Rect(int Panel) const;
    // A panel's text as drawn in Font: shortened with "…" when its panel has too little room.
    QString Shown_Text(int Panel, const QFont &Font) const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *Event) override;

private:
    // The drawn widths of the panels in the bar's width, the last one taking what is left.
    std::array<int, Status_Panel_Count> Shown_Widths() const;
    // A screen reader hears the panel's new text.
    void Tell_Reader(int Panel);
    std::array<QString, Status_Panel_Count> FText;
    std::array<QString, Status_Panel_Count> FNote;
    std::array<std::function<QString()>, Status_Panel_Count> FMake_Note;
    std::array<std::function<QString()>, Status_Panel_Count> FMake;  // what makes a panel's text, if anything
    std::array<int, Status_Panel_Count> FWidth{30, 200, 80, 450, 140, 120, 50, 120};
};

// What Update_Status_Bar writes, computed from the catalog. An empty optional text (Keep_*) means
// the panel keeps the text it has.
struct TStatus_Texts {
    QString Counts;  // Panel_Counts
    bool Keep_Source = true;
    QString Source;  // Panel_Source_Check
    bool Keep_Loaded = true;
    QString Loaded;      // Panel_Loaded_Check
    QString Save_Hint;   // Panel_Save_Hint
    QString Warnings;    // Panel_Warnings
    QString Percentage;  // the tool bar's percentage label
};
TStatus_Texts Status_Texts(const TPoList &Catalog, bool Details);
// True when Text is the verdict that Panel_Source_Check or Panel_Loaded_Check shows for Catalog and
// msgfmt only warned: the catalog is accepted.
bool Verdict_Warns_Only(const TPoList &Catalog, int Panel, const QString &Text);

// Visibility and pressed state of the eleven speed letters, in the order
// T U F W E O C P M A S.
struct TView_Button {
    bool Visible = false;
    bool Pressed = false;
};
inline constexpr int View_Button_Count = 11;
using TView_Buttons = std::array<TView_Button, View_Button_Count>;
TView_Buttons View_Button_States(const TPoList &Catalog, const TView_Option &Option);

// Panel widths, then the texts of the panels from Panel_Counts on and the percentage label for the
// open catalog.
void Update_Status_Bar();
// Runs msgfmt's checks of the open catalog's file and of the catalog as loaded when the options ask
// for them on opening, and puts their verdicts in Panel_Source_Check and Panel_Loaded_Check;
// otherwise the panels read "Not verified". Opening and saving a catalog call it. False when another
// catalog took the open one's place meanwhile.
bool Verify_Open_Catalog();
// The check panels read "Verifying ..." and "Verifying..." while msgfmt's checks run (on opening, and
// Validate); the window is repainted at once.
void Show_Verifying();
// Panel_Source_Check := Text; the window is repainted at once.
void Set_Progress_Text(const QString &Text);
// The speed letters' visibility and pressed states; the letters hide without a catalog.
void Update_View_Buttons();
