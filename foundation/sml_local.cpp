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
bool blanks_before(QStringView line, qsizetype count)
{
    // A count of zero, or an empty line, leaves the loop without a turn and gives True, so an
    // empty line counts as blank.
    const qsizetype end = qMin(count, line.size());
    for (qsizetype i = 0; i < end; ++i)
        if (line.at(i).unicode() > 32)
            return false;
    return true;
}

// One line cut at its first "=" after the first character: the name before it, the value after it.
struct TSplit {
    QString Name;
    QString Value;
    qsizetype Eq_Column = 0;  // 1-based column of the "=" in the line; 0 without one
};

// Text is the line from column `column` on.
TSplit split_line(QStringView text, qsizetype column)
{
    TSplit result;
    // A "~" starts a remark running to the end of the line, even inside quotes, so everything from
    // the first one on is dropped before the line is split.
    const qsizetype tilde = text.indexOf(u'~');
    if (tilde >= 0)
        text.truncate(tilde);
    // A line that opens with a quote is all name, even when it holds "="; the caller removes the
    // quotes.
    if (text.startsWith(u'"')) {
        result.Name = Trim_Text(text.toString());
        return result;
    }
    // The search starts at index 1, so "=x" is a name without a value, and a one-character text
    // has no value at all.
    const qsizetype eq = text.size() > 1 ? text.indexOf(u'=', 1) : -1;
    if (eq < 0) {
        result.Name = Trim_Text(text.toString());
        return result;
    }
    result.Name = Trim_Text(text.left(eq).toString());
    result.Value = text.sliced(eq + 1).toString();
    // Only one space after the "=" is dropped: "a =  b" gives the value " b".
    if (result.Value.startsWith(u' '))
        result.Value.remove(0, 1);
    // Text begins at 1-based column `column`, so index eq lies at column column + eq: with column
    // 3 and text "ab=c", the "=" is at column 5, as it is in the whole line "  ab=c".
    result.Eq_Column = column + eq;
    return result;
}

QString decode(const QByteArray &bytes)
{
    // A byte-order mark picks the decoder and is not part of the text.
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom);
        return decoder.decode(bytes);
    }
    // Without a mark the bytes are tried as UTF-8; a single invalid sequence sends the whole file
    // to windows-1252, or to Latin-1 when the decoder does not know that name.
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
    // Searching from the end makes a later duplicate win: with the children "a=1" and "A=2",
    // Child("a") gives the node holding "2".
    for (qsizetype i = Nodes.size() - 1; i >= 0; --i)
        if (Upper_Text(Nodes.at(i).Name) == wanted)
            return Nodes.at(i);
    return {};
}

// Empty when there is no such child, since Child then returns an empty node.
QString TNode::Child_Value(const QString &Name) const { return Child(Name).Value; }

bool Read_Text(const QString &FileName, QString &Text)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // On a failed open or read, Text is left as it was.
    if (file.error() != QFileDevice::NoError)
        return false;
    Text = decode(bytes);
    return true;
}

bool Read_Text_Lines(const QString &FileName, QStringList &Lines)
{
    QString text;
    if (!Read_Text(FileName, text))
        return false;
    // CR LF is joined first so it makes one break and not two; a lone CR then counts as a break of
    // its own.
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
    // Without a file name there is nothing to read, and that is not an error: True, with Root as
    // it was.
    if (Is_Blank(FileName))
        return true;
    // False also for a folder in the file's place, which is no file.
    if (!QFileInfo(FileName).isFile()) {
        Error = QStringLiteral("File not found");
        return false;
    }
    QString text;
    if (!Read_Text(FileName, text)) {
        Error = QStringLiteral("Can not read the file.");
        return false;
    }
    Parse_Text(text);
    return true;
}

bool TSML::Comment_Line(QStringView Line)
{
    // Any line holding "(*" flips In_Comment, so the first such line opens a block and the next
    // one closes it; the callers skip both and every line between. Comment_Pos keeps the 1-based
    // column.
    const qsizetype at = Line.indexOf(QLatin1String("(*"));
    if (at < 0)
        return false;
    Comment_Pos = at + 1;
    In_Comment = !In_Comment;
    return true;
}

