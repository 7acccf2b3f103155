// Several files and folders chosen through Qt's dialogs, or through the test answers.
#include "memory/ui/file_choice.h"

#include "foundation/ui/file_dialog.h"

namespace uFile_Choice {
namespace {
// Opens Qt dialogs for several existing files or for one folder, unless a hook is set, in which
// case the hook answers from the caption and folder. TChoice_Scope installs hooks for its lifetime
// and restores the previous ones when destroyed, so scopes can nest.
TFiles_Hook Files_Hook;
TFolder_Hook Folder_Hook;
}

QStringList Ask_Open_File_Names(QWidget *Parent, const QString &Caption, const QString &Folder, const QString &Filter)
{
    if (Files_Hook)
        return Files_Hook(Caption, Folder);
    return Run_File_Dialog(Parent, Caption, Folder, Filter, QFileDialog::ExistingFiles);
}

QString Ask_Folder(QWidget *Parent, const QString &Caption, const QString &Folder)
{
    if (Folder_Hook)
        return Folder_Hook(Caption, Folder);
    // A cancelled dialog returns an empty list, and value(0) turns that into an empty string.
    return Run_File_Dialog(Parent, Caption, Folder, QString(), QFileDialog::Directory).value(0);
}

TChoice_Scope::TChoice_Scope(TFiles_Hook Files, TFolder_Hook Folder)
    : FFiles(std::exchange(Files_Hook, std::move(Files))), FFolder(std::exchange(Folder_Hook, std::move(Folder)))
{}

TChoice_Scope::~TChoice_Scope()
{
    Files_Hook = std::move(FFiles);
    Folder_Hook = std::move(FFolder);
}
}
