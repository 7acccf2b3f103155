// The program's file dialogs over the open and save seams.
#include "foundation/ui/file_dialog.h"
#include "foundation/ui/save_file_seam.h"

#include "foundation/ui/form_utils.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

namespace {
TSave_File_Hook Save_Hook;

// Qt's own dialog reads a typed name that holds a double quote as a list of quoted names ("a" "b"),
// so a catalog named a"b.po came back as b.po. This one takes the name in its box as it stands.
// (No Q_OBJECT: a desktop's native dialog, which returns names whole, is still used where there
// is one.)
class TOne_File_Dialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    QString Chosen() const { return FChosen.isEmpty() ? selectedFiles().value(0) : FChosen; }

protected:
    void accept() override
    {
        auto *Edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString Typed = Edit ? Edit->text() : QString();
        if (!Typed.contains(u'"')) {
            QFileDialog::accept();
            return;
        }
        // What Qt's own accept does for one name, with the name whole; its texts, so they come in
        // the interface language with Qt's translations.
        QString Name = QDir(directory().absolutePath()).absoluteFilePath(Typed);
        QFileInfo Info(Name);
        if (Info.isDir()) {
            setDirectory(Name);
            return;
        }
        if (acceptMode() == AcceptSave) {
            if (!defaultSuffix().isEmpty() && !Info.fileName().contains(u'.')) {
                Name += u'.' + defaultSuffix();
                Info.setFile(Name);
            }
            if (Info.exists() && !testOption(DontConfirmOverwrite) &&
                QMessageBox::warning(
                    this, windowTitle(),
                    QFileDialog::tr("%1 already exists.\nDo you want to replace it?").arg(Info.fileName()),
                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
                return;
        } else if (!Info.isFile()) {
            QMessageBox::warning(this, windowTitle(),
                                 QFileDialog::tr("%1\nFile not found.\nPlease verify the correct file name was given.")
                                     .arg(Info.fileName()));
            return;
        }
        FChosen = Name;
        QDialog::accept();
    }

private:
    QString FChosen;
};
}  // namespace

QString Ask_One_File_Name(QWidget *Parent, TFile_Dialog::TKind Kind, const QString &Title, const QString &Start,
                          const QString &Qt_Filter, const QString &Default_Ext)
{
    TOne_File_Dialog Dialog(Parent, Title, Start, Qt_Filter);
    if (Kind == TFile_Dialog::Save) {
        Dialog.setAcceptMode(QFileDialog::AcceptSave);
        Dialog.setFileMode(QFileDialog::AnyFile);
        Dialog.setDefaultSuffix(Default_Ext.startsWith(u'.') ? Default_Ext.mid(1) : Default_Ext);
    } else {
        Dialog.setFileMode(QFileDialog::ExistingFile);
    }
    return Dialog.exec() == QDialog::Accepted ? Dialog.Chosen() : QString();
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
            Chosen = Ask_One_File_Name(Parent, Save, Title, Suggested, Qt_Filter, DefaultExt);
        if (!Chosen.isEmpty() && QFileInfo(Chosen).suffix().isEmpty() && !DefaultExt.isEmpty())
            Chosen += DefaultExt.startsWith(u'.') ? DefaultExt : u'.' + DefaultExt;
    }
    if (Chosen.isEmpty())
        return false;
    FileName = Chosen;
    return true;
}
