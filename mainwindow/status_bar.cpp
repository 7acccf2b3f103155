// The status bar's panels and the texts of the status bar, the percentage label and the speed letters.
#include "mainwindow/status_bar.h"

#include "catalog/validate.h"
#include "controls/canvas.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "mainwindow/entry_display.h"
#include "mainwindow/frm_main.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>
#include <QPointer>

#include <algorithm>
#include <climits>

namespace {
// One panel of the bar to a screen reader: a text named by what the panel shows.
class TStatus_Panel_Accessible : public QAccessibleInterface {
public:
    TStatus_Panel_Accessible(TStatus_Bar *Bar, int Panel) : FBar(Bar), FPanel(Panel) {}
    bool isValid() const override { return FBar; }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FBar ? FBar->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return FBar ? QAccessible::queryAccessibleInterface(FBar) : nullptr; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text T) const override
    {
        return FBar && (T == QAccessible::Name || T == QAccessible::Value) ? FBar->Panel_Text(FPanel) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!FBar)
            return {};
        const QRect R = FBar->Panel_Rect(FPanel);
        return QRect(FBar->mapToGlobal(R.topLeft()), R.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State S;
        S.readOnly = true;
        S.invisible = !FBar || !FBar->isVisible();
        return S;
    }

private:
    QPointer<TStatus_Bar> FBar;
    int FPanel;
};

// The bar: a status bar whose children are its panels, named in the interface language.
class TStatus_Bar_Accessible : public QAccessibleWidget {
public:
    explicit TStatus_Bar_Accessible(TStatus_Bar *Bar) : QAccessibleWidget(Bar, QAccessible::StatusBar)
    {
        for (int I = 0; I < Status_Panel_Count; ++I)
            FPanels[size_t(I)] = QAccessible::registerAccessibleInterface(new TStatus_Panel_Accessible(Bar, I));
    }
    ~TStatus_Bar_Accessible() override
    {
        for (const QAccessible::Id Id : FPanels)
            QAccessible::deleteAccessibleInterface(Id);
    }
    QString text(QAccessible::Text T) const override
    {
        if (T == QAccessible::Name)
            return Local_Text(QStringLiteral("Status bar"));
        return QAccessibleWidget::text(T);
    }
    int childCount() const override { return Status_Panel_Count; }
    QAccessibleInterface *child(int Index) const override
    {
        return Index >= 0 && Index < Status_Panel_Count ? QAccessible::accessibleInterface(FPanels[size_t(Index)])
                                                        : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        for (int I = 0; I < Status_Panel_Count; ++I)
            if (QAccessible::accessibleInterface(FPanels[size_t(I)]) == Child)
                return I;
        return -1;
    }
    QAccessibleInterface *childAt(int X, int Y) const override
    {
        const auto *Bar = static_cast<const TStatus_Bar *>(widget());
        const QPoint At = Bar->mapFromGlobal(QPoint(X, Y));
        const int Panel = Bar->rect().contains(At) ? Bar->Panel_At(At.x()) : -1;
        return child(Panel);
    }

private:
    std::array<QAccessible::Id, Status_Panel_Count> FPanels{};
};

QAccessibleInterface *Status_Bar_Accessible(const QString &Class_Name, QObject *Object)
{
    auto *Bar = qobject_cast<TStatus_Bar *>(Object);
    return Bar && Class_Name == QLatin1String("TStatus_Bar") ? new TStatus_Bar_Accessible(Bar) : nullptr;
}
}

TStatus_Bar::TStatus_Bar(QWidget *Owner) : QWidget(Owner)
{
    static const bool Accessible = (QAccessible::installFactory(&Status_Bar_Accessible), true);
    Q_UNUSED(Accessible);
    setAutoFillBackground(true);
}

QString TStatus_Bar::Panel_Text(int Panel) const
{
    if (Panel < 0 || Panel >= Status_Panel_Count)
        return QString();
    return FNote[size_t(Panel)].isEmpty() ? FText[size_t(Panel)] : FNote[size_t(Panel)];
}

