// The localization file reader and the loader of Localization.
#include "foundation/sml_local.h"
#include "foundation/local_text.h"
#include "foundation/text_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace uSML {
namespace {
using QelUtil::Remove_Quotes;
using QelUtil::Upper_Text;
using uCommon::Is_Blank;
using uCommon::Trim_Text;

// True when the first count characters of line (or all of a shorter line) are code 32 or below.
bool blanks_before(const QString &line, qsizetype count)
{
    const qsizetype end = qMin(count, line.size());
    for (qsizetype i = 0; i < end; ++i)
        if (line.at(i).unicode() > 32)
            return false;
    return true;
}

struct TSplit {
    QString Name;
    QString Value;
    qsizetype Eq_Column = 0;  // 1-based column of the "=" in the line; 0 without one
};

// Text is the line from column `column` on.
TSplit split_line(QString text, qsizetype column)
{
    TSplit result;
    const qsizetype tilde = text.indexOf(u'~');
    if (tilde >= 0)
        text.truncate(tilde);
    if (text.startsWith(u'"')) {
        result.Name = Trim_Text(text);
        return result;
    }
    const qsizetype eq = text.indexOf(u'=', 1);
    if (eq < 0) {
        result.Name = Trim_Text(text);
        return result;
    }
    result.Name = Trim_Text(text.left(eq));
    result.Value = text.mid(eq + 1);
    if (result.Value.startsWith(u' '))
        result.Value.remove(0, 1);
    result.Eq_Column = column + eq;
    return result;
}

QString decode(const QByteArray &bytes)
{
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder ansi("windows-1252");
    if (ansi.isValid())
        return ansi.decode(bytes);
    return QString::fromLatin1(bytes);
}
}

TNode TNode::Child(const QString &Name) const
{
    const QString wanted = Upper_Text(Name);
    for (qsizetype i = Nodes.size() - 1; i >= 0; --i)
        if (Upper_Text(Nodes.at(i).Name) == wanted)
            return Nodes.at(i);
    return {};
}

QString TNode::Child_Value(const QString &Name) const { return Child(Name).Value; }

bool Read_Text_Lines(const QString &FileName, QStringList &Lines)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    QString text = decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    Lines = text.split(u'\n');
    // A final line break ends the last line; it does not start an empty one.
    if (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    return true;
}

bool TSML::Load()
{
    Error.clear();
    if (Is_Blank(FileName))
        return true;
    if (!QFileInfo(FileName).isFile()) {
        Error = QStringLiteral("File not found");
        return false;
    }
    QStringList lines;
    if (!Read_Text_Lines(FileName, lines)) {
        Error = QStringLiteral("Can not read the file.");
        return false;
    }
    Parse_Lines(lines);
    return true;
}

bool TSML::Comment_Line(const QString &Line)
{
    const qsizetype at = Line.indexOf(QLatin1String("(*"));
    if (at < 0)
        return false;
    Comment_Pos = at + 1;
    In_Comment = !In_Comment;
    return true;
}

void TSML::Parse_Lines(const QStringList &Lines)
{
    lines_ = Lines;
    Root = TNode();
    qsizetype base = 1;
    for (const QString &line : std::as_const(lines_)) {
        if (Is_Blank(line))
            continue;
        qsizetype first = 0;
        while (line.at(first).unicode() <= 32)
            ++first;
        base = first + 1;
        break;
    }

    In_Comment = false;
    qsizetype i = 0;
    while (i < lines_.size()) {
        if (Comment_Line(lines_.at(i)) || In_Comment) {
            ++i;
            continue;
        }
        // The line the level stopped at belongs to no open level and is passed over.
        i = Parse_Level(i, base, Root) + 1;
    }
    if (!Root.Nodes.isEmpty()) {
        TNode first = Root.Nodes.first();
        Root = first;
    }
    lines_.clear();
}

