// xgettext's arguments, its command text, the checks before a run and the run itself.
#include "production/gettext_command.h"

#include "catalog/po_writer.h"
#include "catalog/temp_files.h"
#include "controls/clipboard_seam.h"
#include "foundation/app_path.h"
#include "foundation/console.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringDecoder>

#include <filesystem>
#include <system_error>

namespace {
bool Is_Set(const QString &Text) { return uCommon::Not_Blank(Text); }

// The command is one line of words and the file list one name a line: a name with a line break in
// it can be passed by neither.
bool Has_Line_Break(const QString &Name) { return Name.contains(u'\n') || Name.contains(u'\r'); }

// A value the user may have typed in quotes, as a command line would have read it.
QString Unquote_Value(const QString &Value)
{
    const QString Text = uCommon::Trim_Text(Value);
    if (Text.size() >= 2 && Text.startsWith(u'"') && Text.endsWith(u'"'))
        return Text.mid(1, Text.size() - 2);
    return Text;
}

bool Same_Name(const QString &A, const QString &B) { return uCommon::Upper_Text(A) == uCommon::Upper_Text(B); }

bool Is_Gettext_Name(const QString &Name)
{
    return Same_Name(Name, QStringLiteral("xgettext")) || Same_Name(Name, QStringLiteral("dxgettext"));
}

// The command's lines: each a list of arguments.
QList<QStringList> Command_Lines(const TGetText &G)
{
    QList<QStringList> Lines;
    QStringList Line;
    const auto Next_Line = [&] {
        if (!Line.isEmpty())
            Lines.append(Line);
        Line.clear();
    };
    const auto Flag = [&](const TKeyValueBool &Option) {
        if (Option.On)
            Line.append(Option.Key);
    };
    const auto Value = [&](const TKeyValue &Option, const QString &Text) {
        if (Is_Set(Option.Value))
            Line.append(Option.Key + Text);
    };

    Value(G.Language, uCommon::Trim_Text(G.Language.Value));
    Value(G.Encoding, uCommon::Trim_Text(G.Encoding.Value));
    if (G.Add_Comments.On)
        Line.append(Is_Set(G.Add_Comments.Value) ? G.Add_Comments.Key + u'=' + Unquote_Value(G.Add_Comments.Value)
                                                 : G.Add_Comments.Key);
    if (G.Force_Po.On && !G.Properties_Output.On && !G.StringTable_Output.On)
        Line.append(G.Force_Po.Key);
    Flag(G.Properties_Output);
    Flag(G.StringTable_Output);
    Next_Line();

    Flag(G.No_Wrap);
    Value(G.Width, uCommon::Trim_Text(G.Width.Value));
    Flag(G.Indent);
    Next_Line();

    for (const TKeyValueBool *Option :
         {&G.Strict, &G.Sort_Output, &G.Sort_By_File, &G.No_Location, &G.Extract_All, &G.Join_Existing})
        Flag(*Option);
    Next_Line();

    for (const TKeyValueBool *Option : {&G.Qt, &G.Kde, &G.Boost, &G.Trigraphs, &G.Debug, &G.Escape})
        Flag(*Option);
    // The prefix and suffix are taken as typed, blanks and all.
    for (const TKeyValueBool *Option : {&G.Msgstr_Prefix, &G.Msgstr_Suffix})
        if (Option->On)
            Line.append(Is_Set(Option->Value) ? Option->Key + u'=' + Option->Value : Option->Key);
    Next_Line();

    if (G.Omit_Header.On) {
        Line.append(G.Omit_Header.Key);
        Next_Line();
    } else {
        for (const TKeyValue *Option :
             {&G.Copyright_Holder, &G.Package_Name, &G.Package_Version, &G.Msgid_Bugs_Address}) {
            Value(*Option, Unquote_Value(Option->Value));
            Next_Line();
        }
    }

    for (const QString &Keyword : G.Keywords.Values)
        Line.append(G.Keywords.Key + uCommon::Trim_Text(Keyword));
    Next_Line();
    for (const QString &Flag_Text : G.Flags.Values)
        Line.append(G.Flags.Key + uCommon::Trim_Text(Flag_Text));
    Next_Line();
    for (const QString &Folder : G.Directories.Files)
        if (Is_Set(Folder)) {
            Line.append(G.Directories.Key + uCommon::Trim_Text(Folder));
            Next_Line();
        }
    if (Is_Set(G.FilesFrom.FileName)) {
        Line.append(G.FilesFrom.Key + uCommon::Trim_Text(G.FilesFrom.FileName));
        Next_Line();
    }
    for (const QString &File : G.InputFiles.Files)
        if (Is_Set(File) && !Has_Line_Break(File)) {
            const QString Name = uCommon::Trim_Text(File);
            Line.append(Name.startsWith(u'-') ? QStringLiteral("./") + Name : Name);
            Next_Line();
        }
    if (Is_Set(G.Output.FileName))
        Line.append(G.Output.Key + uCommon::Trim_Text(G.Output.FileName));
    else if (Is_Set(G.OutputDir.FileName))
        Line.append(G.OutputDir.Key + uCommon::Trim_Text(G.OutputDir.FileName));
    Next_Line();
    return Lines;
}
}

