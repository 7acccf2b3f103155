// Opening a file in the user's text editor: the program and arguments from the options' template.
#include "foundation/editor_launch.h"

#include "foundation/text_utils.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString Substitute_Editor_Argument(const QString &Argument, const QString &FileName, qint64 Line)
{
    static const QString File_Key = QStringLiteral("%file");
    static const QString Line_Key = QStringLiteral("%line");
    QString Result;
    qsizetype i = 0;
    while (i < Argument.size()) {
        if (Argument.mid(i, File_Key.size()) == File_Key) {
            Result += FileName;
            i += File_Key.size();
        } else if (Argument.mid(i, Line_Key.size()) == Line_Key) {
            Result += QString::number(Line);
            i += Line_Key.size();
        } else {
            Result += Argument[i++];
        }
    }
    return Result;
}

TEditor_Launch Editor_Launch(const QString &Path, const QString &Parameters, const QString &FileName, qint64 Line)
{
    // An absolute name, so a file whose name starts with "-" is never read as an option.
    const QString File = FileName.isEmpty() ? FileName : QFileInfo(FileName).absoluteFilePath();
    const QString Program_Name = Path.trimmed();
    QString Program;
    const QFileInfo Info(Program_Name);
    // A path containing "/" that is not an executable file gets no PATH lookup, so Program stays
    // empty and the desktop is used.
    if (!Program_Name.isEmpty() && Info.isFile() && Info.isExecutable())
        Program = Info.absoluteFilePath();
    else if (!Program_Name.isEmpty() && !Program_Name.contains(u'/'))
        Program = QStandardPaths::findExecutable(Program_Name);

    TEditor_Launch Launch;
    // In the desktop fallback, Program holds the file itself and Arguments stay empty, so the line
    // is dropped.
    if (Program.isEmpty()) {
        Launch.Use_Desktop = true;
        Launch.Program = File;
        return Launch;
    }
    Launch.Program = Program;
    const QString Template =
        uCommon::Is_Blank(Parameters) ? QString::fromLatin1(Default_Editor_Parameters) : Parameters;
    for (const QString &Argument : QProcess::splitCommand(Template))
        Launch.Arguments << Substitute_Editor_Argument(Argument, File, Line);
    return Launch;
}
