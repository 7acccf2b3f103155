#include "memory/project.h"

#include "catalog/po_list.h"
#include "catalog/validate.h"
#include "foundation/app_path.h"
#include "foundation/file_utils.h"
#include "foundation/languages.h"
#include "foundation/local_text.h"
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "foundation/termination_watch.h"
#include "foundation/text_utils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <system_error>

#include <sys/stat.h>

namespace {

// Makes Folder and every folder above it that is not there yet, each level in turn; the first one
// refused speaks in the system's words (a file where a folder should be, no permission, a full
// disk). Empty when the folder stands.
QString Make_Folder(const QString &Folder)
{
    const auto System_Text = [](int Error) { return QString::fromLocal8Bit(std::generic_category().message(Error)); };
    QString Path;
    for (const QString &Level : QDir::cleanPath(Folder).split(u'/')) {
        Path += Level + u'/';
        if (Level.isEmpty())
            continue;
        const QByteArray Name = QFile::encodeName(Path);
        if (::mkdir(Name.constData(), 0777) == 0)
            continue;
        if (errno != EEXIST)
            return System_Text(errno);
        // Something of that name is there: a plain file (or a link to one) is no folder to go into.
        struct stat Info;
        if (::stat(Name.constData(), &Info) != 0)
            return System_Text(errno);
        if (!S_ISDIR(Info.st_mode))
            return System_Text(ENOTDIR);
    }
    return {};
}
// The project file stores counts as decimal text; the node reader's own number is only 32-bit.
qint64 Count_Of(const uParser::TNode &File, const QString &Name)
{
    bool Ok = false;
    const qint64 Value = File.Child(Name).Value.trimmed().toLongLong(&Ok);
    return Ok ? Value : 0;
}

QString Resolve(const QString &Path, const QString &Folder)
{
    if (Path.isEmpty() || QDir::isAbsolutePath(Path))
        return Path;
    return QDir::cleanPath(QDir(Folder).absoluteFilePath(Path));
}

float Percent(qint64 Part, qint64 Whole) { return Whole > 0 ? float(double(Part) / double(Whole) * 100.0) : 0.0f; }

// How often a caller waiting for statistics hears the progress and lets its window paint.
constexpr int Progress_Step_Ms = 25;

// A failure inside one file's work (memory above all) gives the record of an unreadable file; it
// must not end the program from a worker thread.
void Compute_Guarded(const QString &FileName, TFileStat &Stat)
{
    try {
        Compute_File_Stat(FileName, Stat);
    } catch (...) {
        Stat = TFileStat();
        Stat.Path = FileName;
    }
}
}

namespace {
// A project file starts with its top node: this much of a file tells whether it is one.
constexpr qint64 Project_Head_Bytes = 4096;

// Whether the start of FileName holds the top node of a project, found as the reader finds it. A file
// of anything else is read no further, so a large one costs a look at its start.
bool Starts_As_Project(const QString &FileName)
{
    QFile File(FileName);
    if (!uCommon::Open_Regular_File(File))
        return true;  // the reading proper tells why
    const QByteArray Head = File.read(Project_Head_Bytes);
    if (File.error() != QFileDevice::NoError)
        return true;
    uParser::TDataTree Tree;
    Tree.Parse_Text(Foundation::Decode_State_Bytes(Head, !File.atEnd(), Project_Head_Bytes).Text);
    return Tree.Find_Node(QStringLiteral("Project")).Name == QLatin1String("Project");
}

// Find_Node and Child without copying the subtree of a project of many files.
const uParser::TNode *First_Named(const uParser::TNode &Node, const QString &Upper_Name)
{
    for (const uParser::TNode &Child : Node.Nodes) {
        if (uCommon::Upper_Text(Child.Name) == Upper_Name)
            return &Child;
        if (const uParser::TNode *Found = First_Named(Child, Upper_Name))
            return Found;
    }
    return nullptr;
}

const uParser::TNode *Last_Child(const uParser::TNode &Node, const QString &Name)
{
    const QString Upper = uCommon::Upper_Text(Name);
    for (auto It = Node.Nodes.rbegin(); It != Node.Nodes.rend(); ++It)
        if (uCommon::Upper_Text(It->Name) == Upper)
            return &*It;
    return nullptr;
}
}  // namespace

QString Not_A_Project_Message(const QString &FileName, const QString &Kept_As)
{
    QString Text = Local_Text_Fmt(QStringLiteral("The file is not a project file:|%*"), {FileName});
    if (!Kept_As.isEmpty())
        Text += QStringLiteral("\n\n") +
                Local_Text_Fmt(QStringLiteral("The file as it was is kept as %*."), {QFileInfo(Kept_As).fileName()});
    return Text;
}