QString Resolve_GetText_Program(const QString &AppName)
{
    const QString Name = uCommon::Trim_Text(AppName);
    if (Name.isEmpty())
        return {};
    if (Is_Gettext_Name(Name))
        return uConsole::Find_Gettext_Tool(Name);
    if (Name.contains(u'/'))
        return Name;
    return QStandardPaths::findExecutable(Name);
}

QString GetText_Search_Places(const QString &AppName)
{
    const QString Name = uCommon::Trim_Text(AppName);
    if (Name.contains(u'/'))
        return Name;
    QStringList Places;
    if (Is_Gettext_Name(Name))
        Places.append(Foundation::Get_App_Path() + QStringLiteral("gettext/"));
    const QString Path = qEnvironmentVariable("PATH");
    Places.append(Path.isEmpty() ? Local_Text(QStringLiteral("(the search path is empty)"))
                                 : QStringLiteral("PATH: ") + Path);
    return Places.join(u'\n');
}

QStringList GetText_Arguments(const TGetText &G)
{
    QStringList Arguments;
    for (const QStringList &Line : Command_Lines(G))
        Arguments += Line;
    return Arguments;
}

QString Quote_If_Needed(const QString &Argument)
{
    const auto Quote = [](const QString &Word) {
        const bool Plain = !Word.isEmpty() && std::none_of(Word.begin(), Word.end(), [](QChar C) {
            return C.isSpace() || C == u'"' || C == u'\'' || C == u'\\';
        });
        if (Plain)
            return Word;
        QString Inner = Word;
        Inner.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
        return u'"' + Inner + u'"';
    };
    if (Argument.startsWith(QStringLiteral("--"))) {
        const qsizetype Equal = Argument.indexOf(u'=');
        if (Equal > 2)
            return Argument.left(Equal + 1) + Quote(Argument.mid(Equal + 1));
    }
    return Quote(Argument);
}

QString Build_GetText_Command(const TGetText &G)
{
    const QString Program = Resolve_GetText_Program(G.AppName);
    QStringList Text{Quote_If_Needed(Program.isEmpty() ? uCommon::Trim_Text(G.AppName) : Program)};
    for (const QStringList &Line : Command_Lines(G)) {
        QStringList Words;
        for (const QString &Argument : Line)
            Words.append(Quote_If_Needed(Argument));
        Text.append(Words.join(u' '));
    }
    return Text.join(u'\n');
}

QString Flatten_Command(const QString &Text)
{
    QString Line = Text;
    Line.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    Line.replace(u'\n', u' ');
    Line.replace(u'\r', u' ');
    return uCommon::Trim_Text(Line);
}

QStringList Split_Command(const QString &Text) { return QProcess::splitCommand(Flatten_Command(Text)); }

void Copy_Command_To_Clipboard(const TGetText &G)
{
    Controls::Set_Clipboard_Text(Flatten_Command(Build_GetText_Command(G)));
}

QString Validate_Command(const TGetText &G)
{
    if (!Is_Set(G.AppName))
        return Local_Text(QStringLiteral("Parser application not specified")) + u'.';
    if (Is_Set(G.FilesFrom.FileName) && !QFileInfo::exists(uCommon::Trim_Text(G.FilesFrom.FileName)))
        return Local_Text(QStringLiteral("File not found.| File List")) + QStringLiteral(": '") + G.FilesFrom.FileName +
               u'\'';
    if (G.InputFiles.Files.isEmpty() && !Is_Set(G.FilesFrom.FileName))
        return Local_Text(
            QStringLiteral("There are no input files specified to scan.|Please specify Input Files or a File List."));
    if (!Is_Set(G.Output.FileName) && !Is_Set(G.OutputDir.FileName))
        return Local_Text(QStringLiteral("No output file or output directory specified.|Please specify "
                                         "output file or output directory to save."));
    if (G.Join_Existing.On && !Is_Set(G.Output.FileName))
        return Local_Text(
            QStringLiteral("The option Join Existing is selected, but the output file dose not specified."));
    if (G.Join_Existing.On && !QFileInfo::exists(uCommon::Trim_Text(G.Output.FileName)))
        return Local_Text_Fmt(
            QStringLiteral("The option Join Existing is selected, but the file: \"%*\" dose not exists."),
            {G.Output.FileName});
    return {};
}

