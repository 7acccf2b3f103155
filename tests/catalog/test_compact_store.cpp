// The compact store of a loaded catalog: large catalogs keep their entry records in blocks. It may
// not change what the catalog holds, and whatever a caller keeps of a catalog must stay valid after
// the catalog is gone.
#include "catalog/po_dump_support.h"

#include "catalog/po_entry_store.h"
#include "catalog/po_list.h"
#include "catalog/text_decoding.h"
#include "common/heap_counter.h"
#include "common/test_support.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A catalog of Entries messages of every kind the reader keeps: comments, flags, contexts,
// plurals, continuation lines, previous strings, other comments, unparsed lines and obsolete
// entries among live ones.
QByteArray Varied_Catalog(int Entries, const char *Break = "\n")
{
    QByteArray po =
        "# Header comment\nmsgid \"\"\nmsgstr \"\"\n\"Language: de\\n\"\n"
        "\"Content-Type: text/plain; charset=UTF-8\\n\"\n\"Plural-Forms: nplurals=2; plural=(n != 1);\\n\"\n";
    for (int i = 1; i <= Entries; ++i) {
        const QByteArray n = QByteArray::number(i);
        po += '\n';
        if (i % 3 == 0)
            po += "# translator " + n + "\n#\n";
        if (i % 4 == 0)
            po += "#. extracted " + n + "\n";
        po += "#: src/file" + QByteArray::number(i % 13) + ".c:" + n + "\n";
        if (i % 5 == 0)
            po += "#, fuzzy, c-format\n#| msgid \"old " + n + "\"\n";
        if (i % 11 == 0)
            po += "#% other " + n + "\n";
        if (i % 17 == 0)
            po += "stray line " + n + "\n";
        const QByteArray prefix = i % 29 == 0 ? "#~ " : "";
        if (i % 7 == 0)
            po += prefix + "msgctxt \"ctx\"\n";
        if (i % 6 == 0) {
            po += prefix + "msgid \"%d f\xC3\xA4hrt " + n + "\"\n" + prefix + "msgid_plural \"%d fahren\"\n";
            po += prefix + "msgstr[0] \"%d \xE2\x80\x9C" "ein\xE2\x80\x9D\"\n" + prefix + "msgstr[1] \"%d viele\"\n";
        } else if (i % 2 == 0) {
            po += prefix + "msgid \"\"\n" + prefix + "\"first line " + n + "\\n\"\n" + prefix +
                  "\"second \\\"quoted\\\"\"\n";
            po += prefix + "msgstr \"\"\n" + prefix + "\"erste " + n + "\\n\"\n" + prefix + "\"zweite\"\n";
        } else {
            po += prefix + "msgid \"message " + n + "\"\n" + prefix + "msgstr \"" + (i % 9 ? "Nachricht " + n : "") +
                  "\"\n";
        }
    }
    po.replace("\n", Break);
    return po;
}

// The catalog read through the plain path: lines in a list, every string and record its own.
void Parse_Plain(TPoList &Catalog, const QByteArray &Bytes)
{
    QStringList lines = Split_Text_Lines(QString::fromUtf8(Bytes));
    Catalog.Parse_Po_Lines(lines);
}

TEST(CompactStore, LargeCatalogReadsAsThePlainReaderReadsIt)
{
    // Large enough for entry blocks and for giving back file bytes already read; CR LF as well.
    for (const char *line_break : {"\n", "\r\n"}) {
        const QByteArray bytes = Varied_Catalog(30000, line_break);
        ASSERT_GE(bytes.size(), 2 * Entry_Block_Min_File_Size);
        ASSERT_GT(30000, TEntry_Store::Block_Capacity());  // more than one block
        const QString file = PoTest::Temp_File(QStringLiteral("large.po"), bytes);

        TPoList stored;
        PoTest::Load(stored, file);
        TPoList plain;
        plain.FileName = file;
        Parse_Plain(plain, bytes);
        plain.LineBreak = stored.LineBreak;
        plain.Final_Line_Break = stored.Final_Line_Break;
        ASSERT_EQ(stored.Count(), plain.Count());
        EXPECT_EQ(PoTest::Dump(stored), PoTest::Dump(plain));
        // Text of two and three bytes a character comes through whole.
        EXPECT_EQ(stored.Entry(6).Msgid.Value.toStdString(), "\"%d f\u00e4hrt 6\"");
        ASSERT_EQ(stored.Entry(6).Msgstr_Forms.size(), 2);
        EXPECT_EQ(stored.Entry(6).Msgstr_Forms[0].Value.toStdString(), "\"%d \u201cein\u201d\"");

        // Saved alike too, byte for byte.
        const QString folder = PoTest::Temp_Folder();
        ASSERT_TRUE(stored.Save_Copy_As(folder + QStringLiteral("stored.po")));
        ASSERT_TRUE(plain.Save_Copy_As(folder + QStringLiteral("plain.po")));
        EXPECT_EQ(TestSupport::Read_Bytes(folder + QStringLiteral("stored.po")),
                  TestSupport::Read_Bytes(folder + QStringLiteral("plain.po")));
    }
}