QString Default_Project_File() { return Foundation::Get_App_Path() + QStringLiteral("projects/default.sml"); }

QString Project_Full_Path(const QString &Name)
{
    if (uCommon::Is_Blank(Name))
        return QString();
    return QDir::cleanPath(QDir(Foundation::Get_App_Path()).absoluteFilePath(QDir::fromNativeSeparators(Name)));
}

TProject TProject::CreateFromFile(const QString &Name, TLoad_Result *Result)
{
    TProject Project;
    Project.FileName = Name;
    const TLoad_Result R = Project.Load();
    if (Result)
        *Result = R;
    return Project;
}

uCommon::TBase TProject::Reading() const
{
    // A file the project never read is no file it may write over unseen.
    if (Known && uWrite_Door::Same_File(Known->File(), FileName))
        return *Known;
    return uCommon::TBase::Read(FileName, {});
}

bool TProject::Changed_Elsewhere() const { return !uCommon::Is_Blank(FileName) && Reading().Changed(FileName); }

void TProject::Overwrite(const uCommon::TBase &As_Asked) { Known = As_Asked; }

TProject::TLoad_Result TProject::Load()
{
    Files.clear();
    Kept_As.clear();
    // Until read: a file there is none the project may write over unseen.
    Known = uCommon::TBase::Read(FileName, {});
    // A folder, a pipe or a device in the project's place is never opened (a pipe would wait for a
    // writer): it is told as any file that can not be read, and the project stays empty.
    if (const QString Why = uCommon::Not_Regular_File_Reason(FileName); !Why.isEmpty()) {
        uParser::Report_Error(QStringLiteral("Can not read file. \r") + FileName + u'\r' + Why,
                              QStringLiteral("Read Failed"));
        return TLoad_Result::Unreadable;
    }
    if (uCommon::Is_Blank(FileName) || !QFileInfo(FileName).isFile())
        return TLoad_Result::Missing;
    // The next change of the project writes a project file in its place: the file goes aside first,
    // and the bytes kept are the ones that change may replace.
    const auto Foreign = [this] {
        Kept_As = Foundation::Keep_Damaged_Copy(FileName);
        if (!Kept_As.isEmpty())
            Known = uCommon::TBase::Read(FileName, uCommon::File_Content_Hash(Kept_As));
        return TLoad_Result::Not_A_Project;
    };
    if (!Starts_As_Project(FileName))
        return Foreign();
    uParser::TDataTree Tree;
    // The read error has been reported by the reader.
    if (!Tree.Load_From_File(FileName, Max_Project_Bytes))
        return TLoad_Result::Unreadable;
    Known = uCommon::TBase::Read(FileName, Tree.File_Hash);
    // Copied aside before a save of the project can write over it.
    Foundation::Report_Damaged_File(FileName, Tree.Damage);
    const uParser::TNode *Root = First_Named(Tree.Root, uCommon::Upper_Text(QStringLiteral("Project")));
    if (!Root || Root->Name != QLatin1String("Project"))
        return Foreign();
    if (const QString Date = Root->Child(QStringLiteral("Last Update")).Value.trimmed(); !Date.isEmpty())
        LastUpdate = uCommon::Str_To_Date(Date);
    const uParser::TNode *List = Last_Child(*Root, QStringLiteral("Files"));
    if (!List)
        return Foreign();
    const QString Folder = QFileInfo(FileName).absolutePath();
    Files.reserve(std::count_if(List->Nodes.cbegin(), List->Nodes.cend(),
                                [](const uParser::TNode &Node) { return Node.Name == QLatin1String("File"); }));
    for (const uParser::TNode &Node : List->Nodes) {
        if (Node.Name != QLatin1String("File"))
            continue;
        TFileStat S;
        S.Path = Resolve(uCommon::Trim_Text(Node.Child(QStringLiteral("Path")).Value), Folder);
        S.Language = Node.Child(QStringLiteral("Language")).Value;
        S.Last_Update = Node.Child(QStringLiteral("Last Update")).Value;
        S.Last_Translator = Node.Child(QStringLiteral("Last Translator")).Value;
        S.Total = Count_Of(Node, QStringLiteral("Total"));
        S.Translated = Count_Of(Node, QStringLiteral("Translated"));
        S.Untranslated = Count_Of(Node, QStringLiteral("UnTranslated"));
        S.Fuzzy = Count_Of(Node, QStringLiteral("Fuzzy"));
        S.Errors = Count_Of(Node, QStringLiteral("Errors"));
        S.Warnings = Count_Of(Node, QStringLiteral("Warnings"));
        S.Obsolete = Count_Of(Node, QStringLiteral("Obsolete"));
        S.Words = Count_Of(Node, QStringLiteral("Words"));
        S.Percent_Translated = Percent(S.Translated, S.Total);
        Files.append(S);
    }
    return TLoad_Result::Loaded;
}