QStringList Unpassable_Files(const QStringList &Files)
{
    QStringList Left_Out;
    for (const QString &File : Files)
        if (Has_Line_Break(File))
            Left_Out.append(File);
    return Left_Out;
}

QString Expected_Output_File(const QStringList &Arguments, const QString &Working_Folder)
{
    QString Output, Folder, Domain = QStringLiteral("messages");
    for (qsizetype i = 0; i < Arguments.size(); ++i) {
        const QString &A = Arguments[i];
        const QString Next = i + 1 < Arguments.size() ? Arguments[i + 1] : QString();
        if (A.startsWith(QStringLiteral("--output=")))
            Output = A.mid(9);
        else if (A.startsWith(QStringLiteral("--output-dir=")))
            Folder = A.mid(13);
        else if (A.startsWith(QStringLiteral("--default-domain=")))
            Domain = A.mid(17);
        else if (A == u"-o" || A == u"-p" || A == u"-d") {
            (A == u"-o" ? Output : A == u"-p" ? Folder : Domain) = Next;
            ++i;
        } else if (A.size() > 2 && (A.startsWith(u"-o") || A.startsWith(u"-p") || A.startsWith(u"-d")) &&
                   !A.startsWith(u"--"))
            (A[1] == u'o' ? Output : A[1] == u'p' ? Folder : Domain) = A.mid(2);
    }
    if (Output == u"-")
        return {};
    const QDir Base(Folder.isEmpty() ? Working_Folder : QDir(Working_Folder).absoluteFilePath(Folder));
    return QDir::cleanPath(Base.absoluteFilePath(Output.isEmpty() ? Domain + QStringLiteral(".po") : Output));
}

namespace {
// One run at a time, and the folder is this process's own: one name serves.
QString Backup_File_Name() { return Temp_Folder() + QStringLiteral("xgettext_output_backup"); }

// A free name for an earlier output that could not be put back, in "~temp/" itself: only the
// process folders below it are cleaned away.
QString Kept_Output_Name(const QString &Output)
{
    const QString Base = QDir::cleanPath(Temp_Folder() + QStringLiteral("..")) + u'/' + QFileInfo(Output).fileName() +
                         QStringLiteral(".earlier");
    QString Name = Base;
    for (int N = 2; QFileInfo::exists(Name); ++N)
        Name = Base + u'.' + QString::number(N);
    return Name;
}

// Renames From over To in one step, replacing To; false when they are on different disks or the
// rename fails otherwise. Nothing is copied.
bool Move_Over(const QString &From, const QString &To)
{
    std::error_code Failed;
    std::filesystem::rename(QFile::encodeName(From).toStdString(), QFile::encodeName(To).toStdString(), Failed);
    return !Failed;
}

bool Fail_With(const QString &Message, QString *Error)
{
    if (Error)
        *Error = Message;
    return false;
}
}

TOutput_Backup::~TOutput_Backup()
{
    if (!FName.isEmpty())
        QFile::remove(FName);
}

bool TOutput_Backup::Take(const QString &Output_File, QString *Error)
{
    const QString Name = Backup_File_Name();
    QFile::remove(Name);
    // Moved in one step where both are on one disk; else copied whole first, and only then the
    // output goes.
    if (!Move_Over(Output_File, Name)) {
        QString Reason;
        if (!uCommon::Copy_File(Output_File, Name, &Reason))
            return Fail_With(uCommon::Write_Failure_Text(Name, Reason), Error);
        QFile Output(Output_File);
        if (!Output.remove()) {
            QFile::remove(Name);
            return Fail_With(uCommon::Write_Failure_Text(Output_File, Output.errorString()), Error);
        }
    }
    FOutput = Output_File;
    FName = Name;
    FHeld.setFileName(Name);
    // Without the open file a clean-up of the temporary folder could take the only copy.
    if (!FHeld.open(QIODevice::ReadOnly)) {
        const QString Reason = FHeld.errorString();
        QString Back;
        Restore(&Back);
        return Fail_With(uCommon::Write_Failure_Text(Name, Reason) + (Back.isEmpty() ? QString() : u'\n' + Back),
                         Error);
    }
    return true;
}

