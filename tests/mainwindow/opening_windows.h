// Opening the program's long-lived windows as the user opens them, from the program's table: the
// window that holds a command first, then the command, with what it asks for on the way (the parser
// list beside the program, the file chosen in its file dialog).
#pragma once
#include "common/test_support.h"
#include "foundation/app_path.h"
#include "foundation/ui/open_file_seam.h"
#include "foundation/ui/save_file_seam.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/long_lived_windows.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <optional>

namespace Opening {
// The parser list beside the program, as the program ships it: the xgettext manager reads it.
inline void Install_Parser_List()
{
    const QString List = Foundation::Get_App_Path() + QStringLiteral("list/parsers.sml");
    QDir().mkpath(QFileInfo(List).absolutePath());
    if (!QFile::exists(List))
        QFile::copy(QStringLiteral(TARNELO_TEST_DATA "/../../list/parsers.sml"), List);
}

// The window Name's command, or one of the windows that hold it, is Other's.
inline bool Reached_Through(const char *Name, const char *Other)
{
    for (const TLong_Lived_Window *Row = Long_Lived_Window(Name); Row;
         Row = Row->Through ? Long_Lived_Window(Row->Through) : nullptr)
        if (qstrcmp(Row->Name, Other) == 0)
            return true;
    return false;
}

// The answers to what the way to window Name asks for, given while this lives.
struct TAnswers {
    std::optional<uCommon::TOpen_File_Hook_Scope> File;
    std::optional<TSave_File_Hook_Scope> Save_As;

    explicit TAnswers(const char *Name)
    {
        const QString Row = QLatin1String(Name);
        QString Chosen;
        if (Row == QLatin1String("import_text"))
            Chosen = TestSupport::Data_Path(QStringLiteral("gallery/import.txt"));
        else if (Row == QLatin1String("update_options"))
            Chosen = TestSupport::Data_Path(QStringLiteral("gallery/gallery_ref.po"));
        if (!Chosen.isEmpty())
            File.emplace([Chosen](const QString &, const QString &, const QString &) { return Chosen; });
        if (Row == QLatin1String("text_export_options"))
            Save_As.emplace([](const QString &, const QString &, const QString &) {
                return QDir::temp().filePath(QStringLiteral("tarnelo-exported.txt"));
            });
        if (Reached_Through(Name, "xgettext_manager"))
            Install_Parser_List();
    }
};

// A menu item chosen as the user chooses it: it is there, and enabled.
inline void Trigger(QAction *A)
{
    ASSERT_TRUE(A);
    ASSERT_TRUE(A->isEnabled()) << A->objectName().toStdString() << " is disabled";
    A->trigger();
}

// The plural entry, which already has its two forms: one more asks what to do.
inline void Goto_Plural_Entry()
{
    for (qint64 I = 1; I < Po_List->Count(); ++I)
        if (Po_List->Entry(I).Plural) {
            Goto_Entry(I);
            break;
        }
}

inline void Select_Messages()
{
    for (qint64 I = 1; I < Po_List->Count(); I += 2)
        Po_List->Entry(I).Selected = true;
}

// The removal of selected messages serves an untranslated template only: the open catalog saved as
// one beside it, opened through File > Open.
inline void Open_Template_With_A_Selection()
{
    const QString Pot = QFileInfo(Po_List->FileName).absolutePath() + QStringLiteral("/gallery.pot");
    QFile::remove(Pot);
    TestSupport::Write_Bytes(Pot, "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                  "msgid \"Open\"\nmsgstr \"\"\n\nmsgid \"Close\"\nmsgstr \"\"\n");
    Po_List->Set_Modified(false);
    {
        uCommon::TOpen_File_Hook_Scope Pick([Pot](const QString &, const QString &, const QString &) { return Pot; });
        ASSERT_TRUE(frm_main->mnu_Open->isEnabled());
        frm_main->mnu_Open->trigger();
    }
    ASSERT_TRUE(Po_List && Po_List->FileName == Pot) << "the template did not open";
    Po_List->Entry(1).Selected = true;
}

// What the catalog must hold before the command of window Name opens it (the gallery's catalog
// open): a plural message with all its forms, selected messages, a template with a selection.
inline void Prepare(const char *Name)
{
    const QString Row = QLatin1String(Name);
    if (Row == QLatin1String("plural_action"))
        Goto_Plural_Entry();
    else if (Row == QLatin1String("save_selected"))
        Select_Messages();
    else if (Row == QLatin1String("remove_selected"))
        Open_Template_With_A_Selection();
}

// Runs the commands on the way to Row's window, the holders' first; every holder is one that stays
// open beside the main window (a command inside a modal dialog comes through the modal seam).
inline void Run_Commands(const TLong_Lived_Window &Row)
{
    if (Row.Through) {
        const TLong_Lived_Window *Holder = Long_Lived_Window(Row.Through);
        ASSERT_TRUE(Holder) << Row.Name << " is held by " << Row.Through << ", which is not in the table";
        ASSERT_NE(Holder->Place, TWindow_Place::Modal) << Row.Name << " is reached through the modal seam";
        Run_Commands(*Holder);
    }
    ASSERT_TRUE(Row.Command) << Row.Name << " has no command";
    Row.Command();
}

// Opens Row's window as the user does.
inline void Open(const TLong_Lived_Window &Row)
{
    const TAnswers Answers(Row.Name);
    Run_Commands(Row);
}

// The rows of the windows that stay open beside the main window.
inline std::vector<const TLong_Lived_Window *> Beside_Rows()
{
    std::vector<const TLong_Lived_Window *> Rows;
    for (const TLong_Lived_Window &Row : Long_Lived_Windows())
        if (Row.Place == TWindow_Place::Beside)
            Rows.push_back(&Row);
    return Rows;
}
}
