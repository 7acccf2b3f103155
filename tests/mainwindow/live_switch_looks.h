// The windows of the program's table that stay open beside the main window, switched to another
// interface language while they are open, set against the same windows after a start in that
// language: what differs, window by window. They are compared having worked: hits listed, a memory
// open, the checks' problems shown, a reference catalog compared, a project listed.
#pragma once
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/local_text.h"
#include "foundation/ui/open_file_seam.h"
#include "mainwindow/frm_main.h"
#include "memory/project.h"
#include "opening_windows.h"
#include "program_run.h"
#include "window_look.h"

#include <QApplication>
#include <QFile>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace Window_Look {
using TLooks = std::map<std::string, TLook>;

inline void Open_Beside_Windows()
{
    for (const TLong_Lived_Window *Row : Opening::Beside_Rows())
        Opening::Open(*Row);
}

// Types Text into Edit through its shown window, over what the edit holds.
inline void Type_Into(QLineEdit *Edit, const QString &Text)
{
    Edit->setFocus();
    Edit->selectAll();
    for (const QChar C : Text)
        QTest::keyClick(Edit->window()->windowHandle(), C.toLatin1());
}

// The open windows at work, as the user makes them work: Find All in both find dialogs (several
// hits and one), a memory opened in its manager, the catalog validated, a reference catalog
// compared. The project manager lists the project Catalog_Project wrote.
inline void Fill_Beside_Windows()
{
    Type_Into(frm_FindAndReplace->txt_Find, QStringLiteral("en"));
    QTest::mouseClick(frm_FindAndReplace->bt_FindAll, Qt::LeftButton);
    QTest::mouseClick(frm_FindAndTranslate->bt_FindAll, Qt::LeftButton);
    QTest::mouseClick(frmShow_Verify->bt_Validate, Qt::LeftButton);
    const auto With_File = [](const char *Name, const std::function<void()> &Command) {
        const QString Path = TestSupport::Data_Path(QStringLiteral("gallery/") + QLatin1String(Name));
        const uCommon::TOpen_File_Hook_Scope File([Path](const QString &, const QString &, const QString &) { return Path; });
        Command();
    };
    With_File("tm_es.po", [] { frm_TM_Manager->mnu_Open->trigger(); });
    With_File("gallery_ref.po", [] { frm_main->mnu_Compare->trigger(); });
}

// The gallery's catalog with a translation whose punctuation differs from its source, so the checks
// find a problem to show; and a project of that catalog in the program's projects folder.
inline QString Catalog_With_A_Problem(const QTemporaryDir &Dir)
{
    const QString Po = Dir.filePath(QStringLiteral("gallery.po"));
    QByteArray Text = TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("gallery/gallery.po")));
    Text += "\n#: src/ui/form.c:30\nmsgid \"Saved.\"\nmsgstr \"Gespeichert!\"\n";
    EXPECT_TRUE(TestSupport::Write_Bytes(Po, Text));
    return Po;
}

inline QString Catalog_Project(const QString &Po)
{
    const QString Folder = Foundation::Get_App_Path() + QStringLiteral("projects/");
    QDir().mkpath(Folder);
    TProject Project;
    Project.FileName = Folder + QStringLiteral("live switch.sml");
    TFileStat Stat;
    Compute_File_Stat(Po, Stat);
    Project.Files.append(Stat);
    EXPECT_TRUE(Project.Save());
    return Project.FileName;
}

// What each window shows once the event loop has laid it out.
inline TLooks Looks_Of_Beside_Windows()
{
    TLooks Seen;
    for (const TLong_Lived_Window *Row : Opening::Beside_Rows()) {
        QWidget *W = Row->Form();
        if (!W || !QTest::qWaitFor([W] { return W->isVisible(); }, 60000)) {
            ADD_FAILURE() << Row->Name << " did not open";
            continue;
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QApplication::processEvents();
        Seen[Row->Name] = Look(W);
    }
    return Seen;
}

inline void Close_Beside_Windows()
{
    for (QWidget *W : QApplication::topLevelWidgets())
        if (W != frm_main && W->isVisible())
            W->close();
}

// Every window beside the main window is opened through its command in a run with the gallery's
// catalog, and set to work; Switch changes the language and keeps it in the options for the next
// start. The windows are looked at while they stay open through the switch and once more opened and
// set to work after it, then in a start in the new language; each difference is reported by window.
inline void Expect_Live_Switch_Like_A_Start(const std::function<void()> &Switch)
{
    QTemporaryDir Dir;
    const QString Po = Catalog_With_A_Problem(Dir);
    const QString Project = Catalog_Project(Po);

    TLooks Live, Reopened, Started;
    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        Open_Beside_Windows();
        Fill_Beside_Windows();
        Switch();
        Live = Looks_Of_Beside_Windows();
        Close_Beside_Windows();
        Open_Beside_Windows();
        Fill_Beside_Windows();
        Reopened = Looks_Of_Beside_Windows();
        Close_Beside_Windows();
    }));
    const bool Rtl = Localization.Is_Rtl;
    uLocal::Reset_Local();
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        ASSERT_EQ(Localization.Is_Rtl, Rtl) << "the start is not in the language switched to";
        Open_Beside_Windows();
        Fill_Beside_Windows();
        Started = Looks_Of_Beside_Windows();
        Close_Beside_Windows();
    }));
    QFile::remove(Project);

    for (const TLong_Lived_Window *Row : Opening::Beside_Rows()) {
        const TLook &Start = Started[Row->Name];
        EXPECT_FALSE(Start.isEmpty()) << Row->Name;
        for (const auto &[When, Seen] : {std::pair{"open at the switch", &Live}, std::pair{"opened after it", &Reopened}})
            for (const QString &D : Differences((*Seen)[Row->Name], Start))
                ADD_FAILURE() << Row->Name << " (" << When << "): " << D.toStdString();
    }
}
}
