// The windows of the program's table that stay open beside the main window, switched to another
// interface language while they are open, set against the same windows after a start in that
// language: what differs, window by window.
#pragma once
#include "common/test_support.h"
#include "foundation/local_text.h"
#include "mainwindow/frm_main.h"
#include "opening_windows.h"
#include "program_run.h"
#include "window_look.h"

#include <QApplication>
#include <QFile>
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
// catalog; Switch changes the language and keeps it in the options for the next start. The windows
// are looked at while they stay open through the switch and once more opened after it, then in a
// start in the new language; each difference is reported by window.
inline void Expect_Live_Switch_Like_A_Start(const std::function<void()> &Switch)
{
    QTemporaryDir Dir;
    const QString Po = Dir.filePath(QStringLiteral("gallery.po"));
    ASSERT_TRUE(QFile::copy(TestSupport::Data_Path(QStringLiteral("gallery/gallery.po")), Po));
    QFile::setPermissions(Po, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    TLooks Live, Reopened, Started;
    int Result = -1;
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        Open_Beside_Windows();
        Switch();
        Live = Looks_Of_Beside_Windows();
        Close_Beside_Windows();
        Open_Beside_Windows();
        Reopened = Looks_Of_Beside_Windows();
        Close_Beside_Windows();
    }));
    const bool Rtl = Localization.Is_Rtl;
    uLocal::Reset_Local();
    ASSERT_TRUE(Run_Program_Script({Po}, Result, [&] {
        ASSERT_EQ(Localization.Is_Rtl, Rtl) << "the start is not in the language switched to";
        Open_Beside_Windows();
        Started = Looks_Of_Beside_Windows();
        Close_Beside_Windows();
    }));

    for (const TLong_Lived_Window *Row : Opening::Beside_Rows()) {
        const TLook &Start = Started[Row->Name];
        EXPECT_FALSE(Start.isEmpty()) << Row->Name;
        for (const auto &[When, Seen] : {std::pair{"open at the switch", &Live}, std::pair{"opened after it", &Reopened}})
            for (const QString &D : Differences((*Seen)[Row->Name], Start))
                ADD_FAILURE() << Row->Name << " (" << When << "): " << D.toStdString();
    }
}
}