bool TOutput_Backup::Restore(QString *Error)
{
    if (FName.isEmpty())
        return true;
    const auto Done = [this] {
        FHeld.close();
        QFile::remove(FName);
        FName.clear();
        return true;
    };
    // In one step over whatever the run left there: moved back where both are on one disk, else
    // written from the open file (the temporary folder may have been cleaned while the run went on).
    if (Move_Over(FName, FOutput))
        return Done();
    QString Reason;
    if (!FHeld.isOpen() || !FHeld.seek(0))
        Reason = FHeld.errorString();
    else if (uCommon::Copy_File(FHeld, FOutput, &Reason))
        return Done();
    QString Message = uCommon::Write_Failure_Text(FOutput, Reason);
    // Kept where the user can take it; a move within "~temp/" needs no room.
    const QString Kept = Kept_Output_Name(FOutput);
    if (Move_Over(FName, Kept) || (FHeld.isOpen() && FHeld.seek(0) && uCommon::Copy_File(FHeld, Kept))) {
        Message += u'\n' + Local_Text_Fmt(QStringLiteral("The earlier output is kept as %*."), {Ltr_Isolate(Kept)});
        Done();
    }
    return Fail_With(Message, Error);
}

bool Write_File_List(TGetText &G, const QStringList &Included_Files, QString *Error)
{
    const QString Name = Temp_Folder() + QStringLiteral("temp_list.txt");
    Add_Temp_File(Name);
    // One name a line, line feeds only: xgettext would keep a carriage return in the name.
    QStringList Names = Included_Files;
    Names.removeIf(Has_Line_Break);
    if (!Save_Text_File(Name, Names.join(u'\n').toUtf8(), Error))
        return false;
    G.FilesFrom.FileName = Name;
    G.InputFiles.Files.clear();
    return true;
}

TGetText_Runner::~TGetText_Runner()
{
    if (FProcess) {
        FProcess->disconnect(this);
        FProcess->kill();
        FProcess->waitForFinished(5000);
    }
}

void TGetText_Runner::Cancel()
{
    if (!FProcess)
        return;
    FCancelled = true;
    FProcess->kill();
}

TGetText_Runner::TStart TGetText_Runner::Start_And_Wait(const QString &Program, const QStringList &Arguments,
                                                        const QString &Folder, int &Exit_Code, QString &Reason)
{
    Exit_Code = -1;
    QStringList Shown{Quote_If_Needed(Program)};
    for (const QString &A : Arguments)
        Shown.append(Quote_If_Needed(A));
    emit Output(QStringLiteral("$ ") + Shown.join(u' ') + u'\n');

    auto *Process = new QProcess(this);
    Process->setProgram(Program);
    Process->setArguments(Arguments);
    Process->setWorkingDirectory(Folder);
    Process->setProcessChannelMode(QProcess::MergedChannels);
    Process->setStandardInputFile(QProcess::nullDevice());
    auto Decoder = std::make_shared<QStringDecoder>(QStringDecoder::Utf8);
    connect(Process, &QProcess::readyReadStandardOutput, this, [this, Process, Decoder] {
        const QString Text = Decoder->decode(Process->readAllStandardOutput());
        if (!Text.isEmpty())
            emit Output(Text);
    });
    Process->start(QIODevice::ReadOnly);
    if (!Process->waitForStarted(-1)) {
        Reason = Process->errorString();
        delete Process;
        return Start_Failed;
    }
    FProcess = Process;
    emit Running_Changed(true);
    if (Process->state() != QProcess::NotRunning) {
        QEventLoop Loop;
        connect(Process, &QProcess::finished, &Loop, &QEventLoop::quit);
        connect(Process, &QObject::destroyed, &Loop, &QEventLoop::quit);
        Loop.exec();
    }
    Process->waitForFinished(5000);
    const QString Rest = Decoder->decode(Process->readAllStandardOutput());
    if (!Rest.isEmpty())
        emit Output(Rest);
    if (Process->exitStatus() == QProcess::NormalExit)
        Exit_Code = Process->exitCode();
    FProcess = nullptr;
    Process->deleteLater();
    emit Running_Changed(false);
    return Started;
}

