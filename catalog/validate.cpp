// msgfmt verification and MO compilation. msgfmt runs with an argument list, in this process's
// temporary folder, under the plain-English gettext environment, so its messages can be parsed.
// Every run has files of its own there, so runs on several threads at once never meet.
#include "catalog/validate.h"
#include "catalog/po_header.h"

#include "catalog/checks.h"
#include "catalog/message_text.h"
#include "catalog/po_writer.h"
#include "catalog/temp_files.h"
#include "foundation/app_path.h"
#include "foundation/console.h"
#include "foundation/file_utils.h"
#include "foundation/local_text.h"
#include "foundation/options.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStorageInfo>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <optional>
#include <system_error>

namespace {

const QString First_Definition_Line = QStringLiteral("...this is the location of the first definition");
const QString Duplicate_Line = QStringLiteral("duplicate message definition...");

TMsgfmt_Hooks &Hooks()
{
    static TMsgfmt_Hooks hooks;
    return hooks;
}

// The window's busy state and its hooks belong to the interface thread; runs on other threads
// (statistics of many files at once) touch neither.
bool On_Interface_Thread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// Touched on the interface thread only.
int &Busy_Depth()
{
    static int depth = 0;
    return depth;
}

// Marks a msgfmt run of the interface thread for its whole scope, whatever path leaves it.
class TBusy_Scope {
public:
    TBusy_Scope() : FActive(On_Interface_Thread())
    {
        if (FActive && Busy_Depth()++ == 0 && Hooks().Busy)
            Hooks().Busy(true);
    }
    ~TBusy_Scope()
    {
        if (FActive && --Busy_Depth() == 0 && Hooks().Busy)
            Hooks().Busy(false);
    }
    TBusy_Scope(const TBusy_Scope &) = delete;
    TBusy_Scope &operator=(const TBusy_Scope &) = delete;

private:
    bool FActive;
};

// A name no other run uses, for this run's files in the temporary folder.
QString Run_Name(const QString &Prefix)
{
    return Prefix + QString::number(QRandomGenerator::global()->generate64(), 36);
}

// A folder of this run's own, gone with the scope.
class TRun_Folder {
public:
    explicit TRun_Folder(const QString &Path) : FPath(Path) { QDir().mkpath(FPath); }
    ~TRun_Folder() { QDir(FPath).removeRecursively(); }
    TRun_Folder(const TRun_Folder &) = delete;
    TRun_Folder &operator=(const TRun_Folder &) = delete;
    const QString &Path() const { return FPath; }

private:
    QString FPath;
};

// Puts the catalog's file name and modified state back when the scope ends.
class TName_Restore {
public:
    explicit TName_Restore(TPoList &Catalog) : FCatalog(Catalog), FName(Catalog.FileName), FModified(Catalog.Modified)
    {}
    ~TName_Restore()
    {
        FCatalog.FileName = FName;
        FCatalog.Set_Modified(FModified);
    }
    TName_Restore(const TName_Restore &) = delete;
    TName_Restore &operator=(const TName_Restore &) = delete;

private:
    TPoList &FCatalog;
    QString FName;
    bool FModified;
};

void Tell(const QString &Message)
{
    if (On_Interface_Thread() && Hooks().Notice)
        Hooks().Notice(Message);
}

QString Missing_Msgfmt_Message()
{
    return Local_Text(QStringLiteral("File not found.|")) + Foundation::Get_App_Path() +
           QStringLiteral("gettext/msgfmt");
}

uConsole::TConsole_Options Msgfmt_Options(const QString &Working_Folder)
{
    uConsole::TConsole_Options options;
    options.Environment = uConsole::Gettext_Environment();
    // msgfmt writes one MO file per domain into its current folder: never into the user's.
    options.Working_Folder = Working_Folder;
    return options;
}

// The entry that written line N (1-based) belongs to, or the one of the line before it; 0 for none.
// The file ends on the last message's own lines, so they count too.
qint64 Entry_Of_Line(const TPoLines &Lines, qint64 N)
{
    if (N < 1 || N > Lines.Count())
        return 0;
    qint64 index = Lines.Entry_Index[N - 1];
    if (index <= 0 && N >= 2)
        index = Lines.Entry_Index[N - 2];
    return qMax<qint64>(index, 0);
}

// The saved file's header lines, each attached to the header entry; an unreadable file has none.
TPoLines Saved_Header_Lines(const QString &FileName)
{
    TPoLines lines;
    QFile file(FileName);
    if (file.open(QIODevice::ReadOnly))
        for (qint64 n = Header_Line_Count(file); n > 0; --n)
            lines.Add(QString(), 0);
    return lines;
}

// msgfmt tells a message with more plural forms than the header allows in two lines, the first at
// the header: "nplurals = 2..." then "...but some messages have 3 plural forms" at the message.
const QString Plural_Count_Start = QStringLiteral("nplurals = ");
const QString Plural_Count_End = QStringLiteral("...but some messages have");

// Whether an MO file is whole: its header, both string tables and every string they point at lie
// inside it.
bool Mo_File_Whole(const QByteArray &Mo)
{
    const quint64 size = quint64(Mo.size());
    if (size < 28)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(Mo.constData());
    const bool big_endian = qFromBigEndian<quint32>(bytes) == 0x950412deu;
    if (!big_endian && qFromLittleEndian<quint32>(bytes) != 0x950412deu)
        return false;
    const auto word = [&](quint64 at) {
        return big_endian ? qFromBigEndian<quint32>(bytes + at) : qFromLittleEndian<quint32>(bytes + at);
    };
    const quint64 count = word(8);
    for (const quint64 table : {quint64(word(12)), quint64(word(16))}) {
        if (table + count * 8 > size)
            return false;
        for (quint64 i = 0; i < count; ++i)
            if (quint64(word(table + i * 8 + 4)) + word(table + i * 8) + 1 > size)
                return false;
    }
    return true;
}

// Why a file in Folder came out cut short, in the system's words: a full disk when it has no room
// left, else a failed write.
QString Cut_Short_Reason(const QString &Folder)
{
    const int why = QStorageInfo(Folder).bytesAvailable() < 4096 ? ENOSPC : EIO;
    return QString::fromLocal8Bit(std::generic_category().message(why));
}

// Why a program ended by a signal wrote nothing whole, in the system's words. Past the file-size
// limit that is a file too large, as the program's own writes say it.
QString Signal_Reason(int signal)
{
    if (signal == SIGXFSZ)
        return QString::fromLocal8Bit(std::generic_category().message(EFBIG));
    const char *text = ::strsignal(signal);
    return text ? QString::fromLocal8Bit(text) : QString::number(signal);
}

// Copies a finished MO file over Target in one step; the old file stays when that fails.
bool Install_File(const QString &Source, const QString &Target, QString &Error)
{
    QFile file(Source);
    if (!file.open(QIODevice::ReadOnly)) {
        Error = Local_Text(QStringLiteral("Can not read the file:")) + u'\n' + Source;
        return false;
    }
    return Save_Text_File(Target, uWrite_Door::TKind::Other,
                          uCommon::TBase::Unread(uCommon::TBase::TUnread::Made_From_Other_Input), file.readAll(),
                          &Error);
}

}  // namespace

