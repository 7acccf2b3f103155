// Choosing several files or a folder through dialogs that tests can answer.
#pragma once
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace uFile_Choice {
// Filter in the Qt form ("Catalogs (*.po)"); the chosen files, none when cancelled.
QStringList Ask_Open_File_Names(QWidget *Parent, const QString &Caption, const QString &Folder, const QString &Filter);
// An existing folder; empty when cancelled.
QString Ask_Folder(QWidget *Parent, const QString &Caption, const QString &Folder);

using TFiles_Hook = std::function<QStringList(const QString &Caption, const QString &Folder)>;
using TFolder_Hook = std::function<QString(const QString &Caption, const QString &Folder)>;

// Answers the two dialogs for one scope and restores the previous answers after it.
class TChoice_Scope {
public:
    TChoice_Scope(TFiles_Hook Files, TFolder_Hook Folder);
    ~TChoice_Scope();
    TChoice_Scope(const TChoice_Scope &) = delete;
    TChoice_Scope &operator=(const TChoice_Scope &) = delete;

private:
    TFiles_Hook FFiles;
    TFolder_Hook FFolder;
};
}