TGetText_Runner::TReport TGetText_Runner::Run(TGetText &Settings, const QString &Command_Text,
                                              const QStringList &Included_Files)
{
    TReport Report;
    if (Running()) {
        Report.Status = Busy;
        return Report;
    }
    QStringList Words = Split_Command(Command_Text);
    if (Words.isEmpty())
        return Report;

    const QString Problem = Validate_Command(Settings);
    if (!Problem.isEmpty() && !(Ask_Run_Anyway && Ask_Run_Anyway(Problem))) {
        Report.Status = Declined;
        return Report;
    }

    const QString Name = Words.takeFirst();
    const QString Program = Resolve_GetText_Program(Name);
    if (Program.isEmpty() || !QFileInfo(Program).isExecutable()) {
        Report.Status = Not_Found;
        Report.Message =
            Local_Text_Fmt(QStringLiteral("%* not found.|Searched in:"), {Name}) + u'\n' + GetText_Search_Places(Name);
        return Report;
    }

    // Relative names in the command are read from the first source folder.
    QString Folder = QDir::currentPath();
    for (const QString &Source : Settings.Directories.Files)
        if (Is_Set(Source) && QFileInfo(uCommon::Trim_Text(Source)).isDir()) {
            Folder = QFileInfo(uCommon::Trim_Text(Source)).absoluteFilePath();
            break;
        }
    Report.Output_File = Expected_Output_File(Words, Folder);
    const bool Join = Words.contains(Settings.Join_Existing.Key) || Words.contains(QStringLiteral("-j"));

    TOutput_Backup Backup;
    if (!Report.Output_File.isEmpty()) {
        const QFileInfo Out(Report.Output_File);
        const QString Out_Folder = Out.absolutePath();
        const bool Read_Only_Place = (Out.exists() && uCommon::Is_File_Read_Only(Report.Output_File)) ||
                                     (QFileInfo(Out_Folder).isDir() && uCommon::Is_File_Read_Only(Out_Folder));
        if (Read_Only_Place) {
            Report.Status = Read_Only;
            Report.Message = uCommon::Read_Only_Text(Report.Output_File);
            return Report;
        }
        if (Out.exists() && !Join && !Backup.Take(Report.Output_File, &Report.Message)) {
            Report.Status = Read_Only;
            return Report;
        }
    }

    for (QString File : Unpassable_Files(Settings.InputFiles.Files))
        emit Output(Local_Text_Fmt(QStringLiteral("File left out, a line break in its name can not be passed: %*"),
                                   {File.replace(QStringLiteral("\r\n"), QStringLiteral("\u21B5"))
                                        .replace(u'\n', u'\u21B5')
                                        .replace(u'\r', u'\u21B5')}) +
                    u'\n');
    FCancelled = false;
    int Exit_Code = -1;
    QString Reason;
    TStart Start = Start_And_Wait(Program, Words, Folder, Exit_Code, Reason);
    // A command too long for the system: the files go through a list file for this run only. The
    // settings keep naming the files, so the next command (and a saved one) is built as before.
    if (Start == Start_Failed && !Settings.InputFiles.Files.isEmpty() && !Is_Set(Settings.FilesFrom.FileName)) {
        TGetText With_List = Settings;
        QString Error;
        if (Write_File_List(With_List, Included_Files, &Error)) {
            Start = Start_And_Wait(Program, GetText_Arguments(With_List), Folder, Exit_Code, Reason);
            QFile::remove(With_List.FilesFrom.FileName);
        } else {
            Reason += u'\n' + Error.replace(u'|', u'\n');
        }
    }
    Report.Exit_Code = Exit_Code;
    const bool Written = !Report.Output_File.isEmpty() && QFileInfo::exists(Report.Output_File);
    if (Start == Start_Failed) {
        Report.Status = Not_Found;
        Report.Message =
            Local_Text_Fmt(QStringLiteral("%* could not be started."), {Ltr_Isolate(Program)}) + u'|' + Reason;
    } else {
        emit Output(Local_Text_Fmt(QStringLiteral("Exit code: %*"), {QString::number(Exit_Code)}) + u'\n');
        if (FCancelled) {
            Report.Status = Cancelled;
            Report.Message = Local_Text(QStringLiteral("The run was cancelled.|No output file was written."));
        } else if (Report.Output_File.isEmpty() ? Exit_Code == 0 : Written && (!Join || Exit_Code == 0)) {
            Report.Status = Done;
        } else if (Exit_Code == 0) {
            Report.Status = No_Strings;
            Report.Message = Local_Text(
                QStringLiteral("No translatable strings were found in the source files.|No output file was written."));
        } else {
            Report.Status = Failed;
            Report.Message = Local_Text_Fmt(QStringLiteral("%* reported errors.|No output file was written."),
                                            {QFileInfo(Program).fileName()});
        }
    }
    // Without a new output the earlier one goes back; when it cannot, the user learns why and where
    // it is kept.
    QString Restore_Error;
    if (Report.Status != Done && !Backup.Restore(&Restore_Error)) {
        Report.Status = Read_Only;
        Report.Message += QStringLiteral("\n\n") + Restore_Error;
    }
    return Report;
}
