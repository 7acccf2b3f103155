// The user guide the build writes beside the program: well formed, nothing loaded from the network,
// every key of the menu and key tables (and every key the built window answers to) in its keyboard
// table, and every menu path it names an item of the menu bar.
#include "menu_window.h"

#include "mainwindow/main_keys.h"
#include "mainwindow/menu_table.h"
#include "mainwindow/view_filter.h"

#include <QFileInfo>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>

namespace {
QString Built_Guide()
{
    return QFileInfo(QStringLiteral(TARNELO_PROGRAM)).absolutePath() + QStringLiteral("/docs/index.html");
}

// The first fault of the page as a browser-independent check sees it, or empty: every tag opened is
// closed in order (void elements apart), and nothing refers to the network or runs a script.
QString Page_Fault(const QString &Html)
{
    static const QSet<QString> Void = {QStringLiteral("area"), QStringLiteral("base"),   QStringLiteral("br"),
                                       QStringLiteral("col"),  QStringLiteral("embed"),  QStringLiteral("hr"),
                                       QStringLiteral("img"),  QStringLiteral("input"),  QStringLiteral("link"),
                                       QStringLiteral("meta"), QStringLiteral("source"), QStringLiteral("track"),
                                       QStringLiteral("wbr")};
    static const QRegularExpression Tag(QStringLiteral("<(/?)([A-Za-z][A-Za-z0-9]*)([^>]*)>"));
    static const QRegularExpression Remote(
        QStringLiteral("(?:\\b(?:src|href)\\s*=\\s*[\"']?\\s*|url\\(\\s*[\"']?\\s*|@import\\s+[\"'])(?:https?:)?//"),
        QRegularExpression::CaseInsensitiveOption);
    const auto Line_Of = [&Html](qsizetype At) {
        return QStringLiteral(" (line %1)").arg(Html.left(At).count(u'\n') + 1);
    };

    if (const QRegularExpressionMatch M = Remote.match(Html); M.hasMatch())
        return QStringLiteral("remote resource ") + M.captured(0) + Line_Of(M.capturedStart());
    QStringList Open;
    qsizetype At = 0;
    while (At < Html.size()) {
        const qsizetype Lt = Html.indexOf(u'<', At);
        if (Lt < 0)
            break;
        if (Html.mid(Lt, 4) == QLatin1String("<!--")) {
            const qsizetype End = Html.indexOf(QLatin1String("-->"), Lt + 4);
            if (End < 0)
                return QStringLiteral("unclosed comment") + Line_Of(Lt);
            At = End + 3;
            continue;
        }
        if (Html.mid(Lt, 2) == QLatin1String("<!")) {
            At = Html.indexOf(u'>', Lt) + 1;
            if (At == 0)
                return QStringLiteral("unclosed declaration") + Line_Of(Lt);
            continue;
        }
        const QRegularExpressionMatch M =
            Tag.match(Html, Lt, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!M.hasMatch())
            return QStringLiteral("a bare '<'") + Line_Of(Lt);
        At = M.capturedEnd();
        const QString Name = M.captured(2).toLower();
        if (Name == QLatin1String("script"))
            return QStringLiteral("a script") + Line_Of(Lt);
        if (!M.captured(1).isEmpty()) {
            if (Open.isEmpty() || Open.last() != Name)
                return QStringLiteral("</%1> closes %2")
                           .arg(Name, Open.isEmpty() ? QStringLiteral("nothing") : Open.last()) +
                       Line_Of(Lt);
            Open.removeLast();
        } else if (!Void.contains(Name) && !M.captured(3).endsWith(u'/')) {
            Open.append(Name);
            if (Name == QLatin1String("style")) {
                // Its text is CSS, not markup.
                const qsizetype End = Html.indexOf(QLatin1String("</style>"), At, Qt::CaseInsensitive);
                if (End < 0)
                    return QStringLiteral("unclosed style") + Line_Of(Lt);
                At = End;
            }
        }
    }
    if (!Open.isEmpty())
        return QStringLiteral("<%1> is never closed").arg(Open.last());
    // Links inside the page lead somewhere.
    static const QRegularExpression Anchor(QStringLiteral("href=\"#([^\"]+)\""));
    for (const QRegularExpressionMatch &M : Anchor.globalMatch(Html))
        if (!Html.contains(QStringLiteral("id=\"%1\"").arg(M.captured(1))))
            return QStringLiteral("a link to the missing #") + M.captured(1) + Line_Of(M.capturedStart());
    return {};
}

// A menu row's path as the menu bar shows it: "Edit > Find & Translate".
QString Shown_Path(const TMenu_Row &Row)
{
    QStringList Path;
    for (const TMenu_Row *R = &Row; R; R = *R->Parent ? Find_Menu_Row(QString::fromLatin1(R->Parent)) : nullptr) {
        QString Caption = QString::fromUtf8(R->Caption) + QString::fromUtf8(R->Added);
        Caption.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
        Path.prepend(Caption);
    }
    return Path.join(QStringLiteral(" > "));
}

struct User_Guide : Menu_Window {
    QString Html;

