// Qt's own file dialog, as the program opens it to open and to save, in the Arabic interface: the
// window stays mirrored, but the folder, the file name, every cell of the list (names, sizes, types,
// dates) and the patterns of the file types read left to right, and the buttons put their words
// beside their pictures, not over them. A picture of it lands beside the test program.
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/ui/file_dialog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>

namespace {
bool Reads_Left_To_Right(const QString &Shown)
{
    return Shown.startsWith(QChar(0x2066)) && Shown.endsWith(QChar(0x2069));
}

// Inspect runs on the file dialog once it shows and its list holds the folder's files; the dialog
// is then cancelled.
void On_Dialog(const std::function<void(QFileDialog *)> &Inspect)
{
    auto *Poll = new QTimer;
    QElapsedTimer Since;
    Since.start();
    QObject::connect(Poll, &QTimer::timeout, [=] {
        auto *D = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        auto *Tree = D ? D->findChild<QTreeView *>(QStringLiteral("treeView")) : nullptr;
        const bool Listed = Tree && Tree->model()->rowCount(Tree->rootIndex()) > 0;
        if (!Listed && Since.elapsed() < 60000)
            return;
        Poll->deleteLater();
        if (!D) {
            ADD_FAILURE() << "no file dialog showed";
            return;
        }
        EXPECT_TRUE(Listed) << "the folder's files were not listed";
        Inspect(D);
        D->reject();
    });
    Poll->start(20);
}

// Where a button shows anything beyond its bare face.
QRect Ink(QPushButton *B, const QImage &Bare)
{
    const QImage Shot = B->grab().toImage();
    QRect Inked;
    for (int Y = 0; Y < Shot.height(); ++Y)
        for (int X = 0; X < Shot.width(); ++X)
            if (Shot.pixel(X, Y) != Bare.pixel(X, Y))
                Inked |= QRect(X, Y, 1, 1);
    return Inked;
}

// A desktop may show pictures on dialog buttons: the word then stands whole beside its picture,
// mirrored in a mirrored dialog, neither over the picture nor past the button's edge.
void Expect_Word_Beside_Picture(QPushButton *B)
{
    SCOPED_TRACE(B->text().toStdString());
    EXPECT_TRUE(B->isRightToLeft());
    const QString Word = B->text();
    const QIcon Picture = B->style()->standardIcon(QStyle::SP_DialogCancelButton);
    B->setText(QString());
    const QImage Bare = B->grab().toImage();
    B->setIcon(Picture);
    const QRect Picture_Only = Ink(B, Bare);
    B->setIcon(QIcon());
    B->setText(Word);
    const QRect Word_Only = Ink(B, Bare);
    B->setIcon(Picture);
    const QRect Both = Ink(B, Bare);
    B->setIcon(QIcon());
    EXPECT_GE(Both.width(), Picture_Only.width() + Word_Only.width()) << "the word covers the picture";
    EXPECT_GT(Both.left(), 1);
    EXPECT_LT(Both.right(), B->width() - 2) << "the word runs past the edge";
}

void Inspect_Arabic_Dialog(QFileDialog *D)
{
    EXPECT_TRUE(D->isRightToLeft()) << "the window itself stays mirrored";
    // The folder box looks as it does in a left-to-right interface.
    auto *Look_In = D->findChild<QComboBox *>(QStringLiteral("lookInCombo"));
    const QImage Arabic_Look = Look_In->grab().toImage();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    const QImage English_Look = Look_In->grab().toImage();
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(Arabic_Look, English_Look) << "the folder";
    EXPECT_FALSE(D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->isRightToLeft()) << "the file name";
    auto *Tree = D->findChild<QTreeView *>(QStringLiteral("treeView"));
    const QAbstractItemModel *Model = Tree->model();
    ASSERT_GT(Model->rowCount(Tree->rootIndex()), 0);
    for (int Col = 0; Col < Model->columnCount(Tree->rootIndex()); ++Col) {
        const QModelIndex Cell = Model->index(0, Col, Tree->rootIndex());
        const auto *Delegate = qobject_cast<const QStyledItemDelegate *>(Tree->itemDelegateForIndex(Cell));
        ASSERT_TRUE(Delegate);
        const QString Shown = Delegate->displayText(Cell.data(), Tree->locale());
        EXPECT_TRUE(Reads_Left_To_Right(Shown)) << "column " << Col << ": " << Shown.toStdString();
    }
    for (QPushButton *B : D->findChild<QDialogButtonBox *>()->findChildren<QPushButton *>())
        Expect_Word_Beside_Picture(B);
    // A file type's patterns read left to right after its right-to-left name: "(*.po)", in the list
    // and on the closed box alike.
    auto *Types = D->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
    const QString Type = Types->itemText(0);
    const qsizetype Open = Type.lastIndexOf(u'(');
    ASSERT_GT(Open, 0) << Type.toStdString();
    const QString Isolated = Type.left(Open + 1) + QChar(0x2066) + Type.mid(Open + 1).chopped(1) + QChar(0x2069) + u')';
    const auto *Listed = qobject_cast<const QStyledItemDelegate *>(Types->itemDelegate());
    ASSERT_TRUE(Listed);
    EXPECT_EQ(Listed->displayText(Type, Types->locale()), Isolated) << "in the list";
    const QImage Shown = Types->grab().toImage();
    Types->setItemText(0, Isolated);
    EXPECT_EQ(Types->grab().toImage(), Shown) << "on the closed box";
    Types->setItemText(0, Type);
}
}

TEST(File_Dialog, qt_s_own_dialog_reads_paths_sizes_and_dates_left_to_right_in_arabic)
{
    ASSERT_TRUE(Lang_List.Load_From_File(TestSupport::Data_Path(QStringLiteral("../../list/iso_langs.sml"))));
    ASSERT_TRUE(u_Localize::Extract_Local_Files(true));
    ASSERT_TRUE(Apply_Localization(Foundation::Get_App_Path() + QStringLiteral("langs/tarnelo.arabic.local")));
    ASSERT_EQ(QApplication::layoutDirection(), Qt::RightToLeft) << "Qt's own Arabic texts did not load";
    QTemporaryDir Dir;
    ASSERT_TRUE(TestSupport::Write_Bytes(Dir.filePath(QStringLiteral("de.po")), QByteArray(5000, 'x')));
    const QString Filter = QStringLiteral("Catalogs|*.po");

    const struct Case {
        const char *Kind;
        TFile_Dialog::TKind Dialog;
    } Cases[] = {{"open", TFile_Dialog::Open}, {"save", TFile_Dialog::Save}};
    for (const Case &C : Cases) {
        SCOPED_TRACE(C.Kind);
        On_Dialog([&](QFileDialog *D) {
            D->resize(720, 420);
            D->setViewMode(QFileDialog::Detail);
            Inspect_Arabic_Dialog(D);
            D->grab().save(QCoreApplication::applicationDirPath() + QStringLiteral("/file_dialog_") +
                           QLatin1String(C.Kind) + QStringLiteral(".ar.png"));
        });
        TFile_Dialog Dialog(C.Dialog, QStringLiteral(".po"), Filter);
        Dialog.InitialDir = Dir.path();
        EXPECT_FALSE(Dialog.Execute());
    }
    ASSERT_TRUE(Apply_Localization(QString()));
}
