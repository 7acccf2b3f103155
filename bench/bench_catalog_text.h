// A generated catalog for the main-window benchmarks.
#pragma once
#include "foundation/app_path.h"
#include "foundation/options.h"
#include "mainwindow/frm_main.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/translation_edit.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

// Entries like a program's catalog: references, a comment now and then, some fuzzy, plural and
// untranslated messages, continuation lines in the longer ones.
inline QByteArray Catalog_Text(int Catalog_Entries = 100000)
{
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: bench\\n\"\n\"Language: fr\\n\"\n"
                      "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n";
    for (int i = 1; i <= Catalog_Entries; ++i) {
        const QByteArray N = QByteArray::number(i);
        Text += "\n#: src/module" + QByteArray::number(i % 300) + ".cpp:" + QByteArray::number(i % 1000) + "\n";
        if (i % 5 == 0)
            Text += "#. Shown in the window title " + N + "\n";
        if (i % 11 == 0)
            Text += "#, fuzzy\n";
        if (i % 17 == 0) {
            Text += "msgid \"%d file in folder " + N + "\"\nmsgid_plural \"%d files in folder " + N + "\"\n";
            Text += "msgstr[0] \"%d fichier du dossier " + N + "\"\nmsgstr[1] \"%d fichiers du dossier " + N + "\"\n";
        } else if (i % 7 == 0) {
            Text += "msgid \"\"\n\"Open the file number " + N + " and read \"\n\"every line of it carefully\"\n";
            Text += "msgstr \"\"\n\"Ouvrez le fichier numéro " + N + " et lisez \"\n\"chaque ligne attentivement\"\n";
        } else {
            Text += "msgid \"Open the file number " + N + " now\"\n";
            Text += i % 4 == 0 ? QByteArray("msgstr \"\"\n") : "msgstr \"Ouvrir le fichier " + N + "\"\n";
        }
    }
    return Text;
}

// Points the program folder at Dir and writes the generated catalog there; empty on failure.
inline QString Write_Bench_Catalog(const QTemporaryDir &Dir, int Catalog_Entries)
{
    Foundation::Set_App_Path_Override(Dir.path());
    const QString File = Dir.filePath(QStringLiteral("large.po"));
    QFile Out(File);
    if (!Out.open(QIODevice::WriteOnly) || Out.write(Catalog_Text(Catalog_Entries)) < 0)
        return {};
    return File;
}

// A shown main window with default options, no verification and no start window.
inline Tfrm_main *Make_Bench_Window()
{
    Reset_Main_State();
    Set_Default_Options(Options);
    Options.Verify_On_Open = false;
    Options.Show_Intro = false;
    auto *Form = new Tfrm_main();
    Form->resize(1000, 700);
    Form->show();
    QCoreApplication::processEvents();
    Build_Grid_Columns();
    Setup_Main_Grid();
    return Form;
}

// The generated catalog of Catalog_Entries messages written into Dir and open in a shown main
// window, its editors storing what is typed when Editing; null, with the benchmark skipped, when it
// cannot be.
inline Tfrm_main *Open_Bench_Catalog(benchmark::State &State, const QTemporaryDir &Dir, int Catalog_Entries,
                                     bool Editing = false)
{
    const QString File = Write_Bench_Catalog(Dir, Catalog_Entries);
    if (File.isEmpty()) {
        State.SkipWithError("cannot write the catalog");
        return nullptr;
    }
    auto *Form = Make_Bench_Window();
    if (Editing)
        Connect_Entry_Editing(Form);
    Open_File(File);
    QCoreApplication::processEvents();
    if (!Po_List || Po_List->Count() != Catalog_Entries + 1) {
        State.SkipWithError("the catalog did not open");
        return nullptr;
    }
    return Form;
}

// A catalog of a short entry and one whose translation is Stored (as the file has it) written into
// Dir and open in a shown main window, its editors storing what is typed, the long entry (2)
// current; null, with the benchmark skipped, when it cannot be.
inline Tfrm_main *Open_Long_Translation(benchmark::State &State, const QTemporaryDir &Dir, const QByteArray &Stored)
{
    Foundation::Set_App_Path_Override(Dir.path());
    const QString File = Dir.filePath(QStringLiteral("long.po"));
    {
        QFile Out(File);
        const QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                "msgid \"Short\"\nmsgstr \"Court\"\n\n"
                                "msgid \"A long text\"\nmsgstr \"" +
                                Stored + "\"\n";
        if (!Out.open(QIODevice::WriteOnly) || Out.write(Text) < 0) {
            State.SkipWithError("cannot write the catalog");
            return nullptr;
        }
    }
    auto *Form = Make_Bench_Window();
    Connect_Entry_Editing(Form);
    Open_File(File);
    QCoreApplication::processEvents();
    if (!Po_List || Po_List->Count() != 3) {
        State.SkipWithError("the catalog did not open");
        return nullptr;
    }
    Goto_Entry(2);
    QCoreApplication::processEvents();
    return Form;
}

// The letter a typed into Widget, and what it leaves for the event loop.
inline void Type_A(QWidget *Widget)
{
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent Release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QApplication::sendEvent(Widget, &Press);
    QApplication::sendEvent(Widget, &Release);
    // What a real key leaves for the event loop (a repaint, a queued check) is paid with it.
    QCoreApplication::processEvents();
}