TSML::TLine TSML::Line_At(qsizetype Start, qint64 Number) const
{
    TLine Line{Start, Start, Number};
    // End stops before the line break, so the break is never part of the line's text; Number
    // counts from 0.
    while (Line.End < text_.size() && text_[Line.End] != u'\r' && text_[Line.End] != u'\n')
        ++Line.End;
    return Line;
}

TSML::TLine TSML::Next(const TLine &Line) const
{
    qsizetype Start = Line.End;
    if (Start < text_.size())
        Start += text_[Start] == u'\r' && Start + 1 < text_.size() && text_[Start + 1] == u'\n' ? 2 : 1;
    return Line_At(Start, Line.Number + 1);
}

void TSML::Parse_Lines(const QStringList &Lines) { Parse_Text(Lines.join(u'\n')); }

void TSML::Parse_Text(QStringView Text)
{
    // text_ only views Text, so Text must outlive the parse; the view is dropped at the end.
    text_ = Text;
    Root = TNode();
    qsizetype base = 1;
    for (TLine line = Line_At(0, 0); Has(line); line = Next(line)) {
        const QStringView text = Text_Of(line);
        if (Is_Blank(text.toString()))
            continue;
        qsizetype first = 0;
        while (text.at(first).unicode() <= 32)
            ++first;
        // The first text of the first non-blank line sets the column of the top level: "
        // localization" gives 3.
        base = first + 1;
        break;
    }

    // Both flags are reset so that no state carries over from an earlier parse.
    In_Comment = false;
    later_top_ = false;
    TLine line = Line_At(0, 0);
    while (Has(line)) {
        if (Comment_Line(Text_Of(line)) || In_Comment) {
            line = Next(line);
            continue;
        }
        // The line the level stopped at belongs to no open level and is passed over.
        line = Parse_Level(line, base, later_top_ ? nullptr : &Root);
        if (Has(line))
            line = Next(line);
    }
    // Root becomes its first child, so after a parse Root is the first top-level node itself, with
    // its subtree.
    if (!Root.Nodes.isEmpty()) {
        TNode first = Root.Nodes.first();
        Root = first;
    }
    text_ = QStringView();
}