bool TProject::Save(QString *Error)
{
    uParser::TNode Root{QStringLiteral("Project"), {}, {}};
    Root.Add_Text(QStringLiteral("Last Update"), {});
    uParser::TNode List{QStringLiteral("Files"), {}, {}};
    for (const TFileStat &S : Files) {
        if (S.Removed)
            continue;
        uParser::TNode File{QStringLiteral("File"), QFileInfo(S.Path).fileName(), {}};
        File.Add_Text(QStringLiteral("Path"), S.Path);
        File.Add_Text(QStringLiteral("Language"), S.Language);
        File.Add_Text(QStringLiteral("Last update"), S.Last_Update);
        File.Add_Text(QStringLiteral("Last translator"), S.Last_Translator);
        File.Add_Int(QStringLiteral("Total"), S.Total);
        File.Add_Int(QStringLiteral("Translated"), S.Translated);
        File.Add_Int(QStringLiteral("Fuzzy"), S.Fuzzy);
        File.Add_Int(QStringLiteral("Untranslated"), S.Untranslated);
        File.Add_Int(QStringLiteral("Errors"), S.Errors);
        File.Add_Int(QStringLiteral("Warnings"), S.Warnings);
        File.Add_Int(QStringLiteral("Obsolete"), S.Obsolete);
        File.Add_Int(QStringLiteral("Words"), S.Words);
        List.Add_Node(File);
    }
    Root.Add_Node(List);
    const bool Unnamed = uCommon::Is_Blank(FileName);
    if (Unnamed)
        FileName = Default_Project_File();
    uParser::TDataTree Tree;
    Tree.FileName = FileName;
    Tree.Kind = uWrite_Door::TKind::Project;
    Tree.Root.Add_Node(Root);
    // The caller tells about a failure, once.
    QString Message;
    // Written over, another window's records would be gone without a word.
    const bool Ok = Tree.Save_To_File(Reading(), Message);
    if (Error)
        *Error = Message;
    if (Ok)
        Known = uCommon::TBase::Read(FileName, Tree.File_Hash);
    // A name whose file was never written is no project's name.
    if (!Ok && Unnamed)
        FileName.clear();
    return Ok;
}

void TProject::UpdateStats(const TStats_Progress &Progress)
{
    QStringList Paths;
    Paths.reserve(Files.size());
    for (const TFileStat &S : std::as_const(Files))
        Paths.append(S.Path);
    const QList<TFileStat> Fresh = Compute_File_Stats(Paths, Progress);
    for (qsizetype I = 0; I < std::min(Files.size(), Fresh.size()); ++I) {
        const bool Removed = Files[I].Removed;
        Files[I] = Fresh[I];
        Files[I].Removed = Removed;
    }
}

qint64 TProject::CopyFilesTo(const QString &Folder, QStringList *Failures) const
{
    const QFileInfo Target(Folder);
    if (uCommon::Is_Blank(Folder) || !Target.isDir())
        return 0;
    const QString Base = QDir::cleanPath(Target.absoluteFilePath());
    qint64 Copied = 0;
    const auto Failed = [Failures](const QString &File, const QString &Reason) {
        if (Failures)
            Failures->append(Ltr_Isolate(File) + QStringLiteral(": ") + Reason);
    };
    for (const TFileStat &S : Files) {
        const QFileInfo Source(S.Path);
        if (!Source.isFile())
            continue;
        // The whole path below the root, so files of the same name in different folders stay apart.
        const QString Rest = QDir::cleanPath(Source.absoluteFilePath());
        const QString Copy = QDir::cleanPath(Base + u'/' + Rest);
        const QString Copy_Folder = QFileInfo(Copy).absolutePath();
        if (const QString Refused = Make_Folder(Copy_Folder); !Refused.isEmpty()) {
            Failed(S.Path, Refused);
            continue;
        }
        // Written whole or not at all: a failed copy leaves the earlier backup. A backup replaces
        // its copy whole.
        QString Reason;
        if (uCommon::Copy_File(Source.absoluteFilePath(), Copy, uWrite_Door::TKind::Other,
                               uCommon::TBase::Unread(uCommon::TBase::TUnread::Copy_Of_Another_File), &Reason))
            ++Copied;
        else
            Failed(S.Path, Reason);
    }
    return Copied;
}

