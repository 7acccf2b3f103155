// Obsolete and selected messages written into separate PO files, merged or not.
#include "catalog/catalog_ends.h"
#include "catalog/message_text.h"
#include "catalog/po_dump_support.h"
#include "catalog/po_header.h"
#include "catalog/side_writers.h"
#include "common/test_support.h"
#include "foundation/languages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>
#include <gtest/gtest.h>

#include <functional>
#include <system_error>

#include <sys/stat.h>

namespace {

void Load_Source(TPoList &Source)
{
    // A copy, so that the catalog's own file lies in a temporary folder.
    Source.FileName =
        PoTest::Temp_File(QStringLiteral("source.po"),
                          TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("side_writers/source.po"))));
    PoTest::Load(Source, Source.FileName);
}

QString Target_Copy()
{
    return PoTest::Temp_File(QStringLiteral("target.po"),
                             TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("side_writers/target.po"))));
}

// "msgid=msgstr" of every message, obsolete ones marked with "~".
QStringList Messages(const QString &FileName)
{
    TPoList List;
    PoTest::Load(List, FileName);
    QStringList Result;
    for (qint64 i = 1; i < List.Count(); ++i) {
        const TPoEntry &E = List.Entry(i);
        Result += (E.Obsolete ? QStringLiteral("~") : QString()) + MsgId_Text(E) + u'=' + MsgStr_Text(E);
    }
    return Result;
}

QString Header_Value(const QString &FileName, THeader_Item_Index Item)
{
    TPoList List;
    PoTest::Load(List, FileName);
    return List.Header.Items[Item].Value;
}

}  // namespace

TEST(SideWriters, SaveObsoleteWritesObsoleteOrLiveMessages)
{
    TPoList Source;
    Load_Source(Source);
    const QString Today = Header_Date_Now().left(10);
    struct TCase {
        bool AsObsolete;
        QStringList Expected;
    } Cases[] = {{true, {"~Old one=Ancien", "~Old two=Ancien deux"}},
                 {false, {"Old one=Ancien", "Old two=Ancien deux"}}};
    for (const TCase &C : Cases) {
        const QString File = PoTest::Temp_Folder() + QStringLiteral("obsolete.po");
        QString Error;
        ASSERT_TRUE(Save_Obsolete(Source, File, C.AsObsolete, false, &Error)) << Error.toStdString();
        EXPECT_EQ(Messages(File), C.Expected);
        EXPECT_EQ(Header_Value(File, Hdr_Project_Id_Version), QStringLiteral("demo 1.0"));
        EXPECT_TRUE(Header_Value(File, Hdr_Po_Revision_Date).startsWith(Today));
        TestSupport::Expect_Msgfmt_Accepts(File);
    }
    EXPECT_FALSE(Source.Modified);
}

TEST(SideWriters, SaveObsoleteWithoutObsoleteMessagesWritesTheHeaderOnly)
{
    TPoList Source;
    Load_Source(Source);
    Source.Remove_Obsolete();
    const QString File = PoTest::Temp_Folder() + QStringLiteral("none.po");
    ASSERT_TRUE(Save_Obsolete(Source, File, true, false));
    EXPECT_TRUE(Messages(File).isEmpty());
    EXPECT_TRUE(Header_Value(File, Hdr_Po_Revision_Date).startsWith(Header_Date_Now().left(10)));
    TestSupport::Expect_Msgfmt_Accepts(File);
}

TEST(SideWriters, MergeKeepsTheTargetAndAddsOnlyNewPairs)
{
    TPoList Source;
    Load_Source(Source);
    const QString File = Target_Copy();
    ASSERT_TRUE(Save_Obsolete(Source, File, true, true));
    // "Old one" stands in the target already, apart from blanks at the ends.
    EXPECT_EQ(Messages(File), QStringList({"Old one = Ancien", "Kept=Garde", "~Old two=Ancien deux"}));
    EXPECT_EQ(Header_Value(File, Hdr_Project_Id_Version), QStringLiteral("kept 2.0"));
    TestSupport::Expect_Msgfmt_Accepts(File);
}

