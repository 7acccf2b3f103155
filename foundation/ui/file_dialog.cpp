// The program's file dialogs over the open and save seams.
#include "foundation/ui/file_dialog.h"
#include "foundation/ui/save_file_seam.h"

#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <utility>

namespace {
TSave_File_Hook Save_Hook;

// The dialog's own styles stand over Qt's plain style, not over the program's: they leave the
// question whether a caption's mark is underlined, and whether its buttons carry pictures, to the
// program's style, so an Arabic word keeps its letters joined there and clear of the button's
// border as everywhere else.
class TDialog_Style : public QProxyStyle {
public:
    int styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                  QStyleHintReturn *Return) const override
    {
        if ((Hint == SH_UnderlineShortcut || Hint == SH_DialogButtonBox_ButtonsHaveIcons) &&
            QApplication::style() != this)
            return QApplication::style()->styleHint(Hint, Option, Widget, Return);
        return QProxyStyle::styleHint(Hint, Option, Widget, Return);
    }
};

// Each cell's text isolated as left to right: a size reads "4.88 KiB" and a date keeps its order
// in a mirrored list, which stays mirrored around them.
class TLtr_Cell_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &Value, const QLocale &Locale) const override
    {
        return Ltr_Isolate(QStyledItemDelegate::displayText(Value, Locale));
    }
};

// The folder box draws its path through its style, in the reading order of the interface whatever
// its own direction: this style isolates the path as left to right.
class TLtr_Text_Style : public TDialog_Style {
public:
    void drawItemText(QPainter *Painter, const QRect &Rect, int Flags, const QPalette &Palette, bool Enabled,
                      const QString &Text, QPalette::ColorRole Role) const override
    {
        QProxyStyle::drawItemText(Painter, Rect, Flags, Palette, Enabled, Ltr_Isolate(Text), Role);
    }
};

// A file type's patterns, "(*.po *.pot)" after its name, set apart as left to right: in a
// right-to-left line they read "(pot.* po.*)" otherwise.
QString Isolate_Patterns(const QString &Type)
{
    const qsizetype Open = Type.lastIndexOf(u'(');
    if (!Type.endsWith(u')') || Open < 0 || Type.contains(QChar(0x2066)))
        return Type;
    return Type.left(Open + 1) + Ltr_Isolate(Type.mid(Open + 1, Type.size() - Open - 2)) + u')';
}

// The file type box, its list and its closed face, with the patterns of each type set apart.
class TPattern_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &Value, const QLocale &Locale) const override
    {
        return Isolate_Patterns(QStyledItemDelegate::displayText(Value, Locale));
    }
};

class TPattern_Style : public TDialog_Style {
public:
    void drawItemText(QPainter *Painter, const QRect &Rect, int Flags, const QPalette &Palette, bool Enabled,
                      const QString &Text, QPalette::ColorRole Role) const override
    {
        QProxyStyle::drawItemText(Painter, Rect, Flags, Palette, Enabled, Isolate_Patterns(Text), Role);
    }
};

// A push button with a picture places its word beside it, aligned for the button's direction; Qt
// then draws the word in the application's direction, which turns that alignment round once more
// and puts the word over the picture or past the edge. The alignment is taken as meant.
class TButton_Text_Style : public TDialog_Style {
public:
    void drawItemText(QPainter *Painter, const QRect &Rect, int Flags, const QPalette &Palette, bool Enabled,
                      const QString &Text, QPalette::ColorRole Role) const override
    {
        if (Flags & (Qt::AlignLeft | Qt::AlignRight))
            Flags |= Qt::AlignAbsolute;
        QProxyStyle::drawItemText(Painter, Rect, Flags, Palette, Enabled, Text, Role);
    }
};

// Qt's own dialog reads a typed name that holds a double quote as a list of quoted names ("a" "b"),
// so a catalog named a"b.po came back as b.po. This one takes the name in its box as it stands.
// A dialog for several files keeps Qt's reading, which is how it lists the files chosen, unless
// the whole name is a file that is there.
// (No Q_OBJECT: a desktop's native dialog, which returns names whole, is still used where there
// is one.)
class TOne_File_Dialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;
    QStringList Chosen() const { return FChosen.isEmpty() ? selectedFiles() : QStringList{FChosen}; }