    void SetUp() override
    {
        Menu_Window::SetUp();
        ASSERT_TRUE(QFileInfo(Built_Guide()).isFile()) << "the build writes the guide beside the program";
        Html = QString::fromUtf8(TestSupport::Read_Bytes(Built_Guide()));
    }

    bool Lists_Key(const QString &Keys) const
    {
        return Html.contains(QStringLiteral("<kbd>") + Keys.toHtmlEscaped() + QStringLiteral("</kbd>"));
    }
};
}  // namespace

TEST(User_Guide_Check, finds_the_faults_of_a_page)
{
    const struct {
        const char *Html;
        const char *Fault;  // the start of the fault; empty for a sound page
    } Cases[] = {
        {"<!DOCTYPE html><html><head><meta charset=\"utf-8\"><style>p > b {}</style></head>"
         "<body><!-- <p> --><p>a<br>b<img src=\"x.png\"/></p><a href=\"#t\">t</a><h2 id=\"t\">t</h2></body></html>",
         ""},
        {"<body><p>never closed</body>", "</body> closes p"},
        {"<p><b>crossed</p></b>", "</p> closes b"},
        {"<p>open", "<p> is never closed"},
        {"</p>", "</p> closes nothing"},
        {"<p>1 < 2</p>", "a bare '<'"},
        {"<a href=\"#nowhere\">x</a>", "a link to the missing #nowhere"},
        {"<img src=\"https://example.com/a.png\">", "remote resource"},
        {"<a href='//example.com'>x</a>", "remote resource"},
        {"<style>@import \"http://example.com/a.css\";</style>", "remote resource"},
        {"<style>body { background: url( http://example.com/a.png ) }</style>", "remote resource"},
        {"<script>alert(1)</script>", "a script"},
    };
    for (const auto &C : Cases) {
        SCOPED_TRACE(C.Html);
        const QString Fault = Page_Fault(QString::fromUtf8(C.Html));
        if (*C.Fault) {
            EXPECT_TRUE(Fault.startsWith(QString::fromUtf8(C.Fault))) << Fault.toStdString();
        } else {
            EXPECT_TRUE(Fault.isEmpty()) << Fault.toStdString();
        }
    }
}

TEST_F(User_Guide, is_well_formed_and_loads_nothing_from_the_network)
{
    const QString Fault = Page_Fault(Html);
    EXPECT_TRUE(Fault.isEmpty()) << Fault.toStdString();
    EXPECT_FALSE(Html.contains(QLatin1String("@KEYBOARD_TABLE@"))) << "the keyboard table was not written in";
}

TEST_F(User_Guide, lists_every_key_of_the_menu_and_key_tables)
{
    for (const TMenu_Row &Row : Main_Menu_Table()) {
        if (*Row.Shortcut) {
            EXPECT_TRUE(Lists_Key(QString::fromLatin1(Row.Shortcut))) << Row.Name;
        }
    }
    for (const TMain_Key &Row : Main_Key_Table())
        EXPECT_TRUE(Lists_Key(Main_Key_Text(Row))) << Main_Key_Text(Row).toStdString() << ": " << Row.Action;
    // A key the built window answers to that no table holds (a pop-up's own item) is missing too.
    for (const QAction *A : Form->findChildren<QAction *>()) {
        const QString Keys = A->shortcut().toString(QKeySequence::PortableText);
        if (!Keys.isEmpty()) {
            EXPECT_TRUE(Lists_Key(Keys)) << A->objectName().toStdString() << " " << Keys.toStdString();
        }
    }
}