// A message the file holds with another translation keeps it: an old obsolete copy brings nothing
// the file lacks, and a second copy of its source text, obsolete or not, is a duplicate msgfmt
// rejects.
TEST(SideWriters, MergeKeepsAMessageTheFileHoldsWithAnotherTranslation)
{
    TPoList Source;
    Load_Source(Source);
    struct TCase {
        const char *Old_Two;
        QStringList Expected;
    } Cases[] = {
        {"# note\nmsgid \"Old two\"\nmsgstr \"Autre\"\n",
         {"Old one = Ancien", "Kept=Garde", "Old two=Autre", "Last=Dernier"}},
        // Obsolete messages are written after the others.
        {"# note\n#~ msgid \"Old two\"\n#~ msgstr \"Autre\"\n",
         {"Old one = Ancien", "Kept=Garde", "Last=Dernier", "~Old two=Autre"}},
    };
    for (const TCase &C : Cases) {
        const QString File = PoTest::Temp_File(QStringLiteral("earlier.po"),
                                               TestSupport::Read_Bytes(Target_Copy()) + "\n" + QByteArray(C.Old_Two) +
                                                   "\nmsgid \"Last\"\nmsgstr \"Dernier\"\n");
        for (int Run = 0; Run < 2; ++Run) {
            QString Error;
            ASSERT_TRUE(Save_Obsolete(Source, File, true, true, &Error)) << Error.toStdString();
            EXPECT_EQ(Messages(File), C.Expected);
            TPoList Written;
            PoTest::Load(Written, File);
            for (qint64 i = 1; i < Written.Count(); ++i)
                if (MsgId_Text(Written.Entry(i)) == QLatin1String("Old two")) {
                    EXPECT_EQ(Written.Entry(i).Comments->join(u'|'), QStringLiteral("note")) << "its comment stays";
                }
            TestSupport::Expect_Msgfmt_Accepts(File);
        }
    }
}

TEST(SideWriters, ExportSelectedReplacesOrAddsToTheFile)
{
    TPoList Source;
    Load_Source(Source);
    Source.Entry(1).Selected = true;
    Source.Entry(3).Selected = true;
    const QString File = Target_Copy();
    ASSERT_TRUE(Export_Selected_Messages(Source, File, false));
    EXPECT_EQ(Messages(File), QStringList({"Open=Ouvrir", "One file=Un fichier"}));
    EXPECT_EQ(Header_Value(File, Hdr_Project_Id_Version), QStringLiteral("demo 1.0"));
    EXPECT_TRUE(Header_Value(File, Hdr_Po_Revision_Date).startsWith(Header_Date_Now().left(10)));
    TestSupport::Expect_Msgfmt_Accepts(File);

    const QString Existing = Target_Copy();
    ASSERT_TRUE(Export_Selected_Messages(Source, Existing, true));
    EXPECT_EQ(Messages(Existing),
              QStringList({"Old one = Ancien", "Kept=Garde", "Open=Ouvrir", "One file=Un fichier"}));
    // The target named no plural forms: it takes the source's with the plural message.
    EXPECT_EQ(Header_Value(Existing, Hdr_Plural_Forms), QStringLiteral("nplurals=2; plural=(n > 1);"));
    TestSupport::Expect_Msgfmt_Accepts(Existing);
    ASSERT_TRUE(Export_Selected_Messages(Source, Existing, true));  // a second export adds nothing
    EXPECT_EQ(Messages(Existing).size(), 4);
}

// Kept counts the file's own messages that stayed though a copy differed, not a second copy of the
// catalog's that gave way to its first.
TEST(SideWriters, KeptCountsTheMessagesTheFileKeptOverADifferingCopy)
{
    TPoList Source;
    Source.FileName = PoTest::Temp_File(QStringLiteral("twice.po"),
                                        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                        "msgid \"Kept\"\nmsgstr \"\"\n\nmsgid \"Dup\"\nmsgstr \"Un\"\n\n"
                                        "#~ msgid \"Dup\"\n#~ msgstr \"Deux\"\n");
    PoTest::Load(Source, Source.FileName);
    ASSERT_EQ(Source.Count(), 4);
    for (qint64 i = 1; i < Source.Count(); ++i)
        Source.Entry(i).Selected = true;
    const QString File = Target_Copy();
    TMerge_Counts Counts{-1, -1, -1};
    ASSERT_TRUE(Export_Selected_Messages(Source, File, true, nullptr, &Counts));
    EXPECT_EQ(Messages(File), QStringList({"Old one = Ancien", "Kept=Garde", "Dup=Un"}));
    EXPECT_EQ(Counts.Kept, 1);
    TestSupport::Expect_Msgfmt_Accepts(File);
}

