// Drawing of the status bar's panels, the panel under the mouse, and the bar's clicks and mouse.
#include "mainwindow/status_bar_events.h"

#include "foundation/local_text.h"
#include "foundation/ui/msg_box.h"
#include "mainwindow/command_door.h"
#include "mainwindow/external_editor.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/status_bar.h"

#include <QEvent>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

// Starts false, so the detailed counts show only while the mouse is over the bar until the first
// click on the counts panel turns this on.
bool Details_Pinned = false;

int Status_Panel_At_Mouse(const QPoint &Pos)
{
    // Without the main window there is no bar to ask, so -1 is returned and every switch on the
    // result falls to its default.
    return frm_main ? frm_main->StatusBar1->Panel_At(Pos.x()) : -1;
}

// Starts from TPanel_Paint's defaults (grey text, no fill, text drawn) and each case changes only
// what differs. For example, Panel_Source_Check reading "Source: Verified" in the loaded language
// comes out filled, green and bold.
TPanel_Paint Status_Panel_Paint(int Panel, const QString &Text)
{
    TPanel_Paint P;
    switch (Panel) {
    case Panel_Keyboard:
        P.Fill = true;
        P.Fill_Color = Graphics::clWhite;
        P.Draw_Text = false;
        break;
    case Panel_Modified:
        // Black only on an exact match with the translated "Modified"; any other text keeps the
        // default grey.
        P.Text_Color = Text == Local_Text(QStringLiteral("Modified")) ? Graphics::clBlack : 0x666666;
        break;
    case Panel_Counts:
        P.Fill = true;
        break;
    case Panel_Source_Check:
    case Panel_Loaded_Check:
    case Panel_Warnings:
        P.Fill = true;
        // An empty verdict still gets its fill and frame, but no text.
        if (Text.isEmpty()) {
            P.Draw_Text = false;
        } else if (Text == Local_Text(QStringLiteral("Source: Verified")) ||
                   Text == Local_Text(QStringLiteral("Loaded: Verified"))) {
            P.Text_Color = Graphics::clGreen;
            P.Bold = true;
        } else if (Po_List && Verdict_Warns_Only(*Po_List, Panel, Text)) {
            P.Text_Color = Graphics::clOlive;
        } else {
            P.Text_Color = Graphics::clMaroon;
        }
        break;
    case Panel_Save_Hint:
        // Drawn as a link: the explanation comes on a click.
        P.Text_Color = Graphics::clBlue;
        break;
    default:
        break;
    }
    return P;
}

