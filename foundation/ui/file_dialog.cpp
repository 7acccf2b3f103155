// The program's file dialogs over the open and save seams.
#include "foundation/ui/file_dialog.h"
#include "foundation/ui/save_file_seam.h"

#include "foundation/ui/form_utils.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {
TSave_File_Hook Save_Hook;
}

void Set_Save_File_Hook(TSave_File_Hook Hook) { Save_Hook = std::move(Hook); }

TSave_File_Hook Exchange_Save_File_Hook(TSave_File_Hook Hook) { return std::exchange(Save_Hook, std::move(Hook)); }

bool TFile_Dialog::Execute(QWidget *Parent)
{
    const QString Qt_Filter = uCommon::Qt_File_Filter(Filter);
    QString Chosen;
    // A name given beforehand is offered in the dialog, in the starting folder unless it has its own.
    QString Suggested = FileName;
    if (!InitialDir.isEmpty() && QFileInfo(Suggested).isRelative())
        Suggested = QDir(InitialDir).filePath(Suggested);
    if (Kind == Open) {
        Chosen = uCommon::Ask_Open_File_Name(Parent, Title, FileName.isEmpty() ? InitialDir : Suggested, Qt_Filter);
    } else {
        if (Save_Hook)
            Chosen = Save_Hook(Title, Suggested, Qt_Filter);
        else
            Chosen = QFileDialog::getSaveFileName(Parent, Title, Suggested, Qt_Filter);
        if (!Chosen.isEmpty() && QFileInfo(Chosen).suffix().isEmpty() && !DefaultExt.isEmpty())
            Chosen += DefaultExt.startsWith(u'.') ? DefaultExt : u'.' + DefaultExt;
    }
    if (Chosen.isEmpty())
        return false;
    FileName = Chosen;
    return true;
}
