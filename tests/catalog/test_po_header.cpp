// The PO header: parsing header lines into items, rebuilding entry 0, template and profile
// defaults, dates, and the plural count.
#include "catalog/po_header.h"

#include "build_info.h"
#include "catalog/message_text.h"
#include "catalog/po_list.h"
#include "foundation/options.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <map>

namespace {

// Builds a header entry as the reader would: msgid "" and a msgstr keyword string given by Value
// (empty quotes by default), and each unquoted line wrapped in quotes as a continuation line. In
// this C++ source, "\\n" leaves a literal backslash-n in the line, just as a PO file holds it.
TPoEntry Header_Entry(const QStringList &Lines, const QString &Value = QStringLiteral("\"\""))
{
    TPoEntry e;
    e.Msgid.Value = QStringLiteral("\"\"");
    e.Msgstr.Value = Value;
    for (const QString &line : Lines)
        e.Msgstr.Lines.append(u'"' + line + u'"');
    return e;
}

// Flattens the extended items to "Name=Value" so that order and content compare as one list. A
// line kept whole has its whole text as the name and an empty value, so it shows with a trailing
// "=", for example "Project-Id-Version: two=".
QStringList Extras(const TPoHeader &Header)
{
    QStringList out;
    for (const THeaderItem &item : Header.Extra)
        out.append(item.Name + u'=' + item.Value);
    return out;
}

// Only the indexes listed in Items are checked, so a case names just the fields its rule is about.
// Extra is compared whole, with order and count.
struct THeader_Case {
    const char *Guards;
    QStringList Lines;             // msgstr continuation lines, unquoted
    std::map<int, QString> Items;  // expected item values
    QStringList Extra;             // expected extended items, in order
};

TEST(Header, Parse_Cases)
{
    // For "a last line without its line end", "Project-Id-Version: late" has no \n. It is expected
    // as the extended item "Project-Id-Version=late", while the known Project-Id-Version item
    // stays empty.
    const THeader_Case cases[] = {
        {"a line split over two strings is joined first",
         {"Project-Id-Version: demo", " 2.0\\n", "Language: de\\n"},
         {{Hdr_Project_Id_Version, "demo 2.0"}, {Hdr_Language, "de"}},
         {}},
        {"keys are matched without case; Language-Team never lands in Language",
         {"language-team: Deutsch <de@li.org>\\n", "LANGUAGE: de\\n",
          "content-type: text/plain; charset=ISO-8859-1\\n"},
         {{Hdr_Language_Team, "Deutsch <de@li.org>"},
          {Hdr_Language, "de"},
          {Hdr_Content_Type, "text/plain; charset=ISO-8859-1"},
          {Hdr_Charset, "ISO-8859-1"}},
         {}},
        {"a longer key that starts with a known one is an extended item",
         {"Language-Code: pt_BR\\n", "Languages: many\\n"},
         {{Hdr_Language, ""}},
         {"Language-Code=pt_BR", "Languages=many"}},
        {"unknown keys keep their order; the same key twice keeps the first value and the later line whole",
         {"X-Poedit-Basepath: ..\\n", "X-Source-Language: en\\n", "X-Poedit-Basepath: src\\n"},
         {},
         {"X-Poedit-Basepath=..", "X-Source-Language=en", "X-Poedit-Basepath: src="}},
        {"a repeated known field keeps its first value, the later line is kept whole",
         {"Project-Id-Version: one\\n", "Project-Id-Version: two\\n"},
         {{Hdr_Project_Id_Version, "one"}},
         {"Project-Id-Version: two="}},
        {"a line without a colon is kept whole",
         {"<<<<<<< HEAD\\n", "Language: de\\n"},
         {{Hdr_Language, "de"}},
         {"<<<<<<< HEAD="}},
        {"the accelerator marker is read", {"X-Accelerator-Marker: _\\n"}, {{Hdr_Accelerator_Marker, "_"}}, {}},
        {"the plural count comes from Plural-Forms",
         {"Plural-Forms: nplurals=3; plural=n%10==1 ? 0 : 1;\\n"},
         {{Hdr_Plural_Forms, "nplurals=3; plural=n%10==1 ? 0 : 1;"}, {Hdr_NPlurals, "3"}},
         {}},
        {"a last line without its line end is kept, but never as a known field",
         {"Language: de\\n", "Project-Id-Version: late"},
         {{Hdr_Language, "de"}, {Hdr_Project_Id_Version, ""}},
         {"Project-Id-Version=late"}},
        {"escapes are resolved exactly, an escaped backslash before n included",
         {"X-Path: C:\\\\new\\\\tab\\n", "Last-Translator: Jo \\\"JJ\\\" <jo@x.org>\\n"},
         {{Hdr_Last_Translator, "Jo \"JJ\" <jo@x.org>"}},
         {"X-Path=C:\\new\\tab"}},
        {"several header lines in one string",
         {"Language: fr\\nMIME-Version: 1.0\\n"},
         {{Hdr_Language, "fr"}, {Hdr_Mime_Version, "1.0"}},
         {}},
    };
    for (const THeader_Case &c : cases) {
        SCOPED_TRACE(c.Guards);
        TPoHeader header;
        // Each case parses into a fresh header, because a parse leaves untouched the items its
        // entry does not name (see Item_States_And_Comments).
        Parse_Header(header, Header_Entry(c.Lines));
        for (const auto &[index, value] : c.Items)
            EXPECT_EQ(header.Items[index].Value, value) << index;
        EXPECT_EQ(Extras(header), c.Extra);
    }
}

TEST(Header, Item_States_And_Comments)
{
    // The three lines cover the three states asserted below: the template placeholder, an empty
    // value and a real value.
    TPoEntry e = Header_Entry({"Project-Id-Version: PACKAGE VERSION\\n", "Language: \\n", "MIME-Version: 2.0\\n"});
    TPoHeader header;
    Parse_Header(header, e);
    // "PACKAGE VERSION" is the template's placeholder, so it gets state 1 rather than the state 2
    // of a value a translator gave.
    EXPECT_EQ(header.Items[Hdr_Project_Id_Version].State, 1);  // the template's value, any case
    EXPECT_EQ(header.Items[Hdr_Language].State, 0);
    EXPECT_EQ(header.Items[Hdr_Mime_Version].State, 2);
    // No comments: none; with comments: those as the file has them, quotes at either end included.
    EXPECT_TRUE(header.Comments.isEmpty());
    // These comments hold embedded quotes, a bare pair of quotes, and text that looks like a
    // keyword line. All of them must come back unchanged and in order.
    const QStringList comments{QStringLiteral("Translation of \"Foo\""), QStringLiteral("\"\""),
                               QStringLiteral("Line: 3  msgstr \"x\"")};
    e.Comments = comments;
    e.Extracted = comments;
    // The header is parsed a second time into the same object. This also shows that the comments
    // of the second entry replace the empty ones of the first.
    Parse_Header(header, e);
    EXPECT_EQ(header.Comments, comments);
    EXPECT_EQ(header.Extracted, comments);
    // A parse keeps the items the entry does not mention.
    Parse_Header(header, Header_Entry({"Language: de\\n"}));
    EXPECT_EQ(header.Items[Hdr_Mime_Version].Value, QStringLiteral("2.0"));
}

// The file name matters to Build_Header: it decides between a PO and a template (see
// Extension_Rules). Catalog.Header is read directly after Load_Header, so adding entry 0 already
// fills it.
class Header_Build : public testing::Test {
protected:
    TPoList Catalog;