namespace {
void Paint_Status_Bar(TStatus_Bar *Bar)
{
    QPainter P(Bar);
    const bool Rtl = Localization.Is_Rtl;
    for (int i = 0; i < Status_Panel_Count; ++i) {
        // Each panel's rectangle is shrunk by one pixel at the top left and two at the bottom
        // right. The fill comes before the frame so that the frame stays visible.
        const QRect R = Bar->Panel_Rect(i).adjusted(1, 1, -2, -2);
        const QString Text = Bar->Panel_Text(i);
        const TPanel_Paint How = Status_Panel_Paint(i, Text);
        if (How.Fill)
            P.fillRect(R, Graphics::fromTColor(How.Fill_Color, Bar->palette()));
        P.setPen(Bar->palette().color(QPalette::Mid));
        P.drawRect(R);
        // A panel without text still keeps its filled frame.
        if (!How.Draw_Text || Text.isEmpty())
            continue;
        QFont F = Bar->font();
        F.setBold(How.Bold);
        P.setFont(F);
        P.setPen(Graphics::fromTColor(How.Text_Color, Bar->palette()));
        P.setLayoutDirection(Rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // Shown_Text is measured in the same font that is drawn, bold included, so the shortening
        // fits the width that is actually painted.
        P.drawText(R.adjusted(4, 0, -4, 0), int(Qt::AlignVCenter) | int(Rtl ? Qt::AlignRight : Qt::AlignLeft),
                   Bar->Shown_Text(i, F));
    }
}

// Because the bar is its parent, the filter is destroyed with the bar. Its object name is what
// Connect_Status_Bar_Events looks for.
class TStatus_Bar_Events : public QObject {
public:
    explicit TStatus_Bar_Events(TStatus_Bar *Bar) : QObject(Bar)
    {
        setObjectName(QStringLiteral("Status_Bar_Events"));
        Bar->setMouseTracking(true);
        Bar->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override
    {
        // The filter is installed only on the bar passed to its constructor, so Watched is that
        // bar.
        auto *Bar = static_cast<TStatus_Bar *>(Watched);
        switch (Event->type()) {
        case QEvent::Paint:
            Paint_Status_Bar(Bar);
            // Returning true makes this drawing the bar's only painting: TStatus_Bar::paintEvent
            // is not reached.
            return true;
        case QEvent::MouseButtonRelease: {
            auto *M = static_cast<QMouseEvent *>(Event);
            // A double-click is one click and the double-click, not two clicks.
            const bool Second = FAfter_Double;
            // Qt sends press, release, double-click and then a second release. The flag is set at
            // the double-click and swallows only that second release, once.
            FAfter_Double = false;
            // A release after the mouse was dragged off the bar is not a click.
            if (!Second && M->button() == Qt::LeftButton && Bar->rect().contains(M->position().toPoint())) {
                const int X = M->position().toPoint().x();
                Pass_Command_Door(TCommand_Reach::Entry, Bar->Panel_Text(Bar->Panel_At(X)), [X] { Status_Bar_Click(X); });
            }
            break;
        }
        case QEvent::MouseButtonDblClick: {
            auto *M = static_cast<QMouseEvent *>(Event);
            if (M->button() == Qt::LeftButton) {
                FAfter_Double = true;
                // The counts open the catalog's properties, which may change its header.
                const int X = M->position().toPoint().x();
                const int Panel = Bar->Panel_At(X);
                Pass_Command_Door(Panel == Panel_Counts ? TCommand_Reach::Catalog : TCommand_Reach::Entry,
                                  Bar->Panel_Text(Panel), [X] { Status_Bar_Dbl_Click(X); });
            }
            // The double-click is consumed; the events that are not consumed go on to the base
            // filter below.
            return true;
        }
        case QEvent::ToolTip: {
            // A text shortened for want of room shows whole in the tip.
            auto *Help = static_cast<QHelpEvent *>(Event);
            const int Panel = Bar->Panel_At(Help->pos().x());
            const QString Text = Bar->Panel_Text(Panel);
            QFont F = Bar->font();
            F.setBold(Status_Panel_Paint(Panel, Text).Bold);
            // An empty tip text hides any tip. If the panel's text is drawn whole, Shown_Text
            // equals Text and no tip appears. Passing the panel's rectangle makes the tip close
            // when the mouse leaves that panel.
            QToolTip::showText(Help->globalPos(), Bar->Shown_Text(Panel, F) == Text ? QString() : Text, Bar,
                               Bar->Panel_Rect(Panel));
            return true;
        }
        case QEvent::Enter:
            Status_Bar_Mouse_Enter();
            break;
        case QEvent::Leave:
            Status_Bar_Mouse_Leave();
            break;
        case QEvent::MouseMove:
            Status_Bar_Mouse_Move(static_cast<QMouseEvent *>(Event)->position().toPoint().x());
            break;
        default:
            break;
        }
        return QObject::eventFilter(Watched, Event);
    }

private:
    bool FAfter_Double = false;
};
}

void Status_Bar_Click(int X)
{
    if (!frm_main)
        return;
    // Only X decides the panel, so y is given as 0.
    switch (Status_Panel_At_Mouse(QPoint(X, 0))) {
    case Panel_Keyboard:
        if (frm_main->KeyboardLayout)
            frm_main->KeyboardLayout->Next_Layout();
        break;
    case Panel_Counts:
        // This flag only toggles here; the details are already showing because the mouse is over
        // the bar.
        Details_Pinned = !Details_Pinned;
        break;
    case Panel_Save_Hint:
        // The panel also tells of a command that waits for a run.
        if (frm_main->StatusBar1->Panel_Text(Panel_Save_Hint) == Local_Text(QStringLiteral("Save")) + QStringLiteral(".."))
            Show_Info_Bidi(Local_Text(QStringLiteral("Tarnelo fixes one or more issues found in the source catalog "
                                                     "file.||The loaded file must be saved to reflect these fixes.")),
                           Localization.Is_Rtl);
        break;
    default:
        break;
    }
}

void Status_Bar_Dbl_Click(int X)
{
    // Unlike a single click, every double-click action needs an open catalog.
    if (!frm_main || !Po_List)
        return;
    switch (Status_Panel_At_Mouse(QPoint(X, 0))) {
    case Panel_Counts:
        if (frm_Property) {
            frm_Property->Show_Page(QStringLiteral("General"));
            frm_Property->ShowModal();
        }
        break;
    case Panel_Source_Check:
        // The source check passes 0, while the loaded check and the warnings panel both pass 1.
        Show_Verify_Results(false, 0);
        break;
    case Panel_Loaded_Check:
    case Panel_Warnings:
        Show_Verify_Results(false, 1);
        break;
    default:
        break;
    }
}

void Status_Bar_Mouse_Enter()
{
    if (!frm_main)
        return;
    // Entering the bar repaints it at once, whereas leaving relies on Update_Status_Bar alone.
    Show_Details = true;
    Update_Status_Bar();
    frm_main->StatusBar1->update();
}

void Status_Bar_Mouse_Leave()
{
    if (Details_Pinned)
        return;
    Show_Details = false;
    Update_Status_Bar();
}

void Status_Bar_Mouse_Move(int X)
{
    if (!frm_main)
        return;
    TStatus_Bar *Bar = frm_main->StatusBar1;
    const int Panel = Status_Panel_At_Mouse(QPoint(X, 0));
    // The hand cursor shows only over a non-empty save hint; over an empty one the cursor is left
    // as it is.
    if (Panel == Panel_Save_Hint) {
        if (!Bar->Panel_Text(Panel_Save_Hint).isEmpty())
            Bar->setCursor(Qt::PointingHandCursor);
    } else {
        Bar->unsetCursor();
    }
}

void Connect_Status_Bar_Events(Tfrm_main *Form)
{
    TStatus_Bar *Bar = Form->StatusBar1;
    // The object name lets a second call return here, so the bar's events are never filtered
    // twice.
    if (Bar->findChild<QObject *>(QStringLiteral("Status_Bar_Events"), Qt::FindDirectChildrenOnly))
        return;
    new TStatus_Bar_Events(Bar);
}