TMsgfmt_Hooks Set_Msgfmt_Hooks(TMsgfmt_Hooks New_Hooks) { return std::exchange(Hooks(), std::move(New_Hooks)); }

bool Msgfmt_Busy() { return Busy_Depth() > 0; }

qint64 Header_Line_Count(QIODevice &File)
{
    // Bounds: a header is a few lines; what lies past them is the messages'.
    constexpr qint64 max_lines = 100000;
    constexpr qint64 max_line_length = 4096;
    qint64 n = 0;
    bool in_header = false;
    while (n < max_lines && !File.atEnd()) {
        QByteArray line = File.readLine(max_line_length);
        // The rest of a longer line is passed over, so the count stays msgfmt's.
        for (QByteArray rest = line; !rest.endsWith('\n') && !File.atEnd();)
            rest = File.readLine(max_line_length);
        if (n++ == 0 && line.startsWith("\xEF\xBB\xBF"))
            line.remove(0, 3);
        line = line.trimmed();
        if (!in_header) {
            if (!line.startsWith("msgid"))
                continue;
            // A first message with a msgid is no header.
            if (line.mid(5).trimmed() != "\"\"")
                return 0;
            in_header = true;
        } else if (line.isEmpty()) {
            return n - 1;
        }
    }
    return in_header ? n : 0;
}

