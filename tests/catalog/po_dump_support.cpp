// Test helpers for the PO reader and writer: catalog dump, temporary files, the GNU tools.
#include "catalog/po_dump_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <memory>

namespace PoTest {
namespace {

void Add_List(QStringList &Out, const char *Tag, const QStringList &List)
{
    for (const QString &item : List)
        Out.append(QStringLiteral("  %1 %2").arg(QLatin1String(Tag), item));
}

void Add_Message(QStringList &Out, const QString &Tag, const TPoMessage &Msg)
{
    if (Msg.Value.isEmpty() && Msg.Lines.isEmpty())
        return;
    QString line = QStringLiteral("  ") + Tag + QStringLiteral(": ") +
                   (Msg.Value.isEmpty() ? QStringLiteral("<none>") : Msg.Value);
    for (const QString &l : Msg.Lines)
        line += QStringLiteral(" | ") + l;
    Out.append(line);
}

QTemporaryDir &Root()
{
    static QTemporaryDir dir;
    return dir;
}

}  // namespace

// Each non-empty field becomes one line, and the joined lines end in a newline, so two dumps can
// be compared as plain strings. An empty catalog still gives the header, extra, max forms and line
// break lines.
QString Dump(const TPoList &Catalog, bool WithSourceLines)
{
    QStringList out;
    // The header items are read by position up to Hdr_Item_Count. An item is left out when its
    // value is empty or when it is the revision date.
    for (int i = 0; i < Hdr_Item_Count; ++i) {
        const THeaderItem &item = Catalog.Header.Items[size_t(i)];
        // The revision date changes with every save.
        if (!item.Value.isEmpty() && i != Hdr_Po_Revision_Date)
            out.append(QStringLiteral("header %1 = %2").arg(item.Name, item.Value) +
                       (WithSourceLines ? QStringLiteral(" (%1)").arg(item.State) : QString()));
    }
    // Extra header items are listed in stored order, except X-Generator.
    for (const THeaderItem &item : Catalog.Header.Extra)
        if (item.Name != QLatin1String("X-Generator"))
            out.append(QStringLiteral("extra %1 = %2").arg(item.Name, item.Value));
    out.append(QStringLiteral("max forms %1").arg(Catalog.Max_Form_Index));
    // The replacements work on a copy, so the catalog's own LineBreak is not changed. For example,
    // "\r\n" is written as "CRLF".
    QString line_break = Catalog.LineBreak;
    out.append(QStringLiteral("line break ") +
               line_break.replace(u'\r', QLatin1String("CR")).replace(u'\n', QLatin1String("LF")));
    for (qint64 i = 0; i < Catalog.Count(); ++i) {
        const TPoEntry &e = Catalog.Entry(i);
        QStringList marks;
        if (e.Obsolete)
            marks << QStringLiteral("obsolete");
        if (e.Fuzzy)
            marks << QStringLiteral("fuzzy");
        if (e.Plural)
            marks << QStringLiteral("plural");
        if (e.Translated)
            marks << QStringLiteral("translated");
        // Entry 0 is the header entry. Without source lines its marks are dropped, and after its
        // comments the loop skips to the next entry.
        if (i == 0 && !WithSourceLines)
            marks.clear();
        QString head = QStringLiteral("[%1]").arg(e.Index);
        if (WithSourceLines)
            head += QStringLiteral(" line %1").arg(e.Source_Line);
        if (!marks.isEmpty())
            head += u' ' + marks.join(u' ');
        out.append(head);
        Add_List(out, "#", e.Comments);
        // The header entry's strings are rebuilt by every save; its parsed record is dumped above.
        if (i == 0 && !WithSourceLines)
            continue;
        Add_List(out, "#.", e.Extracted);
        Add_List(out, "#:", e.References);
        Add_List(out, "#,", e.Flags);
        Add_List(out, "#|", e.Extras->Previous);
        for (const TOtherFlag &o : e.Extras->Other_Flags)
            out.append(QStringLiteral("  other %1 %2").arg(o.Key, o.Text));
        if (!e.Extras->Domain.isEmpty())
            out.append(QStringLiteral("  domain ") + e.Extras->Domain);
        Add_Message(out, QStringLiteral("ctxt"), e.Msgctxt);
        Add_Message(out, QStringLiteral("id"), e.Msgid);
        Add_Message(out, QStringLiteral("plural"), e.Msgid_Plural);
        Add_Message(out, QStringLiteral("str"), e.Msgstr);
        for (qsizetype n = 0; n < e.Msgstr_Forms.size(); ++n)
            Add_Message(out, QStringLiteral("str[%1]").arg(n), e.Msgstr_Forms[n]);
        // A kept block with Prefix set is shown only by its text length. Any other block is listed
        // line by line under the "unparsed" tag.
        for (const TKept_Lines &kept : e.Extras->Unparsed_Lines) {
            if (kept.Prefix)
                out.append(QStringLiteral("  marks %1").arg(kept.Text.size()));
            else
                Add_List(out, "unparsed", kept.Lines());
        }
    }
    return out.join(u'\n') + u'\n';
}

QString Temp_Folder()
{
    // Each call makes a new subfolder named by a random UUID in Id128 form under the shared root,
    // so tests never share files. The mkpath result is not checked.
    const QString folder = Root().path() + u'/' + QUuid::createUuid().toString(QUuid::Id128) + u'/';
    QDir().mkpath(folder);
    return folder;
}

void Load(TPoList &Catalog, const QString &FileName)
{
    Catalog.FileName = FileName;
    QString error;
    // The fatal assertion returns only from Load, so the calling test goes on running after a
    // failed load.
    ASSERT_TRUE(Catalog.Load(&error)) << error.toStdString();
}

QString Temp_File(const QString &Name, const QByteArray &Bytes)
{
    const QString path = Temp_Folder() + Name;
    QFile file(path);
    // If the file cannot be opened, the path is still returned, but nothing is written to it.
    if (file.open(QIODevice::WriteOnly))
        file.write(Bytes);
    return path;
}

TTool_Result Run_Tool(const QString &Program, const QStringList &Arguments)
{
    TTool_Result result;
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL=C.UTF-8 keeps the tools' messages untranslated and in UTF-8, which fromUtf8 below
    // expects.
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(Program, Arguments);
    // If the program does not start within 30 s, Started is false, Exit_Code stays -1 and Output
    // stays empty.
    result.Started = process.waitForStarted(30000);
    if (!result.Started)
        return result;
    // The wait result is not checked, so a tool still running after 60 s is read as it stands.
    process.waitForFinished(60000);
    // A crashed tool reports -1. A normal exit reports its code, for example 1 for a failing
    // msgfmt run.
    result.Exit_Code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.Output = QString::fromUtf8(process.readAll());
    return result;
}

}  // namespace PoTest
