// Reading and writing sml documents: one node per line, two columns of indent per level,
// "name = value", ">"/">|" continuation lines and "~" comments.
#include "foundation/sml_document.h"

#include "foundation/file_utils.h"
#include "foundation/text_utils.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <QDebug>
#include <algorithm>

namespace uParser {
namespace {

TError_Report &Error_Report()
{
    static TError_Report report;
    return report;
}

void Report(const QString &Text, const QString &Caption)
{
    if (Error_Report())
        Error_Report()(Text, Caption);
    else
        qWarning().noquote() << Caption << ":" << Text;
}

bool All_Blank(QStringView Text)
{
    return std::all_of(Text.begin(), Text.end(), [](QChar c) { return c.unicode() <= 32; });
}

// The comment rule: the first "~" starts a comment unless a backslash stands before it,
// in which case the backslash goes and the text stays whole.
QString Cut_Comment(const QString &Text, bool *Cut = nullptr)
{
    const qsizetype at = Text.indexOf(u'~');
    if (at < 0)
        return Text;
    if (at > 0 && Text[at - 1] == u'\\')
        return Text.left(at - 1) + Text.mid(at);
    if (Cut)
        *Cut = true;
    return Text.left(at);
}

// The writer's side of the comment rule: protect the first "~" so the reader keeps the text whole.
QString Protect_Comment(const QString &Text)
{
    const qsizetype at = Text.indexOf(u'~');
    if (at < 0)
        return Text;
    return Text.left(at) + u'\\' + Text.mid(at);
}

struct TSplit {
    QString Name;
    QString Value;
    bool Quoted = false;  // the name was written in quotes: taken as it stands
};

// A name in quotes, "" standing for one quote, then " = value", a comment or nothing. False for
// any other line, which is read the plain way.
bool Split_Quoted(const QString &Text, TSplit &Result)
{
    if (!Text.startsWith(u'"'))
        return false;
    QString name;
    qsizetype i = 1;
    for (;; ++i) {
        if (i >= Text.size())
            return false;
        if (Text[i] == u'"') {
            if (i + 1 < Text.size() && Text[i + 1] == u'"') {
                name += u'"';
                ++i;
                continue;
            }
            ++i;
            break;
        }
        name += Text[i];
    }
    while (i < Text.size() && Text[i] == u' ')
        ++i;
    if (i < Text.size() && Text[i] != u'~' && Text[i] != u'=')
        return false;
    Result.Name = name;
    Result.Quoted = true;
    if (i < Text.size() && Text[i] == u'=') {
        QString value = Text.mid(i + 1);
        if (value.startsWith(u' '))
            value.remove(0, 1);
        Result.Value = Cut_Comment(value);
    }
    return true;
}

TSplit Split_Line(const QString &Text)
{
    TSplit result;
    if (Split_Quoted(Text, result))
        return result;
    // A "=" in the first position belongs to the name.
    const qsizetype eq = Text.indexOf(u'=', 1);
    if (eq > 0) {
        result.Name = uCommon::Trim_Text(Text.left(eq));
        QString value = Text.mid(eq + 1);
        if (value.startsWith(u' '))
            value.remove(0, 1);
        result.Value = Cut_Comment(value);
    } else {
        bool cut = false;
        result.Name = Cut_Comment(uCommon::Trim_Text(Text), &cut);
        if (cut)
            result.Name = uCommon::Trim_Text(result.Name);
    }
    return result;
}

class TReader {
public:
    TReader(TDataTree &Doc, const QStringList &Lines) : Doc(Doc), Lines(Lines) {}

    void Read()
    {
        Doc.Skipping = false;
        qsizetype i = 0;
        while (i < Lines.size()) {
            if (Is_Marker_Line(Lines[i])) {
                Doc.Skipping = !Doc.Skipping;
                ++i;
            } else if (Doc.Skipping) {
                ++i;
            } else {
                // The line the top level stopped at starts with a blank: pass over it.
                i = Parse_Level(i, 1, Doc.Root) + 1;
            }
        }
    }

private:
    TDataTree &Doc;
    const QStringList &Lines;