namespace {
bool Is_Warning_Text(const QString &Text) { return Text.contains(QLatin1String("warning:")); }
}

bool Is_Msgfmt_Warning(const TPoItemError &Item) { return Is_Warning_Text(Item.Error_Text); }

qsizetype Msgfmt_Error_Count(const QList<TPoItemError> &List)
{
    return std::count_if(List.cbegin(), List.cend(), [](const TPoItemError &Item) { return !Is_Msgfmt_Warning(Item); });
}

bool Has_Msgfmt_Error(const TPoItemError &Record)
{
    if (!Record.Has_Error)
        return false;
    if (Record.Messages.isEmpty())
        return !Is_Msgfmt_Warning(Record);
    return !std::all_of(Record.Messages.cbegin(), Record.Messages.cend(), Is_Warning_Text);
}

qint64 Get_Msgfmt_Line_No(const QString &Line, const QString &FileName)
{
    if (FileName.isEmpty() || !Line.contains(FileName + u':'))
        return 0;
    // The line starts with the file name as msgfmt was given it.
    QString rest = Line.mid(FileName.size() + 1);
    const qsizetype colon = rest.indexOf(u':');
    if (colon >= 0)
        rest.truncate(colon);
    return uCommon::Str_To_Int(rest);
}

QString Strip_Msgfmt_Prefix(const QString &Line, qint64 N)
{
    const QString key = QString::number(N) + u':';
    const qsizetype p = Line.indexOf(key);
    if (p < 0)
        return QString();
    QString text = uCommon::Trim_Text(Line.mid(p + key.size()));
    // "12:5: message": the column number goes as well.
    if (!text.isEmpty() && text[0] >= u'1' && text[0] <= u'9') {
        const qsizetype colon = text.indexOf(u':');
        if (colon >= 0)
            text = text.mid(colon + 1);
    }
    return uCommon::Trim_Text(text);
}

QString Get_Msgfmt_Text(const QString &Line, const QString &FileName)
{
    const QString key = FileName + u':';
    if (!FileName.isEmpty()) {
        const qsizetype p = Line.indexOf(key);
        if (p >= 0)
            return uCommon::Trim_Text(Line.mid(p + key.size()));
    }
    // msgfmt's summary ("found 2 fatal errors", "3 translated messages") is no problem of its own.
    if (Line.contains(QLatin1String("found")) || Line.contains(QLatin1String("message")))
        return QString();
    return uCommon::Trim_Text(Line);
}

void Collect_Header_Problems(TPoList &Catalog)
{
    if (Catalog.Count() == 0)
        return;
    QStringList &problems = Catalog.Header.Problems;
    problems.clear();
    const TPoEntry &header = Catalog.Entry(0);
    for (const QString &line : header.References)
        problems.append(QStringLiteral("#: ") + line);
    for (const QString &flag : header.Flags)
        problems.append(QStringLiteral("#, ") + flag);
    for (const QString &line : header.Extras->Previous)
        problems.append(QStringLiteral("#| ") + line);
    if (!header.Msgctxt->Value.isEmpty() || !header.Msgctxt->Lines.isEmpty())
        problems.append(QStringLiteral("msgctxt ") + MsgCtxt_Text(header));
    for (const TKept_Lines &kept : header.Extras->Unparsed_Lines)
        if (!kept.Prefix)
            for (const QString &line : kept.Lines())
                problems.append(u' ' + line);
    const QString plural_problem = Invalid_NPlurals_Problem(Catalog.Header);
    if (!plural_problem.isEmpty())
        problems.append(plural_problem);
}