namespace {

// "msgid=form|form # comment|comment" of every message, obsolete ones marked with "~".
QStringList Merged(const QString &FileName)
{
    TPoList List;
    PoTest::Load(List, FileName);
    QStringList Result;
    for (qint64 i = 1; i < List.Count(); ++i) {
        const TPoEntry &E = List.Entry(i);
        QStringList Forms;
        for (qint64 n = 0; n < E.Msgstr_Forms.size(); ++n)
            Forms += Plural_Text(E, n);
        QString Line = (E.Obsolete ? QStringLiteral("~") : QString()) + MsgId_Text(E) + u'=' +
                       (Forms.isEmpty() ? MsgStr_Text(E) : Forms.join(u'|'));
        if (!E.Comments.isEmpty())
            Line += QStringLiteral(" # ") + E.Comments.join(u'|');
        if (E.Fuzzy)
            Line += QStringLiteral(" (fuzzy)");
        Result += Line;
    }
    return Result;
}

}  // namespace

// One table for the merge of every writer into an existing file (Save Selected "Add to existing
// file", the removed messages, Save Obsolete "Merge"). The file must read as a catalog, or nothing is
// written; a message of the file takes a copy's translation only where it has none, counting every
// plural form; a different translation there is asked about once and kept unless the answer is Yes,
// and counted either way; the file's translator comments and line ends stay, a plural copy of
// another number of forms than the file's language has goes in unsure, and msgfmt -c accepts the
// result.
TEST(SideWriters, MergeIntoAnExistingFile)
{
    const QByteArray Header = "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                              "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\n";
    const QByteArray Plural = "# reviewer: checked\n#, c-format\nmsgid \"%d file\"\nmsgid_plural \"%d files\"\n"
                              "msgstr[0] \"%d Datei\"\nmsgstr[1] \"%d Dateien\"\n";
    const QStringList Added = {"%d folder=|%d Ordner", "Open=Öffnen"};
    const QString Own = QStringLiteral("msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-16\\n\"\n\n"
                                       "msgid \"Own\"\nmsgstr \"Eigen\"\n");
    QStringEncoder To_Utf16(QStringConverter::Utf16LE);
    const QByteArray Utf16 = QByteArray("\xFF\xFE") + QByteArray(To_Utf16(Own));
    enum TWriter { Selected, Obsolete };
    const struct TCase {
        const char *Name;
        TWriter Writer;
        QByteArray Target;
        QStringList Expected;  // empty: refused, the file left as it was
        TMerge_Counts Counts;
        qint64 Asked = 0;       // the different translations the question counted (0: not asked)
        bool Answer = false;    // its answer
    } Cases[] = {
        {"a complete plural with a comment keeps both forms and the comment", Selected, Header + Plural,
         QStringList{"%d file=%d Datei|%d Dateien # reviewer: checked", "Close=Schließen"} + Added, {3, 0, 1}},
        {"the same, merged as obsolete messages made live", Obsolete, Header + Plural,
         QStringList{"%d file=%d Datei|%d Dateien # reviewer: checked", "Close=Schließen"} + Added, {3, 0, 1}},
        // A message is known by its context and every form: the same first form is not the same
        // message.
        {"an untranslated plural of the file takes an obsolete copy's later form", Obsolete,
         Header + "msgid \"%d folder\"\nmsgid_plural \"%d folders\"\nmsgstr[0] \"\"\nmsgstr[1] \"\"\n",
         {"%d folder=|%d Ordner", "%d file=%d Datei| # from the catalog", "Close=Schließen", "Open=Öffnen"},
         {3, 1, 0}},
        {"an obsolete message of the file is made live by a copy saved live", Obsolete,
         Header + "#~ msgid \"Close\"\n#~ msgstr \"Schließen\"\n",
         {"Close=Schließen", "%d file=%d Datei| # from the catalog", "%d folder=|%d Ordner", "Open=Öffnen"},
         {3, 1, 0}},
        {"a message of another context does not stand for an obsolete copy", Obsolete,
         Header + "msgctxt \"menu\"\nmsgid \"Open\"\nmsgstr \"Öffnen\"\n",
         {"Open=Öffnen", "%d file=%d Datei| # from the catalog", "Close=Schließen", "%d folder=|%d Ordner",
          "Open=Öffnen"},
         {4, 0, 0}},
        {"a different translation is kept", Selected, Header + "msgid \"Close\"\nmsgstr \"Zumachen\"\n",
         QStringList{"Close=Zumachen", "%d file=%d Datei| # from the catalog"} + Added, {3, 0, 1}, 1, false},
        {"a different translation is replaced when the translator says so", Selected,
         Header + "# reviewer: old\nmsgid \"Close\"\nmsgstr \"Zumachen\"\n",
         QStringList{"Close=Schließen # reviewer: old", "%d file=%d Datei| # from the catalog"} + Added, {3, 1, 0}, 1,
         true},
        {"a message without a translation takes it and keeps its comment", Selected,
         Header + "# reviewer: fine\nmsgid \"Open\"\nmsgstr \"\"\n",
         {"Open=Öffnen # reviewer: fine", "%d file=%d Datei| # from the catalog", "Close=Schließen",
          "%d folder=|%d Ordner"},
         {3, 1, 0}},
        {"a plural lacking a form takes only that form", Selected,
         Header + "#, c-format\nmsgid \"%d folder\"\nmsgid_plural \"%d folders\"\nmsgstr[0] \"%d Ordner\"\n"
                  "msgstr[1] \"\"\n",
         {"%d folder=%d Ordner|%d Ordner", "%d file=%d Datei| # from the catalog", "Close=Schließen", "Open=Öffnen"},
         {3, 1, 0}},
        {"a CRLF file keeps its line ends", Selected,
         QByteArray(Header + Plural).replace("\n", "\r\n"),
         QStringList{"%d file=%d Datei|%d Dateien # reviewer: checked", "Close=Schließen"} + Added, {3, 0, 1}},
        {"an empty file takes the messages", Selected, "",
         {"%d file=%d Datei| # from the catalog", "Close=Schließen", "%d folder=|%d Ordner", "Open=Öffnen"},
         {4, 0, 0}},
        {"a file of a byte-order mark and blank lines takes the messages", Selected, "\xEF\xBB\xBF\n\n",
         {"%d file=%d Datei| # from the catalog", "Close=Schließen", "%d folder=|%d Ordner", "Open=Öffnen"},
         {4, 0, 0}},
        {"a UTF-16 catalog is a catalog", Selected, Utf16,
         {"Own=Eigen", "%d file=%d Datei| # from the catalog", "Close=Schließen", "%d folder=|%d Ordner",
          "Open=Öffnen"},
         {4, 0, 0}},
        // msgfmt refuses a sure translation of another number of forms than the header's.
        {"a file of three plural forms takes a copy of two as fuzzy, the form it lacks empty", Selected,
         "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Plural-Forms: nplurals=3; "
         "plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\\n\"\n\n"
         "msgid \"Save\"\nmsgstr \"Zapisz\"\n",
         {"Save=Zapisz", "%d file=%d Datei|| # from the catalog (fuzzy)", "Close=Schließen",
          "%d folder=|%d Ordner|", "Open=Öffnen"},
         {4, 0, 0}},
        // A message without its first form reads as untranslated, unsure or not.
        {"a file of one plural form drops a copy's empty second form and keeps a filled one", Obsolete,
         "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
         "\"Plural-Forms: nplurals=1; plural=0;\\n\"\n",
         {"%d file=%d Datei # from the catalog", "Close=Schließen", "%d folder=|%d Ordner", "Open=Öffnen"},
         {4, 0, 0}},
        {"notes are no catalog", Selected, "Buy milk.\nCall Anna\n\nmsgid is a word here\nThe end.\n", {}, {}},
        {"notes are no catalog for the obsolete messages either", Obsolete, "Buy milk.\nCall Anna\n", {}, {}},
        {"a project file is no catalog", Selected,
         "\xEF\xBB\xBFsml = version=\"0.1\" encoding=\"utf-8\"\n  project\n    name = demo\n    files\n", {}, {}},
    };
    for (const TCase &C : Cases) {
        SCOPED_TRACE(C.Name);
        TPoList Source;
        Source.FileName = PoTest::Temp_File(
            QStringLiteral("source.po"),
            TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("side_writers/merge_source.po"))));
        PoTest::Load(Source, Source.FileName);
        for (qint64 i = 1; i < Source.Count(); ++i) {
            Source.Entry(i).Selected = C.Writer == Selected;
            Source.Entry(i).Obsolete = C.Writer == Obsolete;
        }
        const QString File = PoTest::Temp_File(QStringLiteral("target.po"), C.Target);
        QString Error;
        TMerge_Counts Counts{-1, -1, -1};
        qint64 Asked = 0;
        const auto Ask = [&](qint64 Count) {
            Asked = Count;
            return C.Answer;
        };
        const bool Written = C.Writer == Selected
                                 ? Export_Selected_Messages(Source, File, true, &Error, &Counts, Ask)
                                 : Save_Obsolete(Source, File, false, true, &Error, &Counts, Ask);
        EXPECT_EQ(Asked, C.Asked);
        if (C.Expected.isEmpty()) {
            EXPECT_FALSE(Written);
            EXPECT_TRUE(Error.contains(QStringLiteral("not a catalog"))) << Error.toStdString();
            EXPECT_EQ(TestSupport::Read_Bytes(File), C.Target);
            continue;
        }
        ASSERT_TRUE(Written) << Error.toStdString();
        QStringList Got = Merged(File), Want = C.Expected;
        Got.sort();
        Want.sort();
        EXPECT_EQ(Got.join(u'\n').toStdString(), Want.join(u'\n').toStdString());
        EXPECT_EQ(Counts.Added, C.Counts.Added);
        EXPECT_EQ(Counts.Replaced, C.Counts.Replaced);
        EXPECT_EQ(Counts.Kept, C.Counts.Kept);
        const QByteArray Bytes = TestSupport::Read_Bytes(File);
        if (C.Target.contains("\r\n")) {
            EXPECT_EQ(Bytes.count("\r\n"), Bytes.count('\n')) << Bytes.toStdString();
        } else {
            EXPECT_FALSE(Bytes.contains('\r'));
        }
        TestSupport::Expect_Msgfmt_Accepts(File);
        // Merged again, nothing changes: the file holds every copy or what it keeps over one.
        ASSERT_TRUE(C.Writer == Selected ? Export_Selected_Messages(Source, File, true, &Error, &Counts)
                                         : Save_Obsolete(Source, File, false, true, &Error, &Counts));
        QStringList Again = Merged(File);
        Again.sort();
        EXPECT_EQ(Again.join(u'\n').toStdString(), Got.join(u'\n').toStdString());
        EXPECT_EQ(Counts.Added, 0);
        EXPECT_EQ(Counts.Replaced, 0);
    }
}