void TStatus_Bar::Set_Panel_Note(int Panel, std::function<QString()> Make)
{
    if (Panel < 0 || Panel >= Status_Panel_Count || !Make)
        return;
    const QString Note = Make();
    FMake_Note[size_t(Panel)] = std::move(Make);
    if (FNote[size_t(Panel)] == Note)
        return;
    FNote[size_t(Panel)] = Note;
    update();
    Tell_Reader(Panel);
}

void TStatus_Bar::Clear_Panel_Note(int Panel)
{
    if (Panel < 0 || Panel >= Status_Panel_Count)
        return;
    FMake_Note[size_t(Panel)] = nullptr;
    if (FNote[size_t(Panel)].isEmpty())
        return;
    FNote[size_t(Panel)].clear();
    update();
    Tell_Reader(Panel);
}

void TStatus_Bar::Tell_Reader(int Panel)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface *Bar = QAccessible::queryAccessibleInterface(this))
        if (QAccessibleInterface *Shown = Bar->child(Panel)) {
            QAccessibleEvent Changed(Shown, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&Changed);
        }
}

void TStatus_Bar::Set_Panel_Local(int Panel, const QString &Source)
{
    Set_Panel_Made(Panel, [Source] { return Local_Text(Source); });
}

void TStatus_Bar::Set_Panel_Made(int Panel, std::function<QString()> Make)
{
    Set_Panel_Text(Panel, Make());
    if (Panel >= 0 && Panel < Status_Panel_Count)
        FMake[size_t(Panel)] = std::move(Make);
}

void TStatus_Bar::Localize()
{
    for (int Panel = 0; Panel < Status_Panel_Count; ++Panel) {
        if (FMake[size_t(Panel)])
            Set_Panel_Made(Panel, FMake[size_t(Panel)]);
        if (FMake_Note[size_t(Panel)])
            Set_Panel_Note(Panel, FMake_Note[size_t(Panel)]);
    }
}

void TStatus_Bar::Set_Panel_Text(int Panel, const QString &Text)
{
    if (Panel < 0 || Panel >= Status_Panel_Count)
        return;
    FMake[size_t(Panel)] = nullptr;
    if (FText[size_t(Panel)] == Text)
        return;
    FText[size_t(Panel)] = Text;
    update();
    if (FNote[size_t(Panel)].isEmpty())
        Tell_Reader(Panel);
}

int TStatus_Bar::Panel_Width(int Panel) const
{
    return Panel >= 0 && Panel < Status_Panel_Count ? FWidth[size_t(Panel)] : 0;
}

void TStatus_Bar::Set_Panel_Width(int Panel, int Width)
{
    if (Panel < 0 || Panel >= Status_Panel_Count || FWidth[size_t(Panel)] == Width)
        return;
    FWidth[size_t(Panel)] = Width;
    update();
}

namespace {
// The panel's frame and the text's margins inside it.
constexpr int Text_Padding = 12;
// The order in which panels give room back when the bar is too narrow for them all. The counts go
// first (the properties show them too), then the caret position and the keyboard box; the check
// verdicts, the save link and the warnings, which ask for the translator's attention, go last.
constexpr std::array<int, Status_Panel_Count> Give_Way_Order{Panel_Counts,    Panel_Caret,        Panel_Keyboard,
                                                             Panel_Modified,  Panel_Source_Check, Panel_Loaded_Check,
                                                             Panel_Save_Hint, Panel_Warnings};
}

std::array<int, Status_Panel_Count> TStatus_Bar::Shown_Widths() const
{
    // Texts are measured in bold, as a verified check result is drawn.
    QFont Bold = font();
    Bold.setBold(true);
    const QFontMetrics M(Bold);
    // The least a panel keeps: a letter and "…", so that no panel is ever gone from the bar.
    const int Least = M.horizontalAdvance(QStringLiteral("W\u2026")) + Text_Padding;
    std::array<int, Status_Panel_Count> Shown{}, Text_Floor{}, Last_Floor{};
    int Total = 0;
    for (size_t i = 0; i < Shown.size(); ++i) {
        const QString Text = Panel_Text(int(i));
        const int Need = Text.isEmpty() ? 0 : M.horizontalAdvance(Text) + Text_Padding;
        // A translated text may be longer than the width set for the English one: the panel grows.
        Shown[i] = qMax(FWidth[i], Need);
        Last_Floor[i] = qMin(Shown[i], Least);
        Text_Floor[i] = qMax(Need, Last_Floor[i]);
        Total += Shown[i];
    }
    // First the room beyond the panels' texts is given back, then the texts are shortened.
    int Excess = Total - width();
    for (const auto &Floor : {Text_Floor, Last_Floor})
        for (const int i : Give_Way_Order) {
            if (Excess <= 0)
                break;
            const int Cut = qMin(Excess, Shown[size_t(i)] - Floor[size_t(i)]);
            if (Cut > 0) {
                Shown[size_t(i)] -= Cut;
                Excess -= Cut;
            }
        }
    if (Excess < 0)
        Shown.back() -= Excess;
    return Shown;
}