TEST(CompactStore, WhatACallerKeepsOutlivesTheCatalog)
{
    const QByteArray bytes = Varied_Catalog(15000);
    ASSERT_GE(bytes.size(), Entry_Block_Min_File_Size);  // records in blocks
    const QString file = PoTest::Temp_File(QStringLiteral("kept.po"), bytes);
    auto catalog = std::make_unique<TPoList>();
    PoTest::Load(*catalog, file);
    ASSERT_GT(catalog->Count(), 100);

    // A string copied out, an entry taken over by another catalog, a copy of an entry.
    const QString msgid = catalog->Entry(1).Msgid.Value;
    const QString reference = catalog->Entry(1).References.value(0);
    TPoList other;
    other.Entries.push_back(std::move(catalog->Entries[5]));
    const TPoEntry copy = *catalog->Entries[7];
    auto heap_copy = std::make_unique<TPoEntry>(*catalog->Entries[8]);
    EXPECT_FALSE(heap_copy->Slot.In_Block);
    catalog.reset();

    EXPECT_EQ(msgid, QStringLiteral("\"message 1\""));
    EXPECT_EQ(reference, QStringLiteral("src/file1.c:1"));
    EXPECT_EQ(other.Entry(0).References.value(0), QStringLiteral("src/file5.c:5"));
    EXPECT_EQ(copy.References.value(0), QStringLiteral("src/file7.c:7"));
    heap_copy.reset();
    other.Clear();
}

TEST(CompactStore, RecordsBeyondOneBlockAreEachFreedOnce)
{
    // Records deleted in any order, some after the store itself: every block is given back
    // exactly once (the address sanitizer and valgrind see a double or a missed release).
    std::vector<std::unique_ptr<TPoEntry>> records;
    {
        TEntry_Store store;
        for (qsizetype i = 0; i < TEntry_Store::Block_Capacity() * 2 + 10; ++i) {
            TPoEntry e;
            e.Index = i;
            e.Msgid.Value = QString::number(i);
            records.push_back(store.Make(std::move(e)));
        }
        for (size_t i = 0; i < records.size(); i += 2)
            records[i].reset();
    }
    for (size_t i = 1; i < records.size(); i += 2) {
        ASSERT_TRUE(records[i]->Slot.In_Block);
        EXPECT_EQ(records[i]->Msgid.Value, QString::number(qsizetype(i)));
    }
    records.clear();
}

// Editing one string of a loaded catalog costs about that string, wherever it stands in the file.
TEST(CompactStore, GrowingALoadedStringCostsAboutItsSize)
{
    const QString file = PoTest::Temp_File(QStringLiteral("late.po"), Varied_Catalog(30000));
    TPoList catalog;
    PoTest::Load(catalog, file);
    ASSERT_GT(catalog.Count(), 29000);
    const QString &late = catalog.Entry(catalog.Count() - 2).Msgid.Value;
    const TestHeap::TScope heap;
    QString grown = late;
    grown += u'x';
    EXPECT_EQ(grown.size(), late.size() + 1);
    EXPECT_LT(heap.Peak_Bytes(), 4096) << "a late string grew by the text before it";
}

}  // namespace