// A key is written the same everywhere in the guide, as the keyboard table writes it, so a reader
// finds the key of the text in the table ("Ctrl+PgDown", never "Ctrl+PageDown" beside it).
TEST_F(User_Guide, writes_each_key_as_the_keyboard_table_does)
{
    static const QRegularExpression Kbd(QStringLiteral("<kbd>([^<]*)</kbd>"));
    static const QStringList Modifiers{QStringLiteral("Ctrl"), QStringLiteral("Alt"), QStringLiteral("Shift")};
    for (const QRegularExpressionMatch &M : Kbd.globalMatch(Html)) {
        const QString Written = M.captured(1);
        const QStringList Parts = Written.split(u'+');
        // Ranges ("Ctrl+0 ... Ctrl+9") and held modifiers ("Ctrl+Alt") are words, not one key.
        if (Written.contains(QLatin1String("...")) || Modifiers.contains(Parts.last()) || Parts.size() < 2)
            continue;
        const QKeySequence Key = QKeySequence::fromString(Written, QKeySequence::PortableText);
        EXPECT_EQ(Key.toString(QKeySequence::PortableText).toStdString(), Written.toStdString());
    }
}

TEST_F(User_Guide, names_only_menu_items_the_menu_bar_has)
{
    QSet<QString> Paths;
    for (const TMenu_Row &Row : Main_Menu_Table())
        Paths.insert(Shown_Path(Row).toHtmlEscaped());
    static const QRegularExpression Named(QStringLiteral("<span class=\"menu\">([^<]*)</span>"));
    int Count = 0;
    for (const QRegularExpressionMatch &M : Named.globalMatch(Html)) {
        ++Count;
        EXPECT_TRUE(Paths.contains(M.captured(1).simplified())) << M.captured(1).toStdString();
    }
    EXPECT_GE(Count, 50) << "the guide walks through the menus";
}

// Every command of the menu bar is named somewhere in the guide, so a reader finds what it does.
TEST_F(User_Guide, names_every_command_of_the_menu_bar)
{
    for (const TMenu_Row &Row : Main_Menu_Table()) {
        if (Row.Kind == TMenu_Kind::Menu)
            continue;
        EXPECT_TRUE(Html.contains(QStringLiteral("<span class=\"menu\">") + Shown_Path(Row).toHtmlEscaped()))
            << Shown_Path(Row).toStdString();
    }
}

// The guide's word on filters that would show nothing holds: each View filter the menu leaves
// available while it shows nothing is named where the guide says so.
TEST_F(User_Guide, names_each_filter_that_stays_available_while_it_would_show_nothing)
{
    Load(QStringLiteral("mainwindow/filters.po"));
    const qsizetype Said = Html.indexOf(QLatin1String("would show nothing is greyed out"));
    ASSERT_GE(Said, 0);
    const QString Exceptions = Html.mid(Said, Html.indexOf(QLatin1String("</p>"), Said) - Said);
    int Checked = 0;
    for (const TMenu_Row &Row : Main_Menu_Table()) {
        if (Row.Kind != TMenu_Kind::Radio || qstrcmp(Row.Parent, "mnu_View") != 0)
            continue;
        QAction *Item = Menu_Row_Action(*Form, Row);
        ASSERT_TRUE(Item) << Row.Name;
        if (!Command_Enabled(Item))
            continue;
        Item->trigger();
        ++Checked;
        if (Filtered_Entry_Indexes(*Po_List, View_Option).isEmpty()) {
            EXPECT_TRUE(Exceptions.contains(Shown_Path(Row).toHtmlEscaped())) << Shown_Path(Row).toStdString();
        }
    }
    EXPECT_GE(Checked, 3);
}