TEST(SideWriters, TheOpenCatalogsOwnFileIsRefused)
{
    TPoList Source;
    Load_Source(Source);
    Source.Entry(1).Selected = true;
    const QByteArray Before = TestSupport::Read_Bytes(Source.FileName);
    QString Error;
    EXPECT_FALSE(Save_Obsolete(Source, Source.FileName, true, true, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_FALSE(Export_Selected_Messages(Source, Source.FileName, false, &Error));
    EXPECT_EQ(TestSupport::Read_Bytes(Source.FileName), Before);
}

// A target cut short (its last string without a closing quote, a continuation line cut, a msgid
// cut) is refused with its line and stays byte for byte, by both merges: written back, the cut
// translation would become a comment or a cut text a sure one.
TEST(SideWriters, ACutTargetIsRefusedWithItsLineAndKeptByteForByte)
{
    TPoList Source;
    Load_Source(Source);
    for (qint64 i = 1; i < Source.Count(); ++i)
        Source.Entry(i).Selected = true;
    const QByteArray Whole = TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("side_writers/target.po")));
    const qint64 End_Line = Whole.count('\n') + 1;
    const struct {
        const char *Shape;
        QByteArray Tail;
        qint64 Line;
    } Shapes[] = {
        {"last string cut", "\nmsgid \"Close\"\nmsgstr \"Ferm", End_Line + 2},
        {"continuation line cut", "\nmsgid \"Close\"\nmsgstr \"\"\n\"Fermer la fen", End_Line + 3},
        {"msgid cut", "\nmsgid \"Save all files and q", End_Line + 1},
    };
    const struct {
        const char *Command;
        std::function<bool(const QString &File, QString *Error)> Merge;
    } Commands[] = {
        {"Save Selected, added to the file",
         [&](const QString &File, QString *Error) { return Export_Selected_Messages(Source, File, true, Error); }},
        {"Save Obsolete, merged",
         [&](const QString &File, QString *Error) { return Save_Obsolete(Source, File, true, true, Error); }}};
    for (const auto &C : Commands)
        for (const auto &S : Shapes) {
            SCOPED_TRACE(std::string(C.Command) + ", " + S.Shape);
            const QByteArray Cut = Whole + S.Tail;
            const QString File = PoTest::Temp_File(QStringLiteral("cut.po"), Cut);
            QString Error;
            EXPECT_FALSE(C.Merge(File, &Error));
            EXPECT_EQ(TestSupport::Read_Bytes(File), Cut);
            EXPECT_TRUE(Error.contains(QStringLiteral("Line %1 ").arg(S.Line))) << Error.toStdString();
            EXPECT_TRUE(Error.contains(File)) << Error.toStdString();
        }
}