void TPoList::Reset_Errors()
{
    Loaded_Errors.clear();
    for (qint64 i = 1; i < Count(); ++i)
        Entry(i).Error.Reset();
    Loaded_Output.Clear();
}

void TPoList::Clear_Error_Lists()
{
    Source_Errors.clear();
    Source_Output.Clear();
}

void Parse_Msgfmt_Output(TPoList &Catalog, const TPoLines &Lines, const QStringList &Output, const QString &FileName,
                         bool UseSavedFile)
{
    QList<TPoItemError> &active = UseSavedFile ? Catalog.Source_Errors : Catalog.Loaded_Errors;
    TPoLines &output_lines = UseSavedFile ? Catalog.Source_Output : Catalog.Loaded_Output;
    active.clear();
    // Lines that name no entry go to the header's problems once each; a set keeps that linear.
    QSet<QString> known_problems(Catalog.Header.Problems.cbegin(), Catalog.Header.Problems.cend());
    const auto entry_of = [&](qint64 n) {
        const qint64 x = Entry_Of_Line(Lines, n);
        return x < Catalog.Count() ? x : 0;
    };
    // Lines name entries only in the loaded check; in the saved file only the header's lines are
    // known, and a line past them is a message's, never a problem of the header.
    const auto about_message = [&](qint64 n, qint64 x) { return x > 0 || (UseSavedFile && n > Lines.Count()); };
    TPoItemError prev;
    QString plural_count;  // the header's half of a plural-count message that names a message
    // One record a line, made once: the output of a large catalog has a line for each of its problems.
    const qsizetype kept =
        std::count_if(Output.cbegin(), Output.cend(), [](const QString &L) { return uCommon::Not_Blank(L); });
    output_lines.Lines.reserve(output_lines.Count() + kept);
    output_lines.Entry_Index.reserve(output_lines.Count() + kept);
    for (qsizetype i = 0; i < Output.size(); ++i) {
        const QString &line = Output[i];
        // msgfmt writes no empty lines; any there are tell nothing.
        if (uCommon::Is_Blank(line))
            continue;
        const qint64 n = Get_Msgfmt_Line_No(line, FileName);
        const qint64 x = entry_of(n);
        const QString text = Strip_Msgfmt_Prefix(line, n);
        if (!about_message(n, x) && text.startsWith(Plural_Count_Start) && text.endsWith(QLatin1String("...")) &&
            i + 1 < Output.size()) {
            const qint64 next_n = Get_Msgfmt_Line_No(Output[i + 1], FileName);
            const qint64 next_x = entry_of(next_n);
            if (about_message(next_n, next_x) &&
                Strip_Msgfmt_Prefix(Output[i + 1], next_n).startsWith(Plural_Count_End)) {
                output_lines.Add(line, next_x);
                plural_count = text.chopped(3);
                continue;
            }
        }
        output_lines.Add(line, x);

        TPoItemError err;
        err.Index = x;
        err.Has_Error = true;
        err.Error_Text = text;
        if (!plural_count.isEmpty()) {
            // "nplurals = 2, but some messages have 3 plural forms", told at the message.
            err.Error_Text = plural_count + QStringLiteral(", ") + text.mid(3);
            plural_count.clear();
        }
        if (x > 0) {
            TPoEntry &entry = Catalog.Entry(x);
            if (err.Error_Text == First_Definition_Line && prev.Error_Text == Duplicate_Line && prev.Index > 0) {
                prev.Other_Definition = x;
                prev.Error_Text = QStringLiteral("Duplicate message definition. The first definition is in message: ") +
                                  QString::number(x);
                if (!active.isEmpty())
                    active.last() = prev;
                // The duplicate's own record tells the same as its list item.
                TPoItemError &other = Catalog.Entry(prev.Index).Error.Edit();
                if (other.Error_Text == Duplicate_Line) {
                    other.Error_Text = prev.Error_Text;
                    other.Other_Definition = x;
                }
                err.Other_Definition = prev.Index;
                err.Error_Text =
                    QStringLiteral("First duplicate message definition. The other definition is in message:") +
                    QString::number(prev.Index);
            }
            const QString obsolete_mark = QStringLiteral("(Obsolete) ");
            if (!err.Error_Text.isEmpty() && entry.Obsolete && !err.Error_Text.startsWith(obsolete_mark))
                err.Error_Text.prepend(obsolete_mark);
            if (!err.Error_Text.isEmpty()) {
                err.Messages.append(err.Error_Text);
                err.Line = n;
            }
            if (entry.Error->Messages.isEmpty())
                entry.Error = err;
            else
                entry.Error.Edit().Messages.append(err.Error_Text);
            if (!err.Error_Text.isEmpty() && !err.Error_Text.contains(QLatin1String("First duplicate")))
                active.append(err);
            prev = err;
        } else if (about_message(n, x)) {
            // A message of the saved file: the loaded catalog may differ from it, so it stays unlinked.
            err.Own_Check = false;
            err.Line = n;
            err.Error_Text = QString::number(n) + QStringLiteral(": ") + err.Error_Text;
            if (uCommon::Not_Blank(text) && !known_problems.contains(err.Error_Text)) {
                known_problems.insert(err.Error_Text);
                active.append(err);
            }
        } else {
            err.Own_Check = false;
            err.Error_Text = Get_Msgfmt_Text(line, FileName);
            if (uCommon::Not_Blank(err.Error_Text) && !known_problems.contains(err.Error_Text)) {
                known_problems.insert(err.Error_Text);
                Catalog.Header.Problems.append(err.Error_Text);
                active.append(err);
            }
        }
    }

    // Each entry's messages become those of its items in the loaded-check list, numbered.
    for (const TPoItemError &item : std::as_const(Catalog.Loaded_Errors))
        if (item.Index >= 0 && item.Index < Catalog.Count())
            Catalog.Entry(item.Index).Error.Edit().Messages.clear();
    QList<qint64> summed;  // each entry's summary is built once, after all its messages are in
    for (const TPoItemError &item : std::as_const(Catalog.Loaded_Errors)) {
        if (item.Index < 0 || item.Index >= Catalog.Count())
            continue;
        TPoItemError &record = Catalog.Entry(item.Index).Error.Edit();
        if (record.Messages.isEmpty())
            summed.append(item.Index);
        record.Messages.append(item.Error_Text);
    }
    for (const qint64 index : std::as_const(summed)) {
        TPoItemError &record = Catalog.Entry(index).Error.Edit();
        QString summary;
        for (qsizetype k = 0; k < record.Messages.size(); ++k)
            summary += u'(' + QString::number(k + 1) + QStringLiteral(") ") + record.Messages[k] + QStringLiteral(". ");
        record.Messages_Text = summary;
    }
    if (UseSavedFile) {
        Catalog.Stat.Source_Error_Count = Catalog.Source_Errors.size();
    } else {
        qint64 total = 0;
        for (const TPoItemError &item : std::as_const(Catalog.Loaded_Errors))
            total += item.Messages.size();
        Catalog.Stat.Loaded_Error_Count = total;
    }
}

