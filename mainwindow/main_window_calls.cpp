// What the other windows ask of the main window and tell it.
#include "mainwindow/main_window_calls.h"

#include "mainwindow/frm_main.h"
#include "mainwindow/main_state.h"

int Main_Grid_Row() { return frm_main && frm_main->g ? frm_main->g->Row() : 0; }

QString Main_Current_Cell(int Col)
{
    return frm_main && frm_main->g ? frm_main->g->Cells(Col, frm_main->g->Row()) : QString();
}

QString Main_Translation_Text() { return frm_main && frm_main->txtMsgStr ? frm_main->txtMsgStr->Text() : QString(); }

QFont Main_Source_Font() { return frm_main && frm_main->txtMsgId ? frm_main->txtMsgId->font() : QFont(); }

QFont Main_Translation_Font() { return frm_main && frm_main->txtMsgStr ? frm_main->txtMsgStr->font() : QFont(); }

void Main_Show_Plural_Tab(qint64 Tab)
{
    if (frm_main && Tab > 0 && frm_main->tab_MsgStr->count() > Tab)
        frm_main->tab_MsgStr->setCurrentIndex(int(Tab));
}

void Main_Set_Find_Text(const QString &Text)
{
    if (frm_main)
        frm_main->txtFind->setCurrentText(Text);
}
