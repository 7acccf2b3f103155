// The windows the main window opens for the current catalog.
#include "mainwindow/external_editor.h"

#include "catalog/message_text.h"
#include "foundation/options.h"
#include "foundation/text_utils.h"
#include "workspace/catalog_events.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/long_lived_windows.h"

#include <QFileInfo>

void Show_Pretty_Text(qint64 Index)
{
    if (!Po_List || !frm_Pretty_Text || Index < 1 || Index >= Po_List->Count())
        return;
    const TPoEntry &Entry = Po_List->Entry(Index);
    frm_Pretty_Text->Show_Source(Message_Display_Text(Entry.Msgid));
    const bool Plural = Entry.Plural && !Entry.Msgstr_Forms.isEmpty();
    frm_Pretty_Text->Show_Translation(Message_Display_Text(Plural ? Entry.Msgstr_Forms[0] : Entry.Msgstr));
    if (!frm_Pretty_Text->isVisible())
        frm_Pretty_Text->Show();
}

void Show_Verify_Results(bool Reverify, qint64 Tab)
{
    if (!Po_List || !frmShow_Verify)
        return;
    frmShow_Verify->Show();
    frmShow_Verify->Show_Results(Reverify, Tab);
}

bool Update_And_Merge()
{
    if (!frm_Merg_Select_File)
        return false;
    frm_Merg_Select_File->Accepted = false;
    frm_Merg_Select_File->ShowModal();
    if (!frm_Merg_Select_File->Accepted)
        return false;
    // The base replaces the open catalog, whose changes are offered for saving first.
    const TReplace_Question Asked;
    if (!Asked)
        return false;
    // A base that could not be read (its error is shown) ends the command: nothing is compared
    // with the catalog that stayed open, nor with none.
    bool Opened = false;
    const QMetaObject::Connection Watch =
        QObject::connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, [&Opened] { Opened = true; });
    Open_File(frm_Merg_Select_File->Base_File());
    QObject::disconnect(Watch);
    if (!Opened || !Po_List)
        return false;
    // The base as opened, beside the window that compares it.
    if (frm_main)
        frm_main->repaint();
    Show_Merge(frm_Merg_Select_File->Ref_File());
    return true;
}

void Show_Merge(const QString &RefFile)
{
    if (!frm_Merge)
        return;
    frm_Merge->Reference_File = RefFile;
    frm_Merge->Show();
}

bool New_Catalog_Wizard()
{
    // Asked before the wizard: the catalog it makes opens without a second question.
    const TReplace_Question Asked;
    if (!Asked || !frm_New_Catalog)
        return false;
    frm_New_Catalog->Created = false;
    frm_New_Catalog->ShowModal();
    return frm_New_Catalog->Created;
}

void New_From_Source()
{
    if (frm_GetText_Manager)
        frm_GetText_Manager->Show();
}

void Show_Import_Text()
{
    if (!frm_Import_Text)
        return;
    frm_Import_Text->Show();
    frm_Import_Text->Open_Text_File();
    frm_Import_Text->activateWindow();
}
