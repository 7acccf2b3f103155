// The common part of the dialogs that copy messages of the open catalog into another PO file: the
// target name with its browse button, the merge box and the checks made before writing.
#pragma once
#include "catalog/side_writers.h"
#include "controls/zel_dialog.h"
#include "foundation/ui/file_dialog.h"

#include <QString>

class QBoxLayout;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TMessage_File_Form : public TZelDialog {
    Q_OBJECT
public:
    // The target file; proposed again while the same catalog is open, until the user clears it.
    QString File_Name;
    // File_Name came from the browse dialog, which asked about replacing it already.
    bool Name_From_Browse = false;

    QLabel *lbl_File_Name = nullptr;
    QLineEdit *txt_FileName = nullptr;
    QPushButton *bt_Brows = nullptr;
    QCheckBox *chk_Merg = nullptr;
    QPushButton *bt_Save = nullptr;
    TFile_Dialog dlgSave;

    int ShowModal();
    void FormShow() override;
    // Stores a name into File_Name and into the edit.
    void Set_File_Name(const QString &Name);
    void bt_BrowsClick();
    void txt_FileNameChange();
    // Asks whether the copies replace the Count different translations of the existing file.
    static bool Ask_Replace_Different(qint64 Count);
    // Tells what a merge did, when it changed or kept any message of the existing file.
    static void Report_Merge(const TMerge_Counts &Counts);

protected:
    // Suffix: what the proposed name adds to the catalog's base name ("_Messages").
    TMessage_File_Form(QWidget *Owner, const char *Name, const QString &Suffix);
    // The checks before writing File_Name: a name is given, it is not the open catalog's file, and an
    // existing file may be replaced (asked unless Skip_Replace_Question). False when the dialog is
    // to stay open.
    bool Target_Accepted(bool Skip_Replace_Question);
    void Localize_Common();
    // The layout under the title, so a right-to-left interface mirrors every control. Descendants
    // add their own controls, then the file block (into Body or a panel of theirs) and the buttons.
    QBoxLayout *Body = nullptr;
    void Add_File_Block(QBoxLayout *Into);
    void Add_Buttons();
    // Sized for the texts of the interface language; after the captions are set.
    void Fit();

private:
    QString FSuffix;
    QString FFor_Catalog;  // the catalog File_Name was proposed or chosen for
    bool FSetting_Name = false;
};