QRect TStatus_Bar::Panel_Rect(int Panel) const
{
    if (Panel < 0 || Panel >= Status_Panel_Count)
        return {};
    const std::array<int, Status_Panel_Count> Widths = Shown_Widths();
    int Left = 0;
    for (int i = 0; i < Panel; ++i)
        Left += Widths[size_t(i)];
    QRect R(Left, 0, Widths[size_t(Panel)], height());
    if (isRightToLeft())
        R.moveLeft(width() - R.right() - 1);
    return R;
}

QString TStatus_Bar::Shown_Text(int Panel, const QFont &Font) const
{
    const int Room = qMax(0, Panel_Rect(Panel).width() - Text_Padding + 1);
    return Graphics::Elided_Line(Panel_Text(Panel), QFontMetricsF(Font), Room);
}

int TStatus_Bar::Panel_At(int X) const
{
    for (int i = 0; i < Status_Panel_Count; ++i)
        if (Panel_Rect(i).contains(X, height() / 2))
            return i;
    return -1;
}

QSize TStatus_Bar::sizeHint() const { return {QWidget::sizeHint().width(), fontMetrics().height() + 8}; }

void TStatus_Bar::paintEvent(QPaintEvent *)
{
    QPainter P(this);
    P.setPen(palette().color(QPalette::Mid));
    for (int i = 0; i < Status_Panel_Count; ++i) {
        const QRect R = Panel_Rect(i).adjusted(1, 1, -2, -2);
        P.drawRect(R);
        P.setPen(palette().color(QPalette::WindowText));
        P.drawText(R.adjusted(4, 0, -4, 0), int(Qt::AlignVCenter) | int(Qt::AlignLeading), Shown_Text(i, font()));
        P.setPen(palette().color(QPalette::Mid));
    }
}

namespace {
// "1 error", "2 errors": each English form is its own source, so the English interface, which has no
// units at all, reads right too.
QString Count_Words(qsizetype Count, const QString &One, const QString &More)
{
    return QString::number(Count) + u' ' + (Count >= 2 ? More : One);
}

// The language file's own plural form of "warning" where its unit has one; the unit "warnings"
// stands in where it has none, as in English, whose file carries no plural forms.
QString Warnings_Text(qsizetype Count)
{
    const QString Warning = QStringLiteral("warning");
    if (Count >= 2 && uLocal::Has_Plural_Form(Warning))
        return QString::number(Count) + u' ' + Local_Text_Plural(Warning, int(qMin<qsizetype>(Count, INT_MAX)));
    return Count_Words(Count, Local_Text(Warning), Local_Text(QStringLiteral("warnings")));
}

QString Count_Text(const QList<TPoItemError> &List, const QString &Label, const QString &Verified_Text, bool Verified,
                   bool &Keep)
{
    Keep = false;
    if (!List.isEmpty()) {
        // msgfmt's warnings leave the catalog accepted: they are counted apart from its errors.
        const qsizetype Errors = Msgfmt_Error_Count(List);
        const qsizetype Warnings = List.size() - Errors;
        QStringList Counts;
        if (Errors >= 1)
            Counts << Count_Words(Errors, Local_Text(QStringLiteral("error")), Local_Text(QStringLiteral("errors")));
        if (Warnings >= 1)
            Counts << Warnings_Text(Warnings);
        // Joined with the interface language's own comma (Arabic writes "،").
        return Label + QStringLiteral(": ") + Counts.join(Local_Text(QStringLiteral(", ")));
    }
    if (Verified)
        return Verified_Text;
    Keep = true;
    return QString();
}
}