protected:
    void accept() override
    {
        auto *Edit = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        const QString Typed = Edit ? Edit->text() : QString();
        Drop_Other_Selection(Typed);
        if (!Typed.contains(u'"')) {
            QFileDialog::accept();
            return;
        }
        // What Qt's own accept does for one name, with the name whole; its texts, so they come in
        // the interface language with Qt's translations.
        QString Name = QDir(directory().absolutePath()).absoluteFilePath(Typed);
        QFileInfo Info(Name);
        if (fileMode() == ExistingFiles && !Info.exists()) {
            QFileDialog::accept();
            return;
        }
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
    // Qt takes the files selected in its list before the name in the field, and only typing in the
    // field drops the file offered from the list: a name set otherwise (by a screen reader, a voice
    // tool) was shown and not used. The field's name is the one chosen.
    void Drop_Other_Selection(const QString &Typed)
    {
        auto *List = findChild<QAbstractItemView *>(QStringLiteral("listView"));
        if (Typed.isEmpty() || !List || !List->selectionModel() || fileMode() == ExistingFiles ||
            fileMode() == Directory)
            return;
        const QString Named = QDir(directory().absolutePath()).absoluteFilePath(Typed);
        const QStringList Selected = selectedFiles();
        if (Selected.size() != 1 || QFileInfo(Selected.first()) != QFileInfo(Named))
            List->selectionModel()->clearSelection();
    }

    QString FChosen;
};
}  // namespace

void Prepare_File_Dialog(QFileDialog &Dialog)
{
    // Without a dialog of the desktop Qt builds its own widgets at once; only they need help.
    auto *Look_In = Dialog.findChild<QComboBox *>(QStringLiteral("lookInCombo"));
    if (!Look_In)
        return;
    // Each field is named by the label beside it, for a screen reader.
    for (const auto &[Label, Field] : {std::pair{"lookInLabel", "lookInCombo"}, std::pair{"fileNameLabel", "fileNameEdit"},
                                       std::pair{"fileTypeLabel", "fileTypeCombo"}}) {
        auto *L = Dialog.findChild<QLabel *>(QLatin1String(Label));
        auto *F = Dialog.findChild<QWidget *>(QLatin1String(Field));
        if (L && F && !L->buddy())
            L->setBuddy(F);
    }
    if (!Dialog.isRightToLeft())
        return;
    Look_In->setLayoutDirection(Qt::LeftToRight);
    // Made after the controls, so they are freed before it with the dialog.
    auto *Style = new TLtr_Text_Style;
    Style->setParent(&Dialog);
    Look_In->setStyle(Style);
    if (auto *Name = Dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        Name->setLayoutDirection(Qt::LeftToRight);
    if (auto *Types = Dialog.findChild<QComboBox *>(QStringLiteral("fileTypeCombo"))) {
        auto *Types_Style = new TPattern_Style;
        Types_Style->setParent(&Dialog);
        Types->setStyle(Types_Style);
        Types->setItemDelegate(new TPattern_Delegate(Types));
    }
    Dialog.setItemDelegate(new TLtr_Cell_Delegate(&Dialog));
    if (auto *Box = Dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))) {
        auto *Button_Style = new TButton_Text_Style;
        Button_Style->setParent(&Dialog);
        for (QPushButton *Button : Box->findChildren<QPushButton *>())
            Button->setStyle(Button_Style);
    }
}

QStringList Run_File_Dialog(QWidget *Parent, const QString &Caption, const QString &Start, const QString &Filter,
                            QFileDialog::FileMode Mode, QFileDialog::AcceptMode Accept)
{
    TOne_File_Dialog Dialog(Parent, Caption, Start, Filter);
    Dialog.setAcceptMode(Accept);
    Dialog.setFileMode(Mode);
    if (Mode == QFileDialog::Directory)
        Dialog.setOption(QFileDialog::ShowDirsOnly);
    Prepare_File_Dialog(Dialog);
    if (Dialog.exec() != QDialog::Accepted)
        return {};
    if (Mode == QFileDialog::ExistingFiles || Mode == QFileDialog::Directory)
        return Dialog.Chosen();
    return {Dialog.Chosen().value(0)};
}

namespace {
// A save dialog without a title of its own is titled as the menu's command, in the program's words:
// Qt's own phrase differs from the menu's in some languages.
QString Save_Title(const QString &Title)
{
    return Title.isEmpty() ? uLocal::Remove_Ampersands(Local_Text(QStringLiteral("Save &As"))) : Title;
}
}  // namespace

QString Ask_One_File_Name(QWidget *Parent, TFile_Dialog::TKind Kind, const QString &Title, const QString &Start,
                          const QString &Qt_Filter, const QString &Default_Ext)
{
    if (Kind == TFile_Dialog::Open)
        return Run_File_Dialog(Parent, Title, Start, Qt_Filter, QFileDialog::ExistingFile).value(0);
    TOne_File_Dialog Dialog(Parent, Save_Title(Title), Start, Qt_Filter);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    Dialog.setFileMode(QFileDialog::AnyFile);
    Dialog.setDefaultSuffix(Default_Ext.startsWith(u'.') ? Default_Ext.mid(1) : Default_Ext);
    Prepare_File_Dialog(Dialog);
    return Dialog.exec() == QDialog::Accepted ? Dialog.Chosen().value(0) : QString();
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
            Chosen = Save_Hook(Save_Title(Title), Suggested, Qt_Filter);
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