TSML::TLine TSML::Parse_Level(TLine Start, qsizetype Column, TNode *Parent)
{
    TLine line = Start;
    while (Has(line)) {
        const QStringView text = Text_Of(line);
        if (blanks_before(text, text.size())) {
            if (Parent)
                ++Parent->Blank_Lines;
            line = Next(line);
            continue;
        }
        // A character past code 32 before this level's column means the line belongs to a
        // shallower level, which the caller takes over.
        if (Column > 1 && !blanks_before(text, Column - 1))
            return line;
        // A space in this level's column means a deeper indent that no node here took (an indent
        // one column too deep, for example); it ends the level.
        if (text.size() >= Column && text.at(Column - 1) == u' ')
            return line;
        if (Comment_Line(text) || In_Comment) {
            line = Next(line);
            continue;
        }

        const TSplit split = split_line(text.size() >= Column - 1 ? text.sliced(Column - 1) : QStringView(), Column);
        const QString name = Trim_Text(split.Name);
        // The node that continuations extend and deeper lines go under: the parent's last child.
        TNode *last = Parent && !Parent->Nodes.isEmpty() ? &Parent->Nodes.last() : nullptr;
        // ">" joins with a space and ">|" with CR LF: "a=x" then "> y" gives "x y", and ">| y"
        // gives "x" CR LF "y".
        if (name == u">" || name == u">|") {
            // A continuation with no earlier sibling has nothing to continue and is dropped.
            if (last)
                last->Value += (name == u">" ? QStringLiteral(" ") : QStringLiteral("\r\n")) + Remove_Quotes(split.Value);
            line = Next(line);
            continue;
        }

        const QString node_name = Remove_Quotes(split.Name);
        if (Parent == &Root && !Root.Nodes.isEmpty() && !node_name.isEmpty()) {
            // Only the first top-level node is kept: the others, and all that would go with them,
            // are read and dropped as they come.
            later_top_ = true;
            Parent = nullptr;
            last = nullptr;
        }
        // A line without a name, such as one that is only a "~" remark, makes no node; its deeper
        // lines then go under the sibling before it.
        const bool made = !node_name.isEmpty() && Parent;
        if (made) {
            TNode child;
            child.Name = node_name;
            child.Value = Remove_Quotes(split.Value);
            // The line numbers count from 0, so the node keeps the 1-based one.
            child.Line_Number = line.Number + 1;
            Parent->Nodes.append(std::move(child));
            last = &Parent->Nodes.last();
        }

        if (split.Eq_Column > 0) {
            // Lines blank up to the "=" continue the value, joined without a separator.
            const qsizetype e = split.Eq_Column;
            TLine next = Next(line);
            bool took = false;
            while (Has(next)) {
                const QStringView piece_line = Text_Of(next);
                if (blanks_before(piece_line, piece_line.size())) {
                    next = Next(next);
                    continue;
                }
                // With "key= abc", where "=" is at column 4, the line "     def" is blank through
                // column 4 and longer than that, so "def" is added and the value becomes "abcdef".
                if (!blanks_before(piece_line, e) || piece_line.size() <= e)
                    break;
                QStringView piece = piece_line.sliced(e);
                if (piece.startsWith(u' '))
                    piece = piece.sliced(1);
                if (made)
                    last->Value += Remove_Quotes(piece.toString());
                took = true;
                next = Next(next);
            }
            // Once a value was continued, no deeper level is read for the node; the next line is
            // taken at this level.
            if (took) {
                line = next;
                continue;
            }
        }

        // Deeper lines are children of the last node; with none there, they are read and dropped.
        line = Parse_Level(Next(line), Column + 2, last);
    }
    return line;
}

bool Load_Local_File(const QString &FileName)
{
    const QString caption = QStringLiteral("Error");
    TSML sml;
    sml.FileName = FileName;
    if (!sml.Load()) {
        // The file name follows the reason on a line of its own.
        uLocal::Report_Local_Error(sml.Error + QStringLiteral("\r\n") + FileName, caption);
        return false;
    }
    const TNode localization = sml.Root.Child(QStringLiteral("localization"));
    // Child gives an empty node when there is none, so an empty name here means the node is
    // missing.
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
    // Only "rtl" in lowercase counts, after trimming.
    lang.Rtl = lang.Orientation == u"rtl";
    local.Is_Rtl = lang.Rtl;
    for (const TNode &translator : target.Child(QStringLiteral("translators")).Nodes)
        if (!translator.Name.isEmpty())
            lang.Translators.append({translator.Name, translator.Child_Value(QStringLiteral("email"))});

    const TNode translations = localization.Child(QStringLiteral("translations"));
    // Unlike the check for localization, this one compares in exact letter case, so a node written
    // "Translations" is found by Child but refused here.
    if (translations.Name != u"translations") {
        // The header data read so far is kept even though the load fails.
        Localization = local;
        uLocal::Report_Local_Error(QStringLiteral("The tag \"translations\" not found in localization file."), caption);
        return false;
    }
    // Every child keeps its slot, so a unit's Number is its position among them.
    local.Units.resize(translations.Nodes.size());
    for (qsizetype k = 0; k < translations.Nodes.size(); ++k) {
        const TNode &node = translations.Nodes.at(k);
        // A child that is not "unit" leaves a default unit in its slot, without a Number.
        if (node.Name != u"unit")
            continue;
        uLocal::TTransUnit &unit = local.Units[k];
        unit.Number = k + 1;
        unit.Source = Trim_Text(node.Child_Value(QStringLiteral("source")));
        // The target texts are not trimmed, so their spaces stay as written.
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