// A target that ends soundly (comments after its last message, blank lines, no final line break,
// CRLF) takes the copies and keeps its messages, its last comments at its end and its line ends,
// also when its last message is replaced; the catalog's own closing comments stay out. One cut
// after a keyword line or between forms is refused with that line and stays byte for byte.
TEST(SideWriters, EveryEndOfATargetIsKeptOrRefusedWithItsLine)
{
    TPoList Source;
    Source.FileName = PoTest::Temp_File(
        QStringLiteral("source.po"),
        TestSupport::Read_Bytes(TestSupport::Data_Path(QStringLiteral("side_writers/source.po"))) +
            "\n# the catalog's own closing note\n");
    PoTest::Load(Source, Source.FileName);
    for (qint64 i = 1; i < Source.Count(); ++i)
        Source.Entry(i).Selected = true;
    const struct {
        const char *Command;
        std::function<bool(const QString &File, QString *Error)> Merge;
    } Commands[] = {
        {"Save Selected, added to the file, replacing on yes",
         [&](const QString &File, QString *Error) {
             return Export_Selected_Messages(Source, File, true, Error, nullptr, [](qint64) { return true; });
         }},
        {"Save Obsolete as live, merged",
         [&](const QString &File, QString *Error) { return Save_Obsolete(Source, File, false, true, Error); }}};
    for (const auto &C : Commands) {
        for (const Catalog_Ends::TEnd &E : Catalog_Ends::Sound()) {
            SCOPED_TRACE(std::string(C.Command) + ", " + E.Name);
            const QString File = PoTest::Temp_File(QStringLiteral("ends.po"), E.Text);
            QString Error;
            ASSERT_TRUE(C.Merge(File, &Error)) << Error.toStdString();
            const QByteArray Written = TestSupport::Read_Bytes(File);
            EXPECT_TRUE(Written.contains("msgid \"Open\"")) << Written.constData();
            EXPECT_TRUE(Written.contains("msgid \"Old two\"") || Written.contains("msgid \"Close\"")) << Written.constData();
            EXPECT_TRUE(Written.trimmed().endsWith(E.Kept)) << Written.constData();
            EXPECT_FALSE(Written.contains("closing note")) << Written.constData();
            EXPECT_EQ(Written.contains("\r\n"), E.Crlf());
            EXPECT_EQ(QByteArray(Written).replace("\r\n", "").contains('\n'), !E.Crlf());
            EXPECT_EQ(Written.endsWith('\n'), E.Final_Break());
            TPoList Again;
            PoTest::Load(Again, File);
            EXPECT_EQ(Again.Damaged_Line(), 0);
            if (E.Msgfmt)
                TestSupport::Expect_Msgfmt_Accepts(File);
        }
        for (const Catalog_Ends::TEnd &E : Catalog_Ends::Cut()) {
            SCOPED_TRACE(std::string(C.Command) + ", " + E.Name);
            const QString File = PoTest::Temp_File(QStringLiteral("cut.po"), E.Text);
            QString Error;
            EXPECT_FALSE(C.Merge(File, &Error));
            EXPECT_EQ(TestSupport::Read_Bytes(File), E.Text);
            EXPECT_TRUE(Error.startsWith(QStringLiteral("Line %1 ").arg(E.Line))) << Error.toStdString();
        }
    }
}

