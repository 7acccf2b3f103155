// The reference list and its two-part drawing of a file.
#include "dialogs/frm_reference_list.h"

#include "controls/win_colors.h"
#include "foundation/local_text.h"
#include "workspace/main_window_services.h"

#include <QPushButton>

using namespace Graphics;
using namespace zelGrid;

Tfrm_Reference_List::Tfrm_Reference_List(QWidget *Owner) : TFilter_List_Form(Owner, "frm_Reference_List")
{
    g->OnDrawCell = [this](QObject *, int ACol, int ARow, const QRect &Rect, TGridDrawState State) {
        gDrawCell(ACol, ARow, Rect, State);
    };
    Set_Captions();
}

void Tfrm_Reference_List::Load_References(const QList<TReference> &References)
{
    Load_Rows(Reference_Rows(References));
}

void Tfrm_Reference_List::Filter(const QString &Text) { Main_Window().Filter_By_Reference(Text); }

void Tfrm_Reference_List::Set_Captions()
{
    setWindowTitle(Local_Text(QStringLiteral("Reference list")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    g->Set_Titles({QString(), Local_Text(QStringLiteral("Order")), Local_Text(QStringLiteral("Reference")),
                   Local_Text(QStringLiteral("Count"))});
}

namespace {
QFont Folder_Font(QFont Font)
{
    Font.setFamily(QStringLiteral("Courier New"));
    return Font;
}

QFont File_Font(QFont Font)
{
    Font.setBold(true);
    return Font;
}
}

// The folder and the file measured in the fonts they are drawn in, with the cell's inner margin.
int Tfrm_Reference_List::Drawn_Text_Width(int ACol, int ARow) const
{
    if (ACol != Col_Text)
        return TFilter_List_Form::Drawn_Text_Width(ACol, ARow);
    const TReference_Parts Parts = Split_Reference_Path(g->Cells(ACol, ARow));
    return QFontMetrics(Folder_Font(g->font())).horizontalAdvance(Parts.Folder) +
           QFontMetrics(File_Font(g->font())).horizontalAdvance(Parts.File) + 6;
}

void Tfrm_Reference_List::gDrawCell(int ACol, int ARow, const QRect &Rect, TGridDrawState State)
{
    if (ACol != Col_Text || ARow < 1 || (State & gdFixed))
        return;
    TCanvas &Canvas = g->Canvas();
    const QRect Inner = Rect.adjusted(3, 3, -3, -3);
    Canvas.Brush.Style = bsSolid;
    // The grid drew the whole reference first, from its own margins: its letters' tails would show
    // below the frame of white, so the cell is cleared in the row's colour before.
    Canvas.Brush.Color = (State & gdSelected) ? g->SelectColor()
                         : (ARow % 2)         ? g->BackColor()
                                              : g->AlternatingBackColor();
    Canvas.Fill_Rect(Rect);
    Canvas.Brush.Color = (State & gdSelected) ? TColor(0xFFD9D9) : clWhite;
    Canvas.Fill_Rect(Inner);
    const TReference_Parts Parts = Split_Reference_Path(g->Cells(ACol, ARow));
    Canvas.Brush.Style = bsClear;
    Canvas.Font = TFont(Folder_Font(g->font()), clNavy);
    Canvas.Text_Out(Inner.left(), Inner.top(), Parts.Folder);
    const int Folder_Width = Canvas.Text_Width(Parts.Folder);
    Canvas.Font = TFont(File_Font(g->font()), clBlack);
    Canvas.Text_Out(Inner.left() + Folder_Width, Inner.top(), Parts.File);
}

void Tfrm_Reference_List::Show() { Main_Window().Choose_Reference_Filter(); }