qsizetype TSML::Parse_Level(qsizetype Start, qsizetype Column, TNode &Parent)
{
    qsizetype i = Start;
    while (i < lines_.size()) {
        const QString &line = lines_.at(i);
        if (Is_Blank(line)) {
            ++Parent.Blank_Lines;
            ++i;
            continue;
        }
        if (Column > 1 && !blanks_before(line, Column - 1))
            return i;
        if (line.size() >= Column && line.at(Column - 1) == u' ')
            return i;
        if (Comment_Line(line) || In_Comment) {
            ++i;
            continue;
        }

        const TSplit split = split_line(line.mid(Column - 1), Column);
        const QString name = Trim_Text(split.Name);
        if (name == u">" || name == u">|") {
            // A continuation with no earlier sibling has nothing to continue and is dropped.
            if (!Parent.Nodes.isEmpty())
                Parent.Nodes.last().Value +=
                    (name == u">" ? QStringLiteral(" ") : QStringLiteral("\r\n")) + Remove_Quotes(split.Value);
            ++i;
            continue;
        }

        const QString node_name = Remove_Quotes(split.Name);
        const bool made = !node_name.isEmpty();
        if (made) {
            TNode child;
            child.Name = node_name;
            child.Value = Remove_Quotes(split.Value);
            child.Line_Number = i + 1;
            Parent.Nodes.append(child);
        }

        if (split.Eq_Column > 0) {
            // Lines blank up to the "=" continue the value, joined without a separator.
            const qsizetype e = split.Eq_Column;
            qsizetype j = i + 1;
            bool took = false;
            while (j < lines_.size()) {
                const QString &next = lines_.at(j);
                if (Is_Blank(next)) {
                    ++j;
                    continue;
                }
                if (!blanks_before(next, e) || next.size() <= e)
                    break;
                QString piece = next.mid(e);
                if (piece.startsWith(u' '))
                    piece.remove(0, 1);
                if (made)
                    Parent.Nodes.last().Value += Remove_Quotes(piece);
                took = true;
                ++j;
            }
            if (took) {
                i = j;
                continue;
            }
        }

        // Deeper lines are children of the last node; with none there, they are read and dropped.
        if (Parent.Nodes.isEmpty()) {
            TNode dropped;
            i = Parse_Level(i + 1, Column + 2, dropped);
        } else {
            i = Parse_Level(i + 1, Column + 2, Parent.Nodes.last());
        }
    }
    return i;
}

bool Load_Local_File(const QString &FileName)
{
    const QString caption = QStringLiteral("Error");
    TSML sml;
    sml.FileName = FileName;
    if (!sml.Load()) {
        uLocal::Report_Local_Error(sml.Error + QStringLiteral("\r\n") + FileName, caption);
        return false;
    }
    const TNode localization = sml.Root.Child(QStringLiteral("localization"));
    if (Upper_Text(Trim_Text(localization.Name)) != QLatin1String("LOCALIZATION")) {
        uLocal::Report_Local_Error(QStringLiteral("The tag \"localization\" not found in localization file."), caption);
        return false;
    }

    uLocal::TLocal local;
    local.File_Name = FileName;
    local.Author_Note = localization.Child_Value(QStringLiteral("author_note"));
    const TNode header = localization.Child(QStringLiteral("header"));
    local.Source_Lang = header.Child_Value(QStringLiteral("source_lang"));
    const TNode target = header.Child(QStringLiteral("target_lang"));
    uLocal::TTarget_Lang &lang = local.Target_Language;
    lang.Target_Lang = Trim_Text(target.Value);
    lang.Native_Name = Trim_Text(target.Child_Value(QStringLiteral("native_name")));
    lang.Orientation = Trim_Text(target.Child_Value(QStringLiteral("orientation")));
    lang.Keyboard_Layout = Trim_Text(target.Child_Value(QStringLiteral("keyboard_layout")));
    lang.Rtl = lang.Orientation == u"rtl";
    local.Is_Rtl = lang.Rtl;
    for (const TNode &translator : target.Child(QStringLiteral("translators")).Nodes)
        if (!translator.Name.isEmpty())
            lang.Translators.append({translator.Name, translator.Child_Value(QStringLiteral("email"))});

    const TNode translations = localization.Child(QStringLiteral("translations"));
    if (translations.Name != u"translations") {
        Localization = local;
        uLocal::Report_Local_Error(QStringLiteral("The tag \"translations\" not found in localization file."), caption);
        return false;
    }
    // Every child keeps its slot, so a unit's Number is its position among them.
    local.Units.resize(translations.Nodes.size());
    for (qsizetype k = 0; k < translations.Nodes.size(); ++k) {
        const TNode &node = translations.Nodes.at(k);
        if (node.Name != u"unit")
            continue;
        uLocal::TTransUnit &unit = local.Units[k];
        unit.Number = k + 1;
        unit.Source = Trim_Text(node.Child_Value(QStringLiteral("source")));
        unit.Target = node.Child_Value(QStringLiteral("target"));
        unit.Target_P = node.Child_Value(QStringLiteral("target_p"));
        unit.Target_F = node.Child_Value(QStringLiteral("target_f"));
        unit.Target_PF = node.Child_Value(QStringLiteral("target_pf"));
        unit.Context = Trim_Text(node.Child_Value(QStringLiteral("context")));
        unit.Author_Note = Trim_Text(node.Child_Value(QStringLiteral("author_note")));
        unit.Translator_Note = Trim_Text(node.Child_Value(QStringLiteral("translator_note")));
        unit.Orientation = Trim_Text(node.Child_Value(QStringLiteral("orientation")));
    }
    Localization = std::move(local);
    return true;
}
}