    void Load_Header(const QStringList &Lines, const QString &File = QStringLiteral("/tmp/x.po"),
                     const QString &Value = QStringLiteral("\"\""))
    {
        Catalog.FileName = File;
        Catalog.Add_Entry(Header_Entry(Lines, Value));
    }

    // Returns entry 0's continuation lines with their outer quotes removed. Escapes stay as
    // written, so a line reads "Language: de\\n" with a literal backslash-n.
    QStringList Written() const
    {
        QStringList out;
        for (const QString &line : Catalog.Entry(0).Msgstr.Lines)
            out.append(Unquote_Po_String(line));
        return out;
    }
};

// A header read keeps its lines in their order, its generator line naming this program, and of the
// fields it lacks those with a value follow in the fixed order (none is added empty). A new header
// gets every field in the fixed order, then the marker, the generator and the other fields.
TEST_F(Header_Build, Keeps_The_Order_Read_Else_Writes_Every_Field_In_Order)
{
    Load_Header({"X-First: 1\\n", "Language: de\\n", "X-Generator: Other 1.0\\n", "X-Accelerator-Marker: &\\n",
                 "X-Path: C:\\\\dir\\n", "Last-Translator: Jo \\\"JJ\\\"\\n"});
    // The X-Generator value is replaced by this program's name and version. Content-Type and
    // Content-Transfer-Encoding have default values, so they are added after the lines read; empty
    // fields are not added.
    Build_Header(Catalog);
    // All header text goes on continuation lines, and the keyword string stays "".
    EXPECT_EQ(Catalog.Entry(0).Msgstr.Value, QStringLiteral("\"\""));
    EXPECT_EQ(Written(), QStringList({"X-First: 1\\n", "Language: de\\n", "X-Generator: Tarnelo " TARNELO_VERSION "\\n",
                                      "X-Accelerator-Marker: &\\n", "X-Path: C:\\\\dir\\n",
                                      "Last-Translator: Jo \\\"JJ\\\"\\n",
                                      "Content-Type: text/plain; charset=UTF-8\\n", "Content-Transfer-Encoding: 8bit\\n"}));
    // Built again, the header read back from its own lines keeps them as they are.
    const QStringList written = Written();
    // The header is parsed back from its own written lines and built again. The output must not
    // change, so a build followed by a read is stable.
    Parse_Header(Catalog.Header, Catalog.Entry(0));
    Build_Header(Catalog);
    EXPECT_EQ(Written(), written);

    // Without Line_Order, the fixed order is used. Every known field is written even when empty,
    // then the accelerator marker and generator, then the other extended items in the order they
    // were read.
    Catalog.Header.Line_Order.clear();
    Build_Header(Catalog);
    EXPECT_EQ(Written(),
              QStringList({"Project-Id-Version: \\n", "Report-Msgid-Bugs-To: \\n", "POT-Creation-Date: \\n",
                           "PO-Revision-Date: \\n", "Last-Translator: Jo \\\"JJ\\\"\\n", "Language-Team: \\n",
                           "Language: de\\n", "MIME-Version: \\n", "Content-Type: text/plain; charset=UTF-8\\n",
                           "Content-Transfer-Encoding: 8bit\\n", "X-Accelerator-Marker: &\\n",
                           "X-Generator: Tarnelo " TARNELO_VERSION "\\n", "X-First: 1\\n", "X-Path: C:\\\\dir\\n"}));
    // Values with quotes and backslashes read back as they were.
    TPoHeader again;
    // Escaped quotes and the escaped backslash in X-Path must decode to the values held before the
    // build.
    Parse_Header(again, Catalog.Entry(0));
    EXPECT_EQ(again.Items[Hdr_Last_Translator].Value, QStringLiteral("Jo \"JJ\""));
    EXPECT_EQ(Extras(again).last(), QStringLiteral("X-Path=C:\\dir"));
    EXPECT_TRUE(Catalog.Entry(0).Comments.isEmpty()) << "a header without comments gets none";
}

TEST_F(Header_Build, A_Header_On_The_Keyword_Line_Is_Read_And_Not_Written_Twice)
{
    // The header text sits in the keyword string itself, with no continuation lines. Each field is
    // counted in the rebuilt text to show that it appears only once, not once in the old keyword
    // string and once in the new lines.
    Load_Header({}, QStringLiteral("/tmp/x.po"), QStringLiteral("\"Language: de\\nX-Own: 1\\n\""));
    EXPECT_EQ(Catalog.Header.Items[Hdr_Language].Value, QStringLiteral("de"));
    Build_Header(Catalog);
    const QString text = Message_Text(Catalog.Entry(0).Msgstr);
    EXPECT_EQ(text.count(QStringLiteral("Language: de")), 1);
    EXPECT_EQ(text.count(QStringLiteral("X-Own: 1")), 1);
}

TEST_F(Header_Build, Extension_Rules)
{
    // The upper-case ".PO" still counts as a PO. So the placeholder Project-Id-Version is cleared,
    // and X-Original is not written although a source text file is set.
    Load_Header({"Project-Id-Version: PACKAGE VERSION\\n"}, QStringLiteral("/tmp/x.PO"));
    Catalog.Source_Text_File = QStringLiteral("C:\\docs\\a.txt");
    Build_Header(Catalog);
    EXPECT_TRUE(Written().contains(QStringLiteral("Project-Id-Version: \\n")));  // placeholder cleared for a PO
    EXPECT_FALSE(Message_Text(Catalog.Entry(0).Msgstr).contains(QStringLiteral("X-Original")));

    // The placeholder is put back and the name switched to a template. Now the placeholder is kept
    // and X-Original is written, and Source_Text_File itself is changed to forward slashes.
    Catalog.Header.Items[Hdr_Project_Id_Version].Value = QStringLiteral("PACKAGE VERSION");
    Catalog.FileName = QStringLiteral("/tmp/x.pot");
    Build_Header(Catalog);
    EXPECT_TRUE(Written().contains(QStringLiteral("Project-Id-Version: PACKAGE VERSION\\n")));
    EXPECT_TRUE(Written().contains(QStringLiteral("X-Original: C:/docs/a.txt\\n")));
    EXPECT_EQ(Catalog.Source_Text_File, QStringLiteral("C:/docs/a.txt"));
}

TEST_F(Header_Build, Long_Lines_Follow_The_Catalog_Width)
{
    const QString team = QStringLiteral("A very long team name that goes on and on <team@example.org>");
    Load_Header({"Language-Team: " + team + "\\n"});
    // A width of 0 means no wrapping.
    Catalog.Props.Line_Width = 0;  // no wrapping: each header line on one string line
    Build_Header(Catalog);
    EXPECT_TRUE(Written().contains(QStringLiteral("Language-Team: ") + team + QStringLiteral("\\n")));
    // A line as read stays as it is; a changed value follows the width.
    Catalog.Props.Line_Width = 40;
    Build_Header(Catalog);
    EXPECT_TRUE(Written().contains(QStringLiteral("Language-Team: ") + team + QStringLiteral("\\n")));
    const QString other = team + QStringLiteral(" and more");
    Catalog.Header.Items[Hdr_Language_Team].Value = other;
    Build_Header(Catalog);
    EXPECT_FALSE(Written().contains(QStringLiteral("Language-Team: ") + other + QStringLiteral("\\n")));
    TPoHeader again;
    Parse_Header(again, Catalog.Entry(0));
    EXPECT_EQ(again.Items[Hdr_Language_Team].Value, other);
}

// A line is written as it was read only for its own field: its key, in any letter case, and its
// value. Moved without the header being read again, each read line stands where another field of
// the same value is written, and that field is written anew.
TEST_F(Header_Build, A_Line_Is_Written_As_Read_Only_For_Its_Own_Key)
{
    Load_Header({"Language-Team: de\\n", "Language: de\\n", "X-A: 1\\n", "X-B: 1\\n", "mime-version: 1.0\\n"});
    Build_Header(Catalog);
    const QStringList read = Written();
    ASSERT_EQ(read.mid(0, 5), QStringList({"Language-Team: de\\n", "Language: de\\n", "X-A: 1\\n", "X-B: 1\\n",
                                           "mime-version: 1.0\\n"}));
    // Line_Order is edited in place, without a new parse. Each swap exchanges two fields that
    // share a value ("de" and "1"), which is where a read line could pass for another field.
    // mime-version is not moved and keeps its lower-case key.
    QList<qint32> &order = Catalog.Header.Line_Order;
    std::swap(order[0], order[1]);
    std::swap(order[2], order[3]);
    Build_Header(Catalog);
    EXPECT_EQ(Written().mid(0, 5), QStringList({"Language: de\\n", "Language-Team: de\\n", "X-B: 1\\n", "X-A: 1\\n",
                                                "mime-version: 1.0\\n"}));
}

TEST(Header, Plural_Count)
{
    struct TCase {
        const char *Text;
        qint64 N;
    };
    // Get_NPlurals needs a lower-case "nplurals", an integer and a ";" after it, with spaces
    // allowed around "=" and before ";". Otherwise it gives 0: "Nplurals=2;" fails on letter case,
    // "nplurals=2" lacks the ";", and "nplurals=x;" has no number.
    for (const TCase &c : {TCase{"nplurals=3; plural=x;", 3}, TCase{"nplurals = 1 ;", 1}, TCase{"Nplurals=2;", 0},
                           TCase{"nplurals=2", 0}, TCase{"nplurals=x;", 0}, TCase{"", 0}})
        EXPECT_EQ(Get_NPlurals(QString::fromUtf8(c.Text)), c.N) << c.Text;

    TPoList catalog;
    catalog.FileName = QStringLiteral("/tmp/x.po");
    catalog.Add_Entry(Header_Entry({"Language: de\\n", "Plural-Forms: nplurals=2; plural=(n != 1)\\n"}));
    Set_Plural_Count(catalog, 3);
    EXPECT_EQ(catalog.Header.Items[Hdr_Plural_Forms].Value, QStringLiteral("nplurals=3; plural=(n != 1)"));
    EXPECT_EQ(catalog.Header.Items[Hdr_NPlurals].Value, QStringLiteral("3"));
    EXPECT_EQ(catalog.Header.Items[Hdr_Plural_Forms].State, 2);
    EXPECT_EQ(catalog.Entry(0).Msgstr.Lines.at(1), QStringLiteral("\"Plural-Forms: nplurals=3; plural=(n != 1)\\n\""));
    // The placeholder has no number to replace and no expression. For count 1, the whole value
    // becomes "nplurals=1; plural=0".
    catalog.Header.Items[Hdr_Plural_Forms].Value = QStringLiteral("nplurals=INTEGER");
    Set_Plural_Count(catalog, 1);
    EXPECT_EQ(catalog.Header.Items[Hdr_Plural_Forms].Value, QStringLiteral("nplurals=1; plural=0"));
}

TEST(Header, Zone_Suffix_And_Dates)
{
    struct TCase {
        qint64 Seconds;
        const char *Suffix;
    };
    // The offset in seconds is written as a sign, hours and minutes: 19800 s = 5 h 30 min gives
    // "+0530", -12600 s gives "-0330", and 13*3600+2700 s = 13 h 45 min gives "+1345".
    for (const TCase &c : {TCase{0, "+0000"}, TCase{3600, "+0100"}, TCase{-5 * 3600, "-0500"}, TCase{19800, "+0530"},
                           TCase{-12600, "-0330"}, TCase{13 * 3600 + 2700, "+1345"}})
        EXPECT_EQ(Zone_Suffix_For(c.Seconds), QLatin1String(c.Suffix)) << c.Seconds;
    // Both dates come from the clock, so only their form is checked: date, time and a four-digit
    // zone.
    static const QRegularExpression date(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d[+-]\\d{4}$"));
    TPoHeader header;
    Set_Revision_Date(header);
    Set_Creation_Date(header);
    EXPECT_TRUE(date.match(header.Items[Hdr_Po_Revision_Date].Value).hasMatch())
        << header.Items[Hdr_Po_Revision_Date].Value.toStdString();
    EXPECT_TRUE(date.match(header.Items[Hdr_Pot_Creation_Date].Value).hasMatch());
}

TEST(Header, Template_Defaults)
{
    TPoHeader header;
    header.Comments = QStringList{QStringLiteral("Mine")};
    header.Items[Hdr_Language].Value = QStringLiteral("de");
    header.Extra.append(THeaderItem{QStringLiteral("X-A"), QStringLiteral("1"), 0});
    // With true, only blank items are filled. The comments, Language and the extended item stay,
    // and the template's title line is set.
    Fill_Header_Defaults(header, true);
    EXPECT_EQ(header.Comments, QStringList{QStringLiteral("Mine")});  // filling blanks keeps comments
    EXPECT_EQ(header.Items[Hdr_Language].Value, QStringLiteral("de"));
    EXPECT_EQ(header.Items[Hdr_Project_Id_Version].Value, QStringLiteral("PACKAGE VERSION"));
    EXPECT_EQ(header.Template_Lines[0], QStringLiteral("SOME DESCRIPTIVE TITLE."));
    EXPECT_EQ(header.Extra.size(), 1);
    // With false, the template replaces everything: its comments, no extended items, and state 1
    // on every item.
    Fill_Header_Defaults(header, false);
    EXPECT_EQ(header.Comments, Header_Template().Comments);
    EXPECT_TRUE(header.Extra.isEmpty());
    for (const THeaderItem &item : header.Items)
        EXPECT_EQ(item.State, 1);

    TPoList catalog;
    // An empty catalog gets a header entry with the template's Plural-Forms. A second call finds
    // the header and adds nothing.
    Ensure_Header_Entry(catalog);
    ASSERT_EQ(catalog.Count(), 1);
    EXPECT_EQ(catalog.Header.Items[Hdr_Plural_Forms].Value, QStringLiteral("nplurals=INTEGER; plural=EXPRESSION;"));
    Ensure_Header_Entry(catalog);
    EXPECT_EQ(catalog.Count(), 1);
}

TEST(Header, Profile)
{
    // Options is global, so it is saved and put back at the end to keep the other tests
    // independent of this one.
    const uOptions::TOptions saved = Options;
    Options.Translator.Name = QStringLiteral("Ana");
    Options.Translator.Email = QStringLiteral("ana@x.org");
    Options.Translator.Language_Team = QStringLiteral("German");
    Options.Translator.Language_Team_Address = QStringLiteral("de@x.org");
    Options.Translator.Language_Code = QStringLiteral("de");
    Options.Translator.Plural_Form = QStringLiteral("nplurals=2; plural=(n != 1);");
    Options.Developer_Email = QString();

    TPoHeader header;
    header.Items[Hdr_Report_Msgid_Bugs_To].Value = QStringLiteral("old@x.org");
    Fill_Header_From_Profile(header, true);
    EXPECT_EQ(header.Items[Hdr_Report_Msgid_Bugs_To].Value, QStringLiteral("BUG-EMAIL-ADDR <EMAIL@ADDRESS>"));
    EXPECT_TRUE(header.Items[Hdr_Last_Translator].Value.isEmpty());

    Options.Developer_Email = QStringLiteral("dev@x.org");
    // With false, the profile's parts are joined as "Name <Email>" and "Team <Address>", and the
    // developer address replaces the bug report field.
    Fill_Header_From_Profile(header, false);
    EXPECT_EQ(header.Items[Hdr_Report_Msgid_Bugs_To].Value, QStringLiteral("dev@x.org"));
    EXPECT_EQ(header.Items[Hdr_Last_Translator].Value, QStringLiteral("Ana <ana@x.org>"));
    EXPECT_EQ(header.Items[Hdr_Language_Team].Value, QStringLiteral("German <de@x.org>"));
    EXPECT_EQ(header.Items[Hdr_Language].Value, QStringLiteral("de"));
    EXPECT_EQ(header.Items[Hdr_Plural_Forms].Value, QStringLiteral("nplurals=2; plural=(n != 1);"));
    // An empty Report-Msgid-Bugs-To stays empty.
    TPoHeader empty;
    // Developer_Email is still set here, yet an empty Report-Msgid-Bugs-To is not filled. Only a
    // field that already has a value is replaced.
    Fill_Header_From_Profile(empty, false);
    EXPECT_TRUE(empty.Items[Hdr_Report_Msgid_Bugs_To].Value.isEmpty());
    Options = saved;
}

// A profile leaves no bare "<>" and no Plural-Forms without its closing ";" in a header.
TEST(Header, Profile_Parts_Missing)
{
    const uOptions::TOptions saved = Options;
    // Name and email give "Name <Email>", and a missing ";" is added. A name alone gets no
    // brackets, and a plural setting is trimmed. An email alone gives "<Email>". A blank name with
    // no email keeps the old translator. An empty plural setting keeps the header's value.
    const struct {
        const char *Name, *Email, *Plural;
        const char *Translator, *Forms;  // the header's values afterwards
    } cases[] = {
        {"Ana", "ana@x.org", "nplurals=2; plural=(n != 1)", "Ana <ana@x.org>", "nplurals=2; plural=(n != 1);"},
        {"Ana", "", " nplurals=1; plural=0; ", "Ana", "nplurals=1; plural=0;"},
        {"", "ana@x.org", "", "<ana@x.org>", "nplurals=3; plural=n%3;"},
        {" ", "", "", "Old Hand <old@x.org>", "nplurals=3; plural=n%3;"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.Name) + "|" + c.Email + "|" + c.Plural);
        // The translator is reset for each case, so fields from an earlier case, such as the team,
        // cannot leak into the next one.
        Options.Translator = uOptions::TTranslator();
        Options.Translator.Name = QString::fromUtf8(c.Name);
        Options.Translator.Email = QString::fromUtf8(c.Email);
        Options.Translator.Plural_Form = QString::fromUtf8(c.Plural);
        TPoHeader header;
        header.Items[Hdr_Last_Translator].Value = QStringLiteral("Old Hand <old@x.org>");
        header.Items[Hdr_Language_Team].Value = QStringLiteral("French <fr@x.org>");
        header.Items[Hdr_Plural_Forms].Value = QStringLiteral("nplurals=3; plural=n%3;");
        Fill_Header_From_Profile(header, false);
        EXPECT_EQ(header.Items[Hdr_Last_Translator].Value, QString::fromUtf8(c.Translator));
        EXPECT_EQ(header.Items[Hdr_Plural_Forms].Value, QString::fromUtf8(c.Forms));
        EXPECT_EQ(header.Items[Hdr_Language_Team].Value, QStringLiteral("French <fr@x.org>"))
            << "no team in the profile";
    }
    Options = saved;
}

TEST(Header, Extended_Values)
{
    TPoList catalog;
    // Names are matched with their letter case: "X-A" and "x-a" are two items. Setting "X-A" again
    // replaces its value where it stands, so it stays first. A name not present reads as empty.
    Set_Extended_Value(catalog, THeaderItem{QStringLiteral("X-A"), QStringLiteral("1"), 0});
    Set_Extended_Value(catalog, THeaderItem{QStringLiteral("x-a"), QStringLiteral("2"), 0});
    Set_Extended_Value(catalog, THeaderItem{QStringLiteral("X-A"), QStringLiteral("3"), 0});
    EXPECT_EQ(Extras(catalog.Header), QStringList({QStringLiteral("X-A=3"), QStringLiteral("x-a=2")}));
    EXPECT_EQ(catalog.Header_Extra_Value(QStringLiteral("x-a")), QStringLiteral("2"));
    EXPECT_TRUE(Get_Extended_Value(catalog, QStringLiteral("X-B")).isEmpty());
}

}  // namespace
