// Opening a file in the user's text editor at a line, as the options configure it.
#pragma once
#include <QString>
#include <QStringList>

// How the editor is started: a program with its arguments, or, when no configured program can be
// found, the file handed to the desktop's default application (without a line).
struct TEditor_Launch {
    bool Use_Desktop = false;
    QString Program;
    QStringList Arguments;
};

// The editor template used when the options hold none.
inline constexpr char Default_Editor_Parameters[] = "%file -n%line";

// Every "%file" and "%line" in Argument replaced in one pass (case-sensitive), so text that
// comes in with the file name is never substituted again.
QString Substitute_Editor_Argument(const QString &Argument, const QString &FileName, qint64 Line);
// The launch for the configured editor Path and template Parameters: the template is split into
// arguments first, then the placeholders are filled in inside each argument. A Path that is no
// executable file is looked up on PATH when it is a bare name.
TEditor_Launch Editor_Launch(const QString &Path, const QString &Parameters, const QString &FileName, qint64 Line);

// Starting it: Open_In_External_Editor in foundation/ui/desktop.h.