bool Validate_Catalog(TPoList *Catalog, QString &Message, bool Silent, bool UseSavedFile)
{
    if (!Catalog || Catalog->Count() == 0)
        return false;
    if (UseSavedFile && uCommon::Is_Blank(Catalog->FileName))
        return false;
    // The runner keeps the interface's events flowing; a verification started from one of them could
    // be one of the catalog being verified.
    if (On_Interface_Thread() && Msgfmt_Busy())
        return false;
    // The program is ending: no pass starts, and no copy of the catalog is written for one.
    if (TTermination_Watch::End_Asked())
        return false;
    const auto report = [&](const QString &Text) {
        Message = Text;
        if (!Silent)
            Tell(Text);
    };

    Collect_Header_Problems(*Catalog);
    const QString exe = uConsole::Find_Gettext_Tool(QStringLiteral("msgfmt"));
    const QString tmp = Temp_Folder();
    TPoLines lines;
    if (UseSavedFile) {
        // No line of the file as saved is linked to an entry (the loaded catalog may differ from
        // it); only its header's lines tell which messages are the header's.
        Catalog->Verify_File = QFileInfo(Catalog->FileName).absoluteFilePath();
        lines = Saved_Header_Lines(Catalog->Verify_File);
    } else {
        const QString suffix = QFileInfo(Catalog->FileName).suffix();
        Catalog->Verify_File = tmp + Run_Name(QStringLiteral("temp-")) + (suffix.isEmpty() ? QString() : u'.' + suffix);
        QString error;
        bool saved = false;
        {
            const TName_Restore restore(*Catalog);
            saved = Catalog->Save_Copy_As(Catalog->Verify_File, &error, &lines);
        }
        if (!saved) {
            QFile::remove(Catalog->Verify_File);
            report(error);
            return false;
        }
    }

    // Only the verdict counts. msgfmt writes one MO file per domain into its current folder, so a
    // catalog with domains gets a folder of this run's own; any other's single file goes nowhere.
    QStringList arguments{QStringLiteral("-v"), QStringLiteral("-c"), Catalog->Verify_File};
    std::optional<TRun_Folder> domains_folder;
    if (Catalog->Has_Domains)
        domains_folder.emplace(tmp + Run_Name(QStringLiteral("msgfmt-")) + u'/');
    else
        arguments << QStringLiteral("-o") << QProcess::nullDevice();
    QStringList output;
    uConsole::TConsole_Result result;
    bool started = false;
    {
        const TBusy_Scope busy;
        started = uConsole::Run_Console(exe, arguments, &output,
                                        Msgfmt_Options(domains_folder ? domains_folder->Path() : tmp), &result);
    }
    // Ended unfinished (the program closes): no verdict, and what the catalog had stays. A run that
    // finished as the end was asked is not read either: its own checks would hold the end up.
    if (result.Ended || TTermination_Watch::End_Asked()) {
        if (!UseSavedFile)
            QFile::remove(Catalog->Verify_File);
        return false;
    }
    if (!started)
        report(Missing_Msgfmt_Message());

    if (UseSavedFile)
        Catalog->Clear_Error_Lists();
    else
        Catalog->Reset_Errors();
    Parse_Msgfmt_Output(*Catalog, lines, output, Catalog->Verify_File, UseSavedFile);
    if (Options.Text_Formatting_Check && (!UseSavedFile || Catalog->Check_Warnings.isEmpty()))
        Check_All_Translations(Catalog);
    if (!UseSavedFile)
        QFile::remove(Catalog->Verify_File);
    return started;
}