// A name that leads to no regular file (a folder, a pipe, a loop of symbolic links) is refused with
// its reason, merged into or replaced: never read as an empty catalog and replaced by a file.
TEST(SideWriters, ANameThatIsNoFileIsRefusedWithItsReason)
{
    TPoList Source;
    Load_Source(Source);
    for (qint64 i = 1; i < Source.Count(); ++i)
        Source.Entry(i).Selected = true;
    const QString Folder = PoTest::Temp_Folder();
    const QString Pipe = Folder + QStringLiteral("pipe.po"), Loop = Folder + QStringLiteral("loop.po"),
                  Sub = Folder + QStringLiteral("folder.po");
    ASSERT_EQ(::mkfifo(QFile::encodeName(Pipe).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(Folder + QStringLiteral("loop2.po"), Loop));
    ASSERT_TRUE(QFile::link(Loop, Folder + QStringLiteral("loop2.po")));
    ASSERT_TRUE(QDir().mkpath(Sub));
    const struct {
        QString Name;
        QString Reason;
    } Names[] = {
        {Pipe, QStringLiteral("It is a pipe, a socket or a device, not a file.")},
        {Loop, QString::fromLocal8Bit(std::generic_category().message(ELOOP))},
        {Sub, QString::fromLocal8Bit(std::generic_category().message(EISDIR))},
    };
    for (const auto &N : Names)
        for (const bool Merge : {true, false}) {
            SCOPED_TRACE(N.Name.toStdString() + (Merge ? ", merged" : ", replaced"));
            QString Error;
            EXPECT_FALSE(Export_Selected_Messages(Source, N.Name, Merge, &Error));
            EXPECT_TRUE(Error.endsWith(u'\n' + N.Reason)) << Error.toStdString();
            EXPECT_FALSE(Save_Obsolete(Source, N.Name, true, Merge, &Error));
            EXPECT_TRUE(Error.contains(N.Name)) << Error.toStdString();
        }
    struct stat Info;
    EXPECT_TRUE(::stat(QFile::encodeName(Pipe).constData(), &Info) == 0 && S_ISFIFO(Info.st_mode));
    EXPECT_TRUE(QFileInfo(Loop).isSymLink());
    EXPECT_TRUE(QFileInfo(Sub).isDir());
}

// Plural messages added to a file that names no plural rule take the rule of the file's own language
// from the program's list, never the catalog's of another language; a language the list has no rule
// for, or does not know at all, gets none, and the merge says so. A file that does not say its
// language takes the catalog's.
TEST(SideWriters, AFileWithoutAPluralRuleTakesItsOwnLanguagesRule)
{
    const QByteArray Polish_Rule = "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);";
    const QString List = PoTest::Temp_File(
        QStringLiteral("iso_langs.sml"),
        "languages\n  Afar\n    Code 2 = aar\n    Code 1 = aa\n    Plural\n"
        "  German\n    Code 2 = deu\n    Code 1 = de\n    Plural = nplurals=2; plural=(n != 1)\n"
        "  Polish\n    Code 2 = pol\n    Code 1 = pl\n    Plural = " + Polish_Rule.chopped(1) + "\n");
    ASSERT_TRUE(Lang_List.Load_From_File(List));
    TPoList Source;
    Source.FileName = PoTest::Temp_File(
        QStringLiteral("de.po"), "msgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                                 "\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n\nmsgid \"%d file\"\n"
                                 "msgid_plural \"%d files\"\nmsgstr[0] \"%d Datei\"\nmsgstr[1] \"%d Dateien\"\n");
    PoTest::Load(Source, Source.FileName);
    Source.Entry(1).Selected = true;
    const struct {
        const char *Language;
        QByteArray Rule;  // the file's Plural-Forms afterwards
        qsizetype Forms;
    } Cases[] = {
        {"pl", Polish_Rule, 3},
        {"aa", "", 2},
        {"tlh", "", 2},
        {"", "nplurals=2; plural=(n != 1);", 2},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Language);
        const QString File = PoTest::Temp_File(
            QStringLiteral("target.po"), "msgid \"\"\nmsgstr \"\"\n\"Language: " + QByteArray(C.Language) +
                                             "\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                                             "msgid \"Save\"\nmsgstr \"Zapisz\"\n");
        QString Error;
        TMerge_Counts Counts;
        ASSERT_TRUE(Export_Selected_Messages(Source, File, true, &Error, &Counts)) << Error.toStdString();
        EXPECT_EQ(Header_Value(File, Hdr_Plural_Forms).toStdString(), C.Rule.toStdString());
        EXPECT_EQ(Counts.No_Plural_Rule, C.Rule.isEmpty());
        TPoList Written;
        PoTest::Load(Written, File);
        ASSERT_EQ(Written.Count(), 3);
        EXPECT_EQ(Written.Entry(2).Msgstr_Forms.size(), C.Forms);
        if (!C.Rule.isEmpty())
            TestSupport::Expect_Msgfmt_Accepts(File);
    }
    Lang_List = TLangList();
}

