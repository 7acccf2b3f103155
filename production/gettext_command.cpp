// xgettext's arguments, its command text, the checks before a run and the run itself.
#include "production/gettext_command.h"

#include "catalog/po_list.h"
#include "catalog/po_reader.h"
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
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QStringDecoder>
#include <QTemporaryFile>

#include <cerrno>
#include <climits>
#include <cstring>
#include <system_error>

#include <csignal>
#include <unistd.h>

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
        else if (A == u"-o" || A == u"--output") {
            Output = Next;
            ++i;
        } else if (A == u"-p" || A == u"--output-dir") {
            Folder = Next;
            ++i;
        } else if (A == u"-d" || A == u"--default-domain") {
            Domain = Next;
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

QStringList With_Output_File(const QStringList &Arguments, const QString &Output)
{
    QStringList Kept;
    for (qsizetype i = 0; i < Arguments.size(); ++i) {
        const QString &A = Arguments[i];
        if (A == u"-o" || A == u"-p" || A == u"--output" || A == u"--output-dir")
            ++i;
        else if (!A.startsWith(QStringLiteral("--output=")) && !A.startsWith(QStringLiteral("--output-dir=")) &&
                 !(A.size() > 2 && (A.startsWith(u"-o") || A.startsWith(u"-p")) && !A.startsWith(u"--")))
            Kept.append(A);
    }
    Kept.append(QStringLiteral("--output=") + Output);
    return Kept;
}

namespace {
bool Fail_With(const QString &Message, QString *Error)
{
    if (Error)
        *Error = Message;
    return false;
}

// The file xgettext writes in a run: a name of its own beside the output, so that a run cut short
// (a full disk, a size limit, a crash) never cuts the output, and the finished file takes the
// output's place in one step. Whatever is left of it goes with its holder.
class TRun_Output {
public:
    TRun_Output() = default;
    TRun_Output(const TRun_Output &) = delete;
    TRun_Output &operator=(const TRun_Output &) = delete;
    ~TRun_Output()
    {
        if (!FName.isEmpty())
            QFile::remove(FName);
    }

    // A free name beside Output; with Join, the output copied there for xgettext to join with.
    // Files of earlier runs that a program ended by force left there go first.
    bool Prepare(const QString &Output, bool Join, QString *Error)
    {
        const QFileInfo Info(Output);
        // A link stays a link: the file it leads to is the one replaced.
        FOutput = Info.isSymLink() && !Info.canonicalFilePath().isEmpty() ? Info.canonicalFilePath() : Output;
        const QFileInfo Real(FOutput);
        Remove_Stale(Real);
        {
            QTemporaryFile Reserve(Real.absolutePath() + u'/' + Own_Prefix(Real.fileName(), QCoreApplication::applicationPid()) +
                                   QStringLiteral("XXXXXX"));
            if (!Reserve.open())
                return Fail_With(uCommon::Write_Failure_Text(Output, Reserve.errorString()), Error);
            FName = Reserve.fileName();
        }
        if (Join && Real.isFile()) {
            // Joined, the output is read: another program's change to it since is not written over.
            // Its reading is of the very bytes copied for xgettext to join with.
            QFile Source(FOutput);
            if (!Source.open(QIODevice::ReadOnly))
                return Fail_With(uCommon::Write_Failure_Text(Output, Source.errorString()), Error);
            uCommon::TContent_Hash Hash;
            QString Reason, Read_Error;
            const bool Copied = uCommon::Write_File_In_Pieces(
                FName, uWrite_Door::TKind::Other, uCommon::TBase::Unread(uCommon::TBase::TUnread::Own_Scratch_File),
                [&](const auto &Put) {
                    QByteArray Block(qsizetype(1) << 16, Qt::Uninitialized);
                    for (;;) {
                        const qint64 Got = Source.read(Block.data(), Block.size());
                        if (Got < 0)
                            Read_Error = Source.errorString();
                        if (Got <= 0)
                            return;
                        const QByteArrayView Piece(Block.constData(), Got);
                        Hash.Add(Piece);
                        Put(Piece);
                    }
                },
                &Reason);
            if (!Read_Error.isEmpty())
                return Fail_With(Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + Ltr_Isolate(Output) +
                                     u'\n' + Read_Error,
                                 Error);
            if (!Copied)
                return Fail_With(uCommon::Write_Failure_Text(Output, Reason), Error);
            FBase = uCommon::TBase::Read(FOutput, Hash.Result());
        }
        return true;
    }
    const QString &Name() const { return FName; }
    bool Written() const { return QFileInfo(FName).isFile(); }
    // xgettext may end well although the disk took only part of what it wrote (a full disk): the
    // file is taken only when the catalog reader reads it whole, every line placed, no string cut,
    // every message with its translation line. Line: where it stops reading as a catalog.
    bool Whole(qint64 &Line) const
    {
        TPoList Catalog;
        Catalog.Raw = true;
        Catalog.FileName = FName;
        const bool Loaded = Catalog.Load();
        Line = Catalog.Damaged_Line();
        // xgettext ends its file with a message: comments after the last one are the next cut off.
        if (Line == 0)
            Line = End_Comments_Line(Catalog);
        return Loaded && Line == 0;
    }
    // The run's file in the output's place, with the output's permissions, through the one writer:
    // the open catalog or memory is never replaced (the door says why), and a hard link to the
    // output stays one file.
    bool Commit(QString *Error)
    {
        if (QFileInfo::exists(FOutput))
            QFile::setPermissions(FName, QFile::permissions(FOutput));
        QString Reason;
        if (!uCommon::Move_File(FName, FOutput, uWrite_Door::TKind::Other, FBase, &Reason))
            return Fail_With(uCommon::Write_Failure_Text(FOutput, Reason), Error);
        QFile::remove(FName);
        FName.clear();
        return true;
    }

private:
    // The start of the name of a run's own file beside Output_Name, made by the program of Pid.
    static QString Own_Prefix(const QString &Output_Name, qint64 Pid)
    {
        return u'.' + Output_Name + QStringLiteral(".tarnelo-") + QString::number(Pid) + u'-';
    }

    // The run files beside Output of a program that is gone (ended by force during a run): only
    // names of this program's own making whose program no longer runs; nothing else is touched.
    static void Remove_Stale(const QFileInfo &Output)
    {
        const QRegularExpression Own(QStringLiteral("^") +
                                     QRegularExpression::escape(u'.' + Output.fileName() + QStringLiteral(".tarnelo-")) +
                                     QStringLiteral("(\\d{1,10})-[A-Za-z0-9]{6}$"));
        const QDir Folder(Output.absolutePath());
        for (const QString &Name : Folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            const QRegularExpressionMatch M = Own.match(Name);
            if (!M.hasMatch())
                continue;
            const qint64 Pid = M.captured(1).toLongLong();
            if (Pid == QCoreApplication::applicationPid() || Pid <= 0 || Pid > INT_MAX)
                continue;
            if (::kill(pid_t(Pid), 0) == 0 || errno != ESRCH)
                continue;  // its program still runs (or can not be asked about)
            QFile::remove(Folder.filePath(Name));
        }
    }

    QString FOutput, FName;
    // What the run's file was made from: the output as read to be joined with, else nothing of it.
    uCommon::TBase FBase = uCommon::TBase::Unread(uCommon::TBase::TUnread::Made_From_Other_Input);
};

// The system's name of a signal ("File size limit exceeded").
QString Signal_Text(int Signal)
{
    const char *Text = Signal > 0 ? ::strsignal(Signal) : nullptr;
    return Text ? QString::fromLocal8Bit(Text) : QString::number(Signal);
}

// xgettext's word for a write that failed (a full disk): it may still end with exit code 0 when the
// cut falls at a message's end.
bool Tells_Write_Error(const QString &Line) { return Line.contains(QStringLiteral("error while writing"), Qt::CaseInsensitive); }

// The lines of xgettext's output a message box shows.
constexpr qsizetype Shown_Lines = 12;
}

bool Write_File_List(TGetText &G, const QStringList &Included_Files, QString *Error)
{
    const QString Name = Temp_Folder() + QStringLiteral("temp_list.txt");
    Add_Temp_File(Name);
    // One name a line, line feeds only: xgettext would keep a carriage return in the name.
    QStringList Names = Included_Files;
    Names.removeIf(Has_Line_Break);
    if (!Save_Text_File(Name, uWrite_Door::TKind::Other,
                        uCommon::TBase::Unread(uCommon::TBase::TUnread::Own_Scratch_File), Names.join(u'\n').toUtf8(),
                        Error))
        return false;
    G.FilesFrom.FileName = Name;
    G.InputFiles.Files.clear();
    return true;
}

TGetText_Runner::~TGetText_Runner() { uConsole::End_Runs_Of(this); }

void TGetText_Runner::Cancel()
{
    if (!FRunning)
        return;
    FCancelled = true;
    uConsole::End_Runs_Of(this);
}

void TGetText_Runner::Pass_Output(const QString &Text, bool Last)
{
    FPending += Text;
    const qsizetype End = Last ? FPending.size() : FPending.lastIndexOf(u'\n') + 1;
    if (End <= 0)
        return;
    QString Whole = FPending.left(End);
    FPending.remove(0, End);
    // The user knows the output by its own name, not by the run's file beside it.
    if (!FRun_Output.isEmpty())
        Whole.replace(FRun_Output, FOutput_File);
    for (const QString &Line : Whole.split(u'\n', Qt::SkipEmptyParts)) {
        FLast_Lines.append(Line);
        FWrite_Error = FWrite_Error || Tells_Write_Error(Line);
    }
    if (FLast_Lines.size() > Shown_Lines)
        FLast_Lines.remove(0, FLast_Lines.size() - Shown_Lines);
    emit Output(Whole);
}

TGetText_Runner::TStart TGetText_Runner::Start_And_Wait(const QString &Program, const QStringList &Arguments,
                                                        const QStringList &Shown, const QString &Folder,
                                                        TReport &Report, QString &Reason)
{
    Report.Exit_Code = -1;
    Report.Signal = 0;
    QStringList Words{Quote_If_Needed(Program)};
    for (const QString &A : Shown)
        Words.append(Quote_If_Needed(A));
    emit Output(QStringLiteral("$ ") + Words.join(u' ') + u'\n');

    // The one runner of the program's children: it ends xgettext and what it started with the
    // program, at SIGTERM, at Cancel and at the close of the window the run belongs to.
    uConsole::TConsole_Options Options;
    Options.Time_Limit_Ms = 0;  // as long as the sources take; Cancel ends it
    Options.Capture_Limit = 0;  // the output goes to the window as it comes
    Options.Working_Folder = Folder;
    // Plain English, so its word for a failed write is known.
    Options.Environment = uConsole::Gettext_Environment();
    Options.Owner = this;
    Options.On_Output = [this](const QString &Text) { Pass_Output(Text, false); };
    FPending.clear();
    FLast_Lines.clear();
    FWrite_Error = false;
    FRunning = true;
    emit Running_Changed(true);
    uConsole::TConsole_Result Result;
    const bool Ran = uConsole::Run_Console(Program, Arguments, nullptr, Options, &Result);
    FRunning = false;
    Pass_Output(QString(), true);
    emit Running_Changed(false);
    if (!Ran && !Result.Ended) {
        Reason = Result.Start_Error;
        return Start_Failed;
    }
    // Ended unfinished (the window closed, the program ends): no output is taken.
    FCancelled = FCancelled || Result.Ended;
    Report.Exit_Code = Result.Exit_Code;
    Report.Signal = Result.Signal;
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

    TRun_Output Run_Output;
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
        if (!Run_Output.Prepare(Report.Output_File, Join, &Report.Message)) {
            Report.Status = Read_Only;
            return Report;
        }
    }
    FRun_Output = Run_Output.Name();
    FOutput_File = Report.Output_File;
    const auto Run_Arguments = [&](const QStringList &Arguments) {
        return FRun_Output.isEmpty() ? Arguments : With_Output_File(Arguments, FRun_Output);
    };

    for (QString File : Unpassable_Files(Settings.InputFiles.Files))
        emit Output(Local_Text_Fmt(QStringLiteral("File left out, a line break in its name can not be passed: %*"),
                                   {File.replace(QStringLiteral("\r\n"), QStringLiteral("\u21B5"))
                                        .replace(u'\n', u'\u21B5')
                                        .replace(u'\r', u'\u21B5')}) +
                    u'\n');
    FCancelled = false;
    QString Reason;
    TStart Start = Start_And_Wait(Program, Run_Arguments(Words), Words, Folder, Report, Reason);
    // A command too long for the system: the files go through a list file for this run only. The
    // settings keep naming the files, so the next command (and a saved one) is built as before.
    if (Start == Start_Failed && !Settings.InputFiles.Files.isEmpty() && !Is_Set(Settings.FilesFrom.FileName)) {
        TGetText With_List = Settings;
        QString Error;
        if (Write_File_List(With_List, Included_Files, &Error)) {
            const QStringList Arguments = GetText_Arguments(With_List);
            Start = Start_And_Wait(Program, Run_Arguments(Arguments), Arguments, Folder, Report, Reason);
            QFile::remove(With_List.FilesFrom.FileName);
        } else {
            Reason += u'\n' + Error.replace(u'|', u'\n');
        }
    }
    FRun_Output.clear();
    FOutput_File.clear();
    const QString Program_Name = QFileInfo(Program).fileName();
    if (Start == Start_Failed) {
        Report.Status = Not_Found;
        Report.Message =
            Local_Text_Fmt(QStringLiteral("%* could not be started."), {Ltr_Isolate(Program)}) + u'|' + Reason;
        return Report;
    }
    if (Report.Signal == 0 && !FCancelled)
        emit Output(Local_Text_Fmt(QStringLiteral("Exit code: %*"), {QString::number(Report.Exit_Code)}) + u'\n');
    if (FCancelled) {
        Report.Status = Cancelled;
        Report.Message = Local_Text(QStringLiteral("The run was cancelled.|No output file was written."));
    } else if (Report.Signal != 0) {
        // Ended by the system (a file-size limit, no memory): what it wrote is cut short.
        const QString Why = Signal_Text(Report.Signal);
        emit Output(Why + u'\n');
        Report.Status = Failed;
        Report.Message = Local_Text_Fmt(QStringLiteral("%* was stopped: %*.|No output file was written."),
                                        {Program_Name, Why});
        Report.Details = FLast_Lines.join(u'\n');
    } else if (Report.Exit_Code != 0 || FWrite_Error) {
        Report.Status = Failed;
        Report.Message =
            Local_Text_Fmt(QStringLiteral("%* reported errors.|No output file was written."), {Program_Name});
        Report.Details = FLast_Lines.join(u'\n');
    } else if (Report.Output_File.isEmpty()) {
        Report.Status = Done;
    } else if (!Run_Output.Written()) {
        Report.Status = No_Strings;
        Report.Message = Local_Text(
            QStringLiteral("No translatable strings were found in the source files.|No output file was written."));
    } else if (qint64 Line = 0; !Run_Output.Whole(Line)) {
        Report.Status = Failed;
        Report.Message = Local_Text_Fmt(
            QStringLiteral("The output %* does not read as a whole catalog (line %*).|No output file was written."),
            {Ltr_Isolate(Report.Output_File), QString::number(Line)});
        // What xgettext said, and the system's word when the disk is left without room.
        QStringList Said = FLast_Lines;
        if (QStorageInfo(QFileInfo(Run_Output.Name()).absolutePath()).bytesAvailable() < 4096)
            Said.append(QString::fromLocal8Bit(std::generic_category().message(ENOSPC)));
        Report.Details = Said.join(u'\n');
    } else if (Run_Output.Commit(&Report.Message)) {
        Report.Status = Done;
    } else {
        Report.Status = Read_Only;
    }
    return Report;
}