bool TPoList::Verify_Loaded(bool Silent)
{
    QString message;
    return Validate_Catalog(this, message, Silent, false);
}

bool TPoList::Verify_Source(bool Silent)
{
    QString message;
    Verified = Validate_Catalog(this, message, Silent, true);
    return Verified;
}

bool Compile_Mo_File(TPoList &Catalog, const QString &MoFile, QString *Message)
{
    const auto fail = [&](const QString &Text) {
        if (Message)
            *Message = Text;
        else
            Tell(Text);
        return false;
    };
    // Nobody waits for an MO file while the program ends.
    if (Catalog.Count() == 0 || uCommon::Is_Blank(MoFile) || TTermination_Watch::End_Asked())
        return false;
    const QString exe = uConsole::Find_Gettext_Tool(QStringLiteral("msgfmt"));
    if (exe.isEmpty())
        return fail(Missing_Msgfmt_Message());

    // msgfmt writes an MO file even when it reports errors: it goes to a folder of this run's own
    // first, beside the copy that msgfmt reads; the folder goes with everything in it.
    const TRun_Folder run(Temp_Folder() + Run_Name(QStringLiteral("mo-")) + u'/');
    const QString work = run.Path();
    const QString name = QFileInfo(Catalog.FileName).fileName();
    const QString copy_name = (name.isEmpty() ? QStringLiteral("catalog.po") : name) + u'~';
    const QString copy = work + copy_name;
    const QFileInfo target(MoFile);
    const QString target_path = target.absoluteFilePath();
    QString error;
    // The copy is the program's own affair: the message names the MO file that can not be made.
    if (!Catalog.Save_Copy_As(copy, &error))
        return fail(error.replace(copy, target_path));

    // Absolute paths: a catalog named "-v.po" or "--help.po" is never taken for an option.
    QStringList arguments{QStringLiteral("-c"), copy};
    uConsole::TConsole_Options options = Msgfmt_Options(work);
    if (!Catalog.Has_Domains) {
        // Written to its standard output, msgfmt reports a failed write (a full disk) in the
        // system's words; to a file it names itself it does not.
        arguments << QStringLiteral("-o") << QStringLiteral("-");
        options.Output_File = work + target.fileName();
    }
    QStringList output;
    uConsole::TConsole_Result result;
    bool started = false;
    {
        const TBusy_Scope busy;
        started = uConsole::Run_Console(exe, arguments, &output, options, &result);
    }
    // Ended unfinished (the program or the window it ran for closes): the user learns that no MO
    // file came of it.
    if (result.Ended)
        return fail(Local_Text(QStringLiteral("msgfmt was ended before it finished.|The MO file was not made:")) +
                    u'\n' + target_path);
    if (!started)
        return fail(Missing_Msgfmt_Message());
    // Ended by the system (a file-size limit while it wrote the MO file): no error of the catalog's.
    if (result.Signal > 0)
        return fail(uCommon::Write_Failure_Text(target_path, Signal_Reason(result.Signal)));
    if (result.Exit_Code != 0) {
        // The messages name the catalog, not the copy in the run's folder.
        const QString messages = output.join(u'\n').replace(copy, name.isEmpty() ? copy_name : name);
        return fail(Local_Text(QStringLiteral("msgfmt reported errors.|Can not create the MO file:")) + u'\n' +
                    target.absoluteFilePath() + QStringLiteral("\n\n") + messages);
    }

    // One MO file per domain; the default domain's goes last, so it wins a clash of names.
    QStringList files{target.fileName()};
    if (Catalog.Has_Domains) {
        files = QDir(work).entryList({QStringLiteral("*.mo")}, QDir::Files, QDir::Name);
        if (files.removeOne(QStringLiteral("messages.mo")))
            files.append(QStringLiteral("messages.mo"));
    }
    const auto destination = [&](const QString &file) {
        return !Catalog.Has_Domains || file == QLatin1String("messages.mo") ? target.absoluteFilePath()
                                                                             : target.absolutePath() + u'/' + file;
    };
    // msgfmt does not notice when the disk took only part of a file it writes itself: then none is
    // installed. The disk is looked at while the copy still takes its room.
    for (const QString &file : std::as_const(files)) {
        QFile mo(work + file);
        if (!mo.open(QIODevice::ReadOnly) || !Mo_File_Whole(mo.readAll()))
            return fail(uCommon::Write_Failure_Text(destination(file), Cut_Short_Reason(work)));
    }
    QFile::remove(copy);
    for (const QString &file : std::as_const(files))
        if (!Install_File(work + file, destination(file), error))
            return fail(error);
    return true;
}