TStatus_Texts Status_Texts(const TPoList &Catalog, bool Details)
{
    TStatus_Texts T;
    T.Source = Count_Text(Catalog.Source_Errors, Local_Text(QStringLiteral("Source")),
                          Local_Text(QStringLiteral("Source: Verified")), Catalog.Verified, T.Keep_Source);
    T.Loaded = Count_Text(Catalog.Loaded_Errors, Local_Text(QStringLiteral("Loaded")),
                          Local_Text(QStringLiteral("Loaded: Verified")), Catalog.Verified, T.Keep_Loaded);
    // The file has problems that the loaded catalog no longer has: saving fixes them.
    if (Catalog.Loaded_Errors.isEmpty() && !Catalog.Source_Errors.isEmpty())
        T.Save_Hint = Local_Text(QStringLiteral("Save")) + QStringLiteral("..");
    const qsizetype Warnings = Catalog.Check_Warnings.size();
    if (Warnings >= 1)
        T.Warnings = Warnings_Text(Warnings);
    const TPoStat &S = Catalog.Stat;
    const QString Gap = QStringLiteral("   ");
    T.Counts = Local_Text(QStringLiteral("Total")) + QStringLiteral(": ") + QString::number(S.Total);
    if (Details)
        T.Counts += Gap + Local_Text(QStringLiteral("Translated")) + QStringLiteral(": ") +
                    QString::number(S.Translated - S.Fuzzy) + Gap + Local_Text(QStringLiteral("Fuzzy")) +
                    QStringLiteral(": ") + QString::number(S.Fuzzy) + Gap + Local_Text(QStringLiteral("Untranslated")) +
                    QStringLiteral(": ") + QString::number(S.Untranslated) + Gap +
                    Local_Text(QStringLiteral("Obsolete")) + QStringLiteral(": ") + QString::number(S.Obsolete);
    T.Percentage = uCommon::Float_To_Str_Digits(double(S.Translated_Percent), 2) + u'%';
    return T;
}

bool Verdict_Warns_Only(const TPoList &Catalog, int Panel, const QString &Text)
{
    if (Panel != Panel_Source_Check && Panel != Panel_Loaded_Check)
        return false;
    const QList<TPoItemError> &List = Panel == Panel_Source_Check ? Catalog.Source_Errors : Catalog.Loaded_Errors;
    if (List.isEmpty() || !std::all_of(List.cbegin(), List.cend(), Is_Msgfmt_Warning))
        return false;
    const TStatus_Texts T = Status_Texts(Catalog, false);
    return Text == (Panel == Panel_Source_Check ? T.Source : T.Loaded);
}

TView_Buttons View_Button_States(const TPoList &Catalog, const TView_Option &Option)
{
    const TPoStat &S = Catalog.Stat;
    // T U F W E O C P M A S
    return {{{S.Translated >= 1, Option.Translated},
             {S.Untranslated >= 1, Option.Untranslated},
             {S.Fuzzy >= 1, Option.Fuzzy},
             {!Catalog.Check_Warnings.isEmpty(), Option.Warning},
             {Msgfmt_Error_Count(Catalog.Loaded_Errors) > 0, Option.Error},
             {S.Obsolete >= 1, false},
             {true, false},
             {S.Plural >= 1, Option.Plural},
             {true, Option.Modified},
             {true, false},
             {true, Option.Selected}}};
}

void Update_Status_Bar()
{
    if (!frm_main)
        return;
    TStatus_Bar *Bar = frm_main->StatusBar1;
    // The panels after Panel_Loaded_Check keep the widths they were made with.
    const int Widths[] = {100, 100, 80, 400, 100, 100};
    for (int i = Panel_Keyboard; i <= Panel_Loaded_Check; ++i)
        Bar->Set_Panel_Width(i, Widths[i]);
    if (!Bar->isVisible() || !Po_List)
        return;
    const TStatus_Texts T = Status_Texts(*Po_List, Show_Details);
    if (!T.Keep_Source)
        Bar->Set_Panel_Text(Panel_Source_Check, T.Source);
    if (!T.Keep_Loaded)
        Bar->Set_Panel_Text(Panel_Loaded_Check, T.Loaded);
    Bar->Set_Panel_Text(Panel_Save_Hint, T.Save_Hint);
    Bar->Set_Panel_Text(Panel_Warnings, T.Warnings);
    Bar->Set_Panel_Text(Panel_Counts, T.Counts);
    frm_main->lbl_Percentage->SetCaption(T.Percentage);
}