void TProject::Clear()
{
    FileName.clear();
    Files.clear();
}

void TProject::ListFiles(QStringList &Strings) const
{
    for (const TFileStat &S : Files)
        Strings.append(S.Path);
}

void Compute_File_Stat(const QString &FileName, TFileStat &Stat)
{
    Stat.Path = FileName;
    if (!QFileInfo(FileName).isFile())
        return;
    TPoList Catalog;
    Catalog.Set_FileName(FileName);
    if (!Catalog.Load())
        return;
    Catalog.Verify_Source(true);
    Catalog.Compute_Statistics();
    const TPoStat &P = Catalog.Stat;
    Stat.Language = P.Language;
    Stat.Last_Update = P.Revision_Date;
    Stat.POT_Date = P.Creation_Date;
    Stat.Last_Translator = P.Last_Translator;
    Stat.Total = P.Total;
    Stat.Translated = P.Translated - P.Fuzzy;
    Stat.Untranslated = P.Untranslated;
    Stat.Fuzzy = P.Fuzzy;
    // msgfmt's warnings leave the file accepted: they are warnings here too.
    Stat.Errors = Msgfmt_Error_Count(Catalog.Source_Errors);
    Stat.Warnings = P.Warning_Count + (P.Source_Error_Count - Stat.Errors);
    Stat.Percent_Translated = P.Translated_Percent;
    Stat.Percent_Fuzzy = P.Fuzzy_Percent;
    Stat.Percent_Untranslated = P.Untranslated_Percent;
    Stat.Plural = P.Plural;
    Stat.Obsolete = P.Obsolete;
    Stat.Words = P.Words;
}

QList<TFileStat> Compute_File_Stats(const QStringList &FileNames, const TStats_Progress &Progress)
{
    const qsizetype Count = FileNames.size();
    QList<TFileStat> Stats(Count);
    if (Count == 0)
        return Stats;
    // Loaded here, once: the workers only read the language list.
    uLanguages::Lang_List.Items();
    // Each worker takes the next file not yet taken and writes only that file's record.
    TFileStat *Out = Stats.data();
    std::atomic<qsizetype> Next{0};
    std::atomic<qint64> Done{0};
    QThreadPool Pool;
    const int Workers = int(std::min<qsizetype>(std::max(1, QThread::idealThreadCount()), Count));
    Pool.setMaxThreadCount(Workers);
    // Once the program is asked to end no worker takes another file. A file taken is always done, so
    // the files done are the first ones, and only their records are returned.
    for (int W = 0; W < Workers; ++W)
        Pool.start([&] {
            while (Give_Way(TPump::Nothing) == TStep::Go_On) {
                const qsizetype I = Next++;
                if (I >= Count)
                    break;
                Compute_Guarded(FileNames[I], Out[I]);
                ++Done;
            }
        });
    qint64 Shown = 0;
    bool Stopped = false;
    for (bool Finished = false; !Finished;) {
        Finished = Pool.waitForDone(Progress_Step_Ms);
        if (const qint64 Now = Done.load(); Progress && Now != Shown)
            Progress(Shown = Now, Count);
        // The workers see the stop themselves; this only keeps the windows painted.
        if (!Finished)
            Stopped = Give_Way(TPump::Paint) == TStep::Stop;
    }
    if (Stopped || Give_Way(TPump::Nothing) == TStep::Stop)
        Stats.resize(std::min(Count, qsizetype(Done.load())));
    return Stats;
}

TProject_Totals Project_Totals(const QList<TFileStat> &Files)
{
    TProject_Totals T;
    for (const TFileStat &S : Files) {
        if (S.Removed)
            continue;
        ++T.Files;
        T.Total += S.Total;
        T.Translated += S.Translated;
        T.Fuzzy += S.Fuzzy;
        T.Untranslated += S.Untranslated;
        T.Obsolete += S.Obsolete;
    }
    return T;
}

void List_Projects(QStringList &Strings)
{
    const QString Folder = Foundation::Get_App_Path() + QStringLiteral("projects");
    if (QFileInfo(Folder).isDir())
        uCommon::Find_Files(Strings, Folder, QStringLiteral("*.sml"), false);
}
