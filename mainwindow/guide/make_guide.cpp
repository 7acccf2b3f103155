// Writes the user guide: its page template with the keyboard table put in at the marker, built from
// the main menu's rows and the main window's key table, so the guide lists the keys the program has.
// The build runs it: make_guide <template> <page>.
#include "foundation/file_utils.h"
#include "mainwindow/main_keys.h"
#include "mainwindow/menu_table.h"

#include <QCoreApplication>
#include <QFile>
#include <QSet>
#include <QStringList>

#include <cstdio>

namespace {
// The placeholder in the page template where the keyboard tables go; main refuses a template that
// holds it zero times or more than once.
const QLatin1StringView Marker("@KEYBOARD_TABLE@");

// A caption as the menu shows it: "&&" is an ampersand, a single "&" marks the access letter.
QString Menu_Caption(const TMenu_Row &Row)
{
    // The caption is rebuilt character by character: an "&" followed by another character is
    // dropped and that next character is kept, so "Find && Replace" becomes "Find & Replace" and
    // "&Edit" becomes "Edit"; an "&" at the very end stays as it is.
    QString Shown;
    const QString Caption = QString::fromUtf8(Row.Caption);
    for (qsizetype i = 0; i < Caption.size(); ++i) {
        if (Caption[i] == u'&' && i + 1 < Caption.size())
            ++i;
        Shown += Caption[i];
    }
    // Row.Added is appended after the cleaned caption without any "&" handling.
    return Shown + QString::fromUtf8(Row.Added);
}

// "Edit > Find & Translate": the menus that lead to the row, then the row.
QString Menu_Path(const TMenu_Row &Row)
{
    QStringList Path{Menu_Caption(Row)};
    // Climbs parent names through Find_Menu_Row, prepending each caption, until a row has no
    // parent; a parent name that finds no row ends the climb, so the path starts at the last row
    // found.
    for (QString Parent = QString::fromLatin1(Row.Parent); !Parent.isEmpty();) {
        const TMenu_Row *Up = Find_Menu_Row(Parent);
        if (!Up)
            break;
        Path.prepend(Menu_Caption(*Up));
        Parent = QString::fromLatin1(Up->Parent);
    }
    return Path.join(QStringLiteral(" > "));
}

QString Key_Cell(const QString &Keys)
{
    return QStringLiteral("<td><kbd>") + Keys.toHtmlEscaped() + QStringLiteral("</kbd></td>");
}

QString Table(const QString &Heading, const QList<QPair<QString, QString>> &Rows)
{
    // Only the heading and the key cells are escaped here; each row's action text goes in as
    // given, so callers pass it already escaped.
    QString Html = QStringLiteral("<h3>") + Heading.toHtmlEscaped() + QStringLiteral("</h3>\n<table class=\"keys\">\n");
    Html += QStringLiteral("<tr><th>Keys</th><th>What they do</th></tr>\n");
    for (const auto &[Keys, Action] : Rows)
        Html +=
            QStringLiteral("<tr>") + Key_Cell(Keys) + QStringLiteral("<td>") + Action + QStringLiteral("</td></tr>\n");
    return Html + QStringLiteral("</table>\n");
}

QString Place_Heading(TKey_Place Place)
{
    switch (Place) {
    case TKey_Place::Window:
        return QStringLiteral("Anywhere in the main window");
    case TKey_Place::Grid:
        return QStringLiteral("In the message list");
    case TKey_Place::Suggestions:
        return QStringLiteral("In the list of translation candidates");
    case TKey_Place::Translation:
        return QStringLiteral("In the translation");
    case TKey_Place::Source:
        return QStringLiteral("In the source text");
    case TKey_Place::Comments:
        return QStringLiteral("In the comment panes");
    case TKey_Place::Find_Box:
        return QStringLiteral("In the find box");
    }
    // Reached only for a value outside the listed places, which then gets an empty heading.
    return {};
}

QString Keyboard_Tables()
{
    QList<QPair<QString, QString>> Menu_Keys;
    QSet<QString> Taken;
    for (const TMenu_Row &Row : Main_Menu_Table()) {
        // Rows with an empty shortcut string have no key and get no line in the table.
        if (!*Row.Shortcut)
            continue;
        const QString Keys = QString::fromLatin1(Row.Shortcut);
        // The shortcut text is recorded so that a window-wide key row with the same text is left
        // out of the "Anywhere in the main window" table.
        Taken.insert(Keys);
        Menu_Keys.append({Keys, QStringLiteral("<span class=\"menu\">") + Menu_Path(Row).toHtmlEscaped() +
                                    QStringLiteral("</span>")});
    }
    QString Html = Table(QStringLiteral("Menu commands"), Menu_Keys);
    // The tables come out in this fixed order whatever the order of the key table; a place left
    // out of this list gets no table at all.
    for (const TKey_Place Place :
         {TKey_Place::Window, TKey_Place::Grid, TKey_Place::Suggestions, TKey_Place::Translation, TKey_Place::Source,
          TKey_Place::Comments, TKey_Place::Find_Box}) {
        QList<QPair<QString, QString>> Rows;
        for (const TMain_Key &Row : Main_Key_Table()) {
            const QString Keys = Main_Key_Text(Row);
            // A key of the menu runs its menu item wherever the window has the focus.
            if (Row.Place == Place && !(Place == TKey_Place::Window && Taken.contains(Keys)))
                Rows.append({Keys, QString::fromUtf8(Row.Action).toHtmlEscaped()});
        }
        Html += Table(Place_Heading(Place), Rows);
    }
    return Html;
}

// Prints the message to standard error and gives 1, which main returns as the exit status.
int Fail(const QString &Message)
{
    std::fprintf(stderr, "make_guide: %s\n", qPrintable(Message));
    return 1;
}
}

int main(int argc, char **argv)
{
    QCoreApplication App(argc, argv);
    const QStringList Args = App.arguments();
    // Args[0] is the program itself, so exactly two paths are needed: the template and the page.
    if (Args.size() != 3)
        return Fail(QStringLiteral("usage: make_guide <template> <page>"));
    QFile Template(Args[1]);
    if (!Template.open(QIODevice::ReadOnly))
        return Fail(Args[1] + QStringLiteral(": ") + Template.errorString());
    QString Page = QString::fromUtf8(Template.readAll());
    // Zero markers would leave no place for the tables, and two or more would copy them more than
    // once, so both cases stop the build.
    if (Page.count(Marker) != 1)
        return Fail(Args[1] + QStringLiteral(": the marker ") + Marker + QStringLiteral(" must stand once"));
    Page.replace(Marker, Keyboard_Tables());
    QString Reason;
    // The page is written as UTF-8; on failure, Reason carries the text that is printed after the
    // page's path.
    if (!uCommon::Write_File(Args[2], uWrite_Door::TKind::Other,
                             uCommon::TBase::Unread(uCommon::TBase::TUnread::Made_From_Other_Input), Page.toUtf8(),
                             &Reason))
        return Fail(Args[2] + QStringLiteral(": ") + Reason);
    return 0;
}
