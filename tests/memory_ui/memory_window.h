// A real main window with its commands connected, the dialogs answered, and the memory windows
// made as the program makes them, for the tests of the suggestion window and the memory manager.
#pragma once
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/menu_window.h"

#include "memory/translation_memory.h"
#include "memory/ui/file_choice.h"
#include "memory/ui/frm_find_list.h"
#include "memory/ui/frm_mt.h"
#include "memory/ui/frm_recent_files_manage.h"
#include "memory/ui/frm_tm_manager.h"
#include "memory/ui/frm_tm_new.h"

#include "controls/zel_grid.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

struct Memory_Window : Menu_Window {
    // The memory windows and the language list, made and freed by the program's table.
    static constexpr const char *Windows[] = {"suggestions",           "tm_manager",    "tm_new",
                                              "language_list_options", "find_in_files", "recent_files"};
    QStringList File_Answers;  // the files the several-files dialog chooses
    QString Folder_Answer;     // the folder the folder dialog chooses
    std::unique_ptr<uFile_Choice::TChoice_Scope> Choices;

    void SetUp() override
    {
        Menu_Window::SetUp();
        TM_Catalog.reset();
        TM_Catalog_State = TTM_File_State();
        for (const char *Name : Windows)
            Long_Lived_Window(Name)->Make();
        Choices = std::make_unique<uFile_Choice::TChoice_Scope>(
            [this](const QString &, const QString &) { return File_Answers; },
            [this](const QString &, const QString &) { return Folder_Answer; });
    }
    void TearDown() override
    {
        Choices.reset();
        for (const char *Name : Windows)
            Long_Lived_Window(Name)->Free();
        TM_Catalog.reset();
        TM_Catalog_State = TTM_File_State();
        Release_TM_Indexes();
        Menu_Window::TearDown();
    }

    // A copy of a fixture in the temporary folder.
    QString Copy(const QString &Fixture, const QString &Name)
    {
        const QString Path = Dir.filePath(Name);
        QFile::remove(Path);
        EXPECT_TRUE(QFile::copy(TestSupport::Data_Path(Fixture), Path));
        QFile::setPermissions(Path, QFile::ReadOwner | QFile::WriteOwner);
        return Path;
    }

    // The next file dialog, Qt's own (not a test answer), gets Typed in its name box key by key and
    // Return, as a user choosing files does; a dialog still open after that is cancelled. True
    // once the keys were sent.
    static std::shared_ptr<bool> Type_In_Next_File_Dialog(const QString &Typed)
    {
        auto Sent = std::make_shared<bool>(false);
        QTimer::singleShot(0, [Typed, Sent] {
            QFileDialog *D = nullptr;
            if (!QTest::qWaitFor([&] { return (D = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())); },
                                 60000))
                return;
            D->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setFocus();
            for (const QChar C : Typed)
                QTest::keyClick(D->windowHandle(), C.toLatin1());
            *Sent = true;
            // A box the dialog shows (a file not found) is closed with the dialog behind it.
            QTimer::singleShot(0, [Dialog = QPointer<QFileDialog>(D)] {
                QDialog *Box = nullptr;
                (void)QTest::qWaitFor(
                    [&] {
                        Box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
                        return !Dialog || !Dialog->isVisible() || (Box && Box != Dialog);
                    },
                    60000);
                if (Box && Box != Dialog && Dialog && Dialog->isVisible()) {
                    Box->reject();
                    QTimer::singleShot(0, Dialog, [Dialog] { Dialog->reject(); });
                }
            });
            QTest::keyClick(D->windowHandle(), Qt::Key_Return);
        });
        return Sent;
    }

    // A mouse press on a grid cell, where the user would click.
    static void Click_Cell(zelGrid::TZelGrid *G, int Col, int Row, Qt::MouseButton Button = Qt::LeftButton)
    {
        const QRect R = G->CellRect(Col, Row);
        ASSERT_FALSE(R.isEmpty()) << Col << "," << Row;
        QTest::mouseClick(G->viewport(), Button, {}, R.center() - G->viewport()->geometry().topLeft());
    }
};
