// The program's file dialogs: default extension, filter in the "Text|*.po;*.pot" form, starting
// folder and the chosen name. Both kinds go through one seam each, so tests choose files.
#pragma once
#include <QFileDialog>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Qt's own file dialog, shown where the desktop offers none, made readable in a right-to-left
// interface: its paths, file names, sizes and dates read left to right, and its buttons show their
// words beside their pictures. A dialog of the desktop is left as it is.
void Prepare_File_Dialog(QFileDialog &Dialog);
// A file dialog run modally and prepared as above: the chosen files, none when cancelled. Start is
// the starting folder, or a file in it to offer.
QStringList Run_File_Dialog(QWidget *Parent, const QString &Caption, const QString &Start, const QString &Filter,
                            QFileDialog::FileMode Mode, QFileDialog::AcceptMode Accept = QFileDialog::AcceptOpen);

class TFile_Dialog {
public:
    enum TKind { Open, Save };
    TFile_Dialog(TKind Kind, const QString &DefaultExt, const QString &Filter)
        : Kind(Kind), DefaultExt(DefaultExt), Filter(Filter)
    {}

    TKind Kind;
    QString DefaultExt;  // ".po"
    QString Filter;      // "Description|*.po; *.pot|All Files (*.*)|*.*"
    int FilterIndex = 0;
    QString InitialDir;
    QString FileName;  // the chosen file after Execute; a suggested name before a save
    QString Title;

    // True when a file was chosen; FileName then holds it (a save gets DefaultExt when it has none).
    bool Execute(QWidget *Parent = nullptr);
};

// The dialog itself, for one file: Open an existing one, Save any name (a name without an
// extension gets Default_Ext, ".po"; an existing file is replaced only after a question). Start is
// the starting folder, or a file name in it to offer. The name accepted comes back whole, as the
// user saw it, a double quote included; empty when cancelled. No seam: callers go through
// TFile_Dialog or uCommon::Ask_Open_File_Name.
QString Ask_One_File_Name(QWidget *Parent, TFile_Dialog::TKind Kind, const QString &Title, const QString &Start,
                          const QString &Qt_Filter, const QString &Default_Ext = QString());

// Test seam for save dialogs: (caption, suggested full name, Qt filter) -> chosen name, '' = cancel.
using TSave_File_Hook = std::function<QString(const QString &Caption, const QString &Suggested, const QString &Filter)>;
// An empty hook restores the real dialog.
void Set_Save_File_Hook(TSave_File_Hook Hook);
