// Shared helpers for tests: the temporary program folder and fixture paths.
#pragma once
#include <QString>

namespace TestSupport {
// Points HOME and the XDG folders at a temporary home, so nothing of the user's settings reaches a
// test and no test writes into the user's home; call it first in main, before the application
// object reads any of them.
void Use_Own_Home();
// Runs every test as if it ran alone: each starts with a fresh temporary program folder and home
// (see Use_Own_Home), the default options and interface language, and nothing that the test before
// left queued. No test writes beside the real program or into the source tree; call it from main
// once the application object exists.
int Run_All_Tests();
// The temporary folder the running test uses as the program folder (ends with "/").
QString App_Folder();
// Path of a fixture under tests/data.
QString Data_Path(const QString &relative);
// Reads a whole file as bytes (empty when missing).
QByteArray Read_Bytes(const QString &path);
// Writes bytes to a file, creating its folder.
bool Write_Bytes(const QString &path, const QByteArray &bytes);
// A UTF-8 catalog of two messages: "Short" translated "Court", then Msgid translated by the PO text
// Msgstr_Lines (what follows `msgstr `, quoted lines with their line ends).
QByteArray Catalog_With_Second_Message(const QByteArray &Msgid, const QByteArray &Msgstr_Lines);
// The same catalog, the second message a translation of Count lines Line(I) + "\n".
QByteArray Catalog_Of_Lines(const QByteArray &Msgid, int Count, const QByteArray &Line);
// Whether a command-line tool is on PATH.
bool Have_Tool(const QString &name);
// Whether the text holds a character of the Arabic script: a text in the interface's Arabic.
bool Has_Arabic(const QString &text);
// Whether the run promised every tool it installs (./test.sh sets TARNELO_REQUIRE_TOOLS=1): a test
// that needs a missing tool then fails instead of skipping.
bool Tools_Required();
// Writes the default options, in English and without the start window, as the options of a new
// program folder, and makes them the loaded ones.
bool Save_Fresh_Options();
// Puts a copy of the program's list of languages into the program folder (not yet loaded).
bool Install_Language_List();
// Fails the calling test unless msgfmt -c accepts the catalog, with msgfmt's words.
void Expect_Msgfmt_Accepts(const QString &File);
// Raises Signal (SIGTERM, SIGHUP) inside the Nth pump of events from now: a long step is asked to
// end at its Nth giving way. A termination watch must be there to take the signal.
void Raise_At_Pump(int Pump, int Signal);
}

// Skips the test when the tool is missing, or fails it when the run promised every tool.
#define TARNELO_NEED_TOOL(name)                                                                            \
    do {                                                                                                   \
        if (!TestSupport::Have_Tool(QStringLiteral(name))) {                                               \
            if (TestSupport::Tools_Required())                                                             \
                FAIL() << name << " is missing although this run installs it";                           \
            GTEST_SKIP() << name << " is not installed";                                                   \
        }                                                                                                  \
    } while (false)