TEST(SideWriters, AFailedWriteLeavesTheOldFile)
{
    TPoList Source;
    Load_Source(Source);
    const QString Folder = PoTest::Temp_Folder() + QStringLiteral("locked/");
    const QString File = Folder + QStringLiteral("old.po");
    ASSERT_TRUE(TestSupport::Write_Bytes(File, "old content"));
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::ExeOwner);
    QString Error;
    EXPECT_FALSE(Save_Obsolete(Source, File, true, false, &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_EQ(TestSupport::Read_Bytes(File), QByteArray("old content"));
    QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A file whose header still holds a template's placeholders ("nplurals=INTEGER") names no plural
// forms: the merged plural messages bring the catalog's, so the file does not get a rule of another
// language nor a count its messages do not have, and msgfmt -c accepts it.
TEST(SideWriters, AFileWithATemplatesPluralFormsTakesTheCatalogs)
{
    const QString Rule = QStringLiteral(
        "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
    TPoList Source;
    Source.FileName = PoTest::Temp_File(
        QStringLiteral("pl.po"),
        "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Plural-Forms: " + Rule.toUtf8() +
            "\\n\"\n\nmsgid \"%d file\"\nmsgid_plural \"%d files\"\nmsgstr[0] \"%d plik\"\nmsgstr[1] \"%d pliki\"\n"
            "msgstr[2] \"%d plików\"\n");
    PoTest::Load(Source, Source.FileName);
    Source.Entry(1).Selected = true;
    const QString File = PoTest::Temp_File(
        QStringLiteral("copied.po"), "msgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=CHARSET\\n\"\n"
                                     "\"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\\n\"\n\n"
                                     "msgid \"Save\"\nmsgstr \"Zapisz\"\n");
    QString Error;
    ASSERT_TRUE(Export_Selected_Messages(Source, File, true, &Error)) << Error.toStdString();
    EXPECT_EQ(Header_Value(File, Hdr_Plural_Forms).toStdString(), Rule.toStdString());
    EXPECT_EQ(Messages(File), (QStringList{"Save=Zapisz", "%d file=%d plik"}));
    TestSupport::Expect_Msgfmt_Accepts(File);
}

// A file the program makes anew ends with a line break, as every file of the gettext tools does (a
// line without one is an incomplete line to the tools that read text): one that is read keeps the
// end it had.
TEST(SideWriters, ANewFileEndsWithALineBreak)
{
    TPoList Source;
    Load_Source(Source);
    for (qint64 i = 1; i < Source.Count(); ++i)
        Source.Entry(i).Selected = true;
    const QString Obsolete = PoTest::Temp_Folder() + QStringLiteral("new_obsolete.po");
    const QString Selected = PoTest::Temp_Folder() + QStringLiteral("new_selected.po");
    QFile::remove(Obsolete);
    QFile::remove(Selected);
    ASSERT_TRUE(Save_Obsolete(Source, Obsolete, true, false));
    ASSERT_TRUE(Export_Selected_Messages(Source, Selected, false));
    TPoList Made;
    Made.Set_FileName(PoTest::Temp_Folder() + QStringLiteral("made.po"));
    Made.Add_Entry(Source.Entry(0));
    Made.Add_Entry(Source.Entry(1));
    ASSERT_TRUE(Made.Save(nullptr, true));
    for (const QString &File : {Obsolete, Selected, Made.FileName}) {
        SCOPED_TRACE(File.toStdString());
        const QByteArray Bytes = TestSupport::Read_Bytes(File);
        EXPECT_TRUE(Bytes.endsWith("\"\n") && !Bytes.endsWith("\n\n")) << Bytes.right(40).toStdString();
    }
}