    bool Is_Marker_Line(const QString &Line)
    {
        if (Doc.Marker.isEmpty())
            return false;
        const qsizetype at = Line.indexOf(Doc.Marker);
        if (at < 0)
            return false;
        Doc.Marker_Pos = at + 1;
        return true;
    }

    // Reads the nodes of one level, whose lines start in column Column (1-based), into Parent.
    // Returns the index of the first line it did not take.
    qsizetype Parse_Level(qsizetype Start, qsizetype Column, TNode &Parent)
    {
        qsizetype i = Start;
        while (i < Lines.size()) {
            const QString &line = Lines[i];
            if (line.isEmpty()) {
                ++i;
                continue;
            }
            if (Column > 1 && !All_Blank(QStringView(line).left(Column - 1)))
                return i;  // belongs to an enclosing level
            if (line.size() < Column) {
                ++i;  // blanks only, too short to reach this level
                continue;
            }
            if (line[Column - 1] == u' ')
                return i;  // deeper than this level allows
            if (Is_Marker_Line(line)) {
                Doc.Skipping = !Doc.Skipping;
                ++i;
                continue;
            }
            if (Doc.Skipping) {
                ++i;
                continue;
            }
            const TSplit split = Split_Line(line.mid(Column - 1));
            if (!split.Quoted && (split.Name == u">" || split.Name == u">|")) {
                // A continuation without an earlier sibling has nothing to continue: dropped.
                if (!Parent.Nodes.empty())
                    Parent.Nodes.back().Value +=
                        (split.Name == u">" ? QStringLiteral(" ") : QStringLiteral("\r\n")) + split.Value;
                ++i;
                continue;
            }
            Parent.Nodes.push_back(
                TNode{split.Quoted ? split.Name : uCommon::Remove_Quotes(split.Name), split.Value, {}});
            i = Parse_Level(i + 1, Column + 2, Parent.Nodes.back());
        }
        return i;
    }
};

QStringList Value_Lines(const QString &Value)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = Value.split(breaks);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();  // a final line break makes no extra line
    return lines;
}

void Write_Node(QStringList &Out, const TNode &Node, qsizetype Indent)
{
    QString name = Node.Name;
    const QString trimmed = uCommon::Trim_Text(name);
    // Quoted where the plain form would read back otherwise: continuation marks, a "=", a leading
    // blank (taken for indent), or quotes of its own at the start. Trailing blanks stay plain: the
    // options file pads names with them to line up its "=" signs.
    const bool quoted = trimmed == u">" || trimmed == u">|" || (!name.isEmpty() && name.front().unicode() <= 32) ||
                        name.contains(u'=') || name.startsWith(u'"');
    if (quoted)
        name = u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
    const QString blanks(Indent, u' ');
    if (uCommon::Is_Blank(Node.Value)) {
        Out << blanks + (quoted ? name : Protect_Comment(name));
    } else {
        const QStringList values = Value_Lines(Node.Value);
        const QString line = blanks + name + QStringLiteral(" = ") + Protect_Comment(values.first());
        Out << line;
        // Continuation "=" signs line up under the node's own "=".
        const qsizetype column = line.indexOf(u'=') + 1;
        const QString gap(std::max<qsizetype>(column - Indent - 4, 0), u' ');
        for (qsizetype i = 1; i < values.size(); ++i)
            Out << blanks + QStringLiteral(">|") + gap + QStringLiteral(" = ") + Protect_Comment(values[i]);
    }
    for (const TNode &child : Node.Nodes)
        if (!child.Name.isEmpty())
            Write_Node(Out, child, Indent + 2);
}

// A byte-order mark decides; else strict UTF-8; else Windows-1252.
bool Decode(const QByteArray &Bytes, QString &Text)
{
    if (auto bom = QStringConverter::encodingForData(Bytes)) {
        QStringDecoder decoder(*bom);  // drops the byte-order mark
        Text = decoder.decode(Bytes);
        return !decoder.hasError();
    }
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    Text = utf8.decode(Bytes);
    if (!utf8.hasError())
        return true;
    QStringDecoder ansi("windows-1252");
    Text = ansi.decode(Bytes);
    return ansi.isValid() && !ansi.hasError();
}

void Find_First(const TNode &Node, const QString &Upper_Name, const TNode *&Found)
{
    for (const TNode &child : Node.Nodes) {
        if (Found)
            return;
        if (uCommon::Upper_Text(child.Name) == Upper_Name) {
            Found = &child;
            return;
        }
        Find_First(child, Upper_Name, Found);
    }
}

}  // namespace