namespace {
// New verdicts: the check box of the entry shown and the grid's rows show them at once, not only
// when another row is chosen.
void Show_New_Verdicts(const TPoList *Catalog)
{
    if (!frm_main || Po_List.get() != Catalog)
        return;
    const qint64 Shown = frm_main->Editor_Entry;
    if (Shown >= 1 && Shown == Current_Index && Shown < Catalog->Count())
        Show_Entry_Errors(Catalog->Entry(Shown));
    frm_main->g->viewport()->update();
}
}

bool Verify_Open_Catalog()
{
    // Catalogs of this many entries or more skip verification when the options ask for it.
    constexpr qint64 Large_Verify_Entries = 10000;
    TPoList *Catalog = Po_List.get();
    if (!Catalog || !frm_main)
        return Catalog != nullptr;
    TStatus_Bar *Bar = frm_main->StatusBar1;
    if (!Options.Verify_On_Open || (Catalog->Count() >= Large_Verify_Entries && Options.Skip_Large_Verify)) {
        Bar->Set_Panel_Local(Panel_Source_Check, QStringLiteral("Not verified"));
        Bar->Set_Panel_Local(Panel_Loaded_Check, QStringLiteral("Not verified"));
        // What msgfmt said of the file before is no verdict on the file now.
        Catalog->Clear_Error_Lists();
        Catalog->Verified = false;
        Bar->repaint();
        Show_New_Verdicts(Catalog);
        return Po_List.get() == Catalog;
    }
    Show_Verifying();
    if (Po_List.get() != Catalog)
        return false;
    if (!Catalog->Verify_Source(true))
        Bar->Set_Panel_Local(Panel_Source_Check, QStringLiteral("Not verified"));
    if (Po_List.get() != Catalog)
        return false;
    if (!Catalog->Verify_Loaded(true))
        Bar->Set_Panel_Local(Panel_Loaded_Check, QStringLiteral("Not verified"));
    else
        Catalog->Verified = true;
    Show_New_Verdicts(Catalog);
    return Po_List.get() == Catalog;
}

void Show_Verifying()
{
    if (!frm_main)
        return;
    TStatus_Bar *Bar = frm_main->StatusBar1;
    Bar->Set_Panel_Made(Panel_Source_Check,
                        [] { return Local_Text(QStringLiteral("Verifying")) + QStringLiteral(" ..."); });
    Bar->Set_Panel_Made(Panel_Loaded_Check,
                        [] { return Local_Text(QStringLiteral("Verifying")) + QStringLiteral("..."); });
    Bar->repaint();
}

void Set_Progress_Text(const QString &Text)
{
    if (!frm_main)
        return;
    frm_main->StatusBar1->Set_Panel_Text(Panel_Source_Check, Text);
    frm_main->StatusBar1->repaint();
}

void Update_View_Buttons()
{
    if (!frm_main)
        return;
    Tfrm_main *F = frm_main;
    if (!Po_List) {
        F->pnl_Speed->setVisible(false);
        return;
    }
    TZelLabel *const Letters[View_Button_Count] = {
        F->lbl_Translated, F->lbl_Untaranslated, F->lbl_Fuzzy,    F->lbl_Warning,     F->lbl_Error,   F->lbl_Obsolete,
        F->lbl_Commented,  F->lbl_Plural,        F->lbl_Modified, F->lbl_Accelerated, F->lbl_Selected};
    const TView_Buttons States = View_Button_States(*Po_List, View_Option);
    for (int i = 0; i < View_Button_Count; ++i)
        Letters[i]->setVisible(States[size_t(i)].Visible);
    // Pressing a letter releases the others, so with several filters on the last of T U F P W E M S shows.
    for (TZelLabel *Letter : Letters)
        Letter->SetSelected(false);
    for (int i : {0, 1, 2, 7, 3, 4, 8, 10})
        if (States[size_t(i)].Pressed)
            Letters[i]->SetSelected(true);
    F->pnl_Speed->setVisible(true);
}
