// The manager's helpers: which memory names are taken, delimited files that a CSV reader reads
// back to the same fields, and the source text shown by the removal question.
#include "memory/tm_files.h"

#include "common/test_support.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Each case's name is streamed into a failure so the failing row shows. Blank and space-only
// names, any slash or backslash, the bare parent name and an embedded NUL character must be
// refused. Spaces and dots inside a name are accepted.
TEST(Valid_TM_Name, refuses_names_that_leave_the_memory_folder_or_are_blank)
{
    const struct {
        QString Name;
        bool Valid;
    } Cases[] = {
        {"demo", true},      {"fr memory", true},
        {"my.memory", true}, {"", false},
        {"   ", false},      {"../demo", false},
        {"a/b", false},      {"a\\b", false},
        {"..", false},       {QString("de") + QChar(0) + "mo", false},
    };
    for (const auto &Case : Cases)
        EXPECT_EQ(Valid_TM_Name(Case.Name), Case.Valid) << Case.Name.toStdString();
}

// The rows hold commas, quote marks, CR LF and a tab inside fields, plus an empty field. Only
// correct quoting lets a standard CSV reader return every field unchanged, and both delimiters
// write the same rows.
TEST(Write_Delimited_Rows, csv_and_tab_files_read_back_to_the_same_fields)
{
    QTemporaryDir Dir;
    const QList<QStringList> Rows = {
        {"Id", "Source", "Target"},
        {"1", "Open, close", "Ouvrir, fermer"},
        {"2", "Say \"hi\"", "Dire « salut »"},
        {"3", "Two\r\nlines", "Deux\r\nlignes"},
        {"4", "Tab\there", "Tab\tici"},
        {"5", "", "vide"},
    };
    for (const QChar Delimiter : {QChar(u','), QChar(u'\t')}) {
        const QString Name = Dir.filePath(Delimiter == u',' ? "out.csv" : "out.txt");
        ASSERT_TRUE(Write_Delimited_Rows(Name, Rows, Delimiter));
        QProcess Python;
        // The script opens the file with newline='' so CR LF inside a quoted field reaches the csv
        // reader intact. It uses utf-8-sig so a leading byte-order mark, if one is written, is not
        // read as part of the first field.
        Python.start(QStringLiteral("python3"), {"-c",
                                                 "import csv,json,sys\n"
                                                 "with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:\n"
                                                 "    print(json.dumps(list(csv.reader(f, delimiter=sys.argv[2]))))",
                                                 Name, QString(Delimiter)});
        ASSERT_TRUE(Python.waitForFinished(60000));
        QStringList Read_Back;
        const QByteArray Output = Python.readAllStandardOutput();
        // Expected is the JSON text that json.dumps prints for the rows. Each field is quoted with
        // backslash, quote, CR, LF and tab escaped, and rows are joined by its default ", "
        // separator.
        QString Expected = "[";
        for (const QStringList &Row : Rows) {
            QStringList Quoted;
            for (QString F : Row)
                Quoted << '"' +
                              F.replace("\\", "\\\\")
                                  .replace("\"", "\\\"")
                                  .replace("\r", "\\r")
                                  .replace("\n", "\\n")
                                  .replace("\t", "\\t") +
                              '"';
            // After the opening bracket Expected has size 1, so the first row adds "[" and every
            // later row adds ", [".
            Expected += (Expected.size() > 1 ? ", [" : "[") + Quoted.join(", ") + "]";
        }
        Expected += "]";
        // json.dumps writes non-ASCII as \u escapes.
        EXPECT_EQ(QString::fromUtf8(Output).trimmed().replace("\\u00ab", "«").replace("\\u00bb", "»"), Expected)
            << QString(Delimiter).toStdString();
    }
}

TEST(Write_Delimited_Rows, a_failed_write_keeps_the_file_and_says_why)
{
    QTemporaryDir Dir;
    // The folder sub/none is never created, so the file cannot be opened. The error must name the
    // path and no file may be left behind.
    const QString Name = Dir.filePath("sub/none/out.csv");
    QString Error;
    EXPECT_FALSE(Write_Delimited_Rows(Name, {{"a", "b"}}, u',', &Error));
    EXPECT_TRUE(Error.contains(Name));
    EXPECT_FALSE(QFile::exists(Name));
}

TEST(Shown_Source, wraps_at_blanks_cuts_long_texts_and_quotes_them)
{
    EXPECT_EQ(Shown_Source("Short text"), "\"Short text\"");
    const QString Long = QString("word ").repeated(60);  // 300 characters
    const QString Shown = Shown_Source(Long);
    EXPECT_TRUE(Shown.startsWith('"') && Shown.endsWith(" ...\""));
    // One opening quote, 200 kept characters, " ..." and the closing quote: 206 characters in all.
    EXPECT_EQ(Shown.size(), 1 + 200 + 4 + 1);
    // The opening quote is dropped before splitting on CR LF. Every line but the last must stay
    // within 50 characters, so 200 characters need more than three lines.
    const QStringList Lines = Shown.mid(1).split("\r\n");
    EXPECT_GT(Lines.size(), 3);
    for (qsizetype i = 0; i + 1 < Lines.size(); ++i)
        EXPECT_LE(Lines[i].size(), 50) << i;
}