void Set_Error_Report(TError_Report Report) { Error_Report() = std::move(Report); }

void TNode::Add_Node(const TNode &Child) { Nodes.push_back(Child); }

TNode TNode::Add_Text(const QString &Name, const QString &Value)
{
    Nodes.push_back(TNode{Name, Value, {}});
    return Nodes.back();
}

TNode TNode::Add_Bool(const QString &Name, bool Value)
{
    return Add_Text(Name, Value ? QStringLiteral("true") : QStringLiteral("false"));
}

TNode TNode::Add_Int(const QString &Name, qint64 Value) { return Add_Text(Name, uCommon::Int_To_Str(Value)); }

bool TNode::As_Boolean() const { return uCommon::Upper_Text(Value) == uCommon::Upper_Text(QStringLiteral("true")); }

qint64 TNode::As_Integer() const { return uCommon::Str_To_Int(Value); }

TNode TNode::Child(const QString &Name) const
{
    const QString upper = uCommon::Upper_Text(Name);
    for (auto it = Nodes.rbegin(); it != Nodes.rend(); ++it)
        if (uCommon::Upper_Text(it->Name) == upper)
            return *it;
    return TNode();
}

bool TDataTree::Load_From_File(const QString &FileName)
{
    this->FileName = FileName;
    Error.clear();
    if (uCommon::Is_Blank(FileName) || !QFileInfo(FileName).isFile())
        return false;
    QFile file(FileName);
    QString text;
    if (!file.open(QIODevice::ReadOnly)) {
        Error = QStringLiteral("Can not read file. \r") + FileName;
        Report(Error, QStringLiteral("Read Failed"));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || !Decode(bytes, text)) {
        Error = QStringLiteral("Can not read file. \r") + FileName;
        Report(Error, QStringLiteral("Read Failed"));
        return false;
    }
    Parse_Text(text);
    return true;
}

void TDataTree::Parse_Text(const QString &Text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = Text.split(breaks);
    TReader(*this, lines).Read();
}

QString TDataTree::To_Text() const
{
    QStringList out;
    if (Root.Name.isEmpty()) {
        // A tree as read has an unnamed root: its children are the top level.
        for (const TNode &child : Root.Nodes)
            if (!child.Name.isEmpty())
                Write_Node(out, child, 0);
    } else {
        Write_Node(out, Root, 0);
    }
    QString text;
    for (const QString &line : out)
        text += line + u'\n';
    return text;
}

bool TDataTree::Save_To_File()
{
    Error.clear();
    if (uCommon::Is_Blank(FileName))
        return false;
    QSaveFile file(FileName);
    bool written = false;
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + To_Text().toUtf8();
        written = file.write(bytes) == bytes.size() && file.commit();
    }
    if (written)
        return true;
    Error = QStringLiteral("Can not save file. \r");
    if (uCommon::Is_File_Read_Only(FileName))
        Error += QStringLiteral("Access denied.\r");
    Error += FileName;
    Report(Error, QStringLiteral("Save Failed"));
    return false;
}

TNode TDataTree::Find_Node(const QString &Name) const
{
    if (Name.isEmpty())
        return TNode();
    const TNode *found = nullptr;
    Find_First(Root, uCommon::Upper_Text(Name), found);
    return found ? *found : TNode();
}

void TDataTree::Add_Value(TNode &Parent, const QString &Name, const QString &Value) { Parent.Add_Text(Name, Value); }

void TDataTree::Add_List(TNode &Parent, const QString &Name, const QStringList &Items)
{
    TNode list{Name, QString(), {}};
    for (const QString &item : Items)
        list.Add_Text(item, QString());
    Parent.Add_Node(list);
}

}  // namespace uParser