namespace {

// What reading a tiny catalog may cost at its peak: the reader's buffers follow the file's size.
TEST(CompactStore, ASmallCatalogTakesSmallBuffers)
{
    const QByteArray bytes = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                             "msgid \"One\"\nmsgstr \"Eins\"\n";
    const QString file = PoTest::Temp_File(QStringLiteral("small.po"), bytes);
    for (const QString &name : {file, PoTest::Temp_File(QStringLiteral("empty.po"), QByteArray())}) {
        SCOPED_TRACE(name.toStdString());
        TPoList catalog;
        catalog.FileName = name;
        const TestHeap::TScope heap;
        ASSERT_TRUE(catalog.Load());
        EXPECT_LT(heap.Peak_Bytes(), 48 * 1024);
    }
}

// What a file of many short lines may cost: each line is a small record or less, and a list of
// many never copies itself as it grows. At most 20 times the file's size above a fixed 256 KB, as
// for any reader of outside input; a line the reader cannot place is kept, and saved as a comment
// that names its line number, so each such line may cost 64 bytes more.
TEST(CompactStore, ManyShortLinesCostLittleMoreThanTheirText)
{
    const int lines = 32768;
    const QByteArray header = "msgid \"\"\nmsgstr \"\"\n\n";
    const struct {
        const char *Name;
        QByteArray Bytes;
        int Unplaced = 0;
    } cases[] = {
        {"words that are no PO", QByteArray("y\n").repeated(lines)},
        {"blank comments", QByteArray("#\n").repeated(lines) + "msgid \"a\"\nmsgstr \"b\"\n"},
        {"references", QByteArray("#:\n").repeated(lines * 2 / 3) + "msgid \"a\"\nmsgstr \"b\"\n"},
        {"previous strings", QByteArray("#|\n").repeated(lines * 2 / 3) + "msgid \"a\"\nmsgstr \"b\"\n"},
        {"comments and words", QByteArray("#\ny\n").repeated(lines / 2) + "msgid \"a\"\nmsgstr \"b\"\n"},
        // A list that fills up grows for all it will hold: words, a context and lines that are
        // no keyword stand among its lines.
        {"previous strings around words and a context",
         QByteArray("#|\n").repeated(lines / 3) + "y\n|\nmsgctxt \"c\"\n" + QByteArray("#|\n").repeated(lines / 3) +
             "msgid \"a\"\nmsgstr \"b\"\n"},
        {"comments after the last message", header + QByteArray("#\n").repeated(lines)},
        {"empty lines", header + QByteArray("\r\n").repeated(lines)},
        {"empty strings", "msgid \"a\"\nmsgstr \"\"\n" + QByteArray("\"\"\n").repeated(lines * 2 / 3)},
        // Letters after a string are kept as lines of their entry; a lone quote is a string, escaped.
        {"letters after a translation", "msgid \"a\"\nmsgstr \"b\"\n" + QByteArray("y\n").repeated(lines)},
        {"lone quotes after a msgid", "msgid \"a\"\n" + QByteArray("\"\n").repeated(lines) + "msgstr \"b\"\n"},
        {"letters after a context, an empty msgid, a plural and a form",
         "msgctxt \"c\"\n" + QByteArray("x\n").repeated(lines / 4) + "msgid \"\"\n" +
             QByteArray("x\n").repeated(lines / 4) + "msgid_plural \"p\"\n" + QByteArray("x\n").repeated(lines / 4) +
             "msgstr[0] \"f\"\n" + QByteArray("x\n").repeated(lines / 4)},
        {"letters after a previous string",
         "#| a\n" + QByteArray("y\n").repeated(lines) + "msgid \"a\"\nmsgstr \"b\"\n"},
        {"words and comments after a header", header.chopped(1) + QByteArray("y\n#\n").repeated(lines / 2), lines / 2},
        {"words and comments after a translation",
         "msgid \"a\"\nmsgstr \"b\"\n" + QByteArray("y\n#\n").repeated(lines / 2), lines / 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString file = PoTest::Temp_File(QStringLiteral("lines.po"), c.Bytes);
        TPoList catalog;
        catalog.FileName = file;
        const TestHeap::TScope heap;
        ASSERT_TRUE(catalog.Load());
        EXPECT_LT(heap.Peak_Bytes(), 20 * c.Bytes.size() + 256 * 1024 + 64 * c.Unplaced);
    }
}

}  // namespace
