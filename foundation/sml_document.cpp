// Reading and writing sml documents: one node per line, two columns of indent per level,
// "name = value", ">"/">|" continuation lines and "~" comments.
#include "foundation/sml_document.h"

#include "foundation/file_utils.h"
#include "foundation/state_file.h"
#include "foundation/text_utils.h"

#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QDebug>
#include <algorithm>

namespace uParser {
namespace {

using Foundation::TDamage_Kind;
using Foundation::TFile_Damage;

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

// The lines of a text one at a time, cut at CR LF, LF or CR; nothing after a final break.
class TLines {
public:
    explicit TLines(QStringView Text) : FText(Text) { Load(); }
    bool At_End() const { return FAt_End; }
    QStringView Line() const { return FLine; }
    qint64 Number() const { return FNumber; }  // from 1
    qsizetype Start() const { return FStart; }
    void Next()
    {
        FStart = FNext;
        ++FNumber;
        Load();
    }
    void Finish() { FAt_End = true; }

private:
    void Load()
    {
        FAt_End = FStart >= FText.size();
        if (FAt_End)
            return;
        qsizetype End = FStart;
        while (End < FText.size() && FText[End] != u'\n' && FText[End] != u'\r')
            ++End;
        FLine = FText.sliced(FStart, End - FStart);
        FNext = End;
        if (End < FText.size())
            FNext = End + (FText[End] == u'\r' && End + 1 < FText.size() && FText[End + 1] == u'\n' ? 2 : 1);
    }

    QStringView FText;
    QStringView FLine;
    qsizetype FStart = 0;
    qsizetype FNext = 0;
    qint64 FNumber = 1;
    bool FAt_End = true;
};

// A line's indent holds a blank other than a space (a tab): the reader takes it for one column,
// where its writer may have meant several.
bool Tab_In_Indent(QStringView Line)
{
    for (const QChar C : Line) {
        if (C.unicode() > 32)
            return false;
        if (C != u' ')
            return true;
    }
    return false;  // blanks only: no line to place
}

// A thousand levels: a line deeper than that is lost like any line out of its column.
constexpr qsizetype Deepest_Column = 2 * 1000 + 1;

// Reads a text in two passes that take the same lines: the first only counts each node's children,
// so the second gives every node's list its exact size. A tree of short lines then costs a fixed
// amount per node, and the number of nodes is bounded by the text's size.
class TReader {
public:
    // Building: Counts holds what the counting pass found; counting: it is filled.
    TReader(TDataTree &Doc, QStringView Text, bool Build, std::vector<quint32> &Counts, qint64 Max_Nodes)
        : Doc(Doc), Lines(Text), Build(Build), Counts(Counts), Max_Nodes(Max_Nodes)
    {}

    void Read()
    {
        Doc.Skipping = false;
        while (!Lines.At_End()) {
            const QStringView Line = Lines.Line();
            if (Is_Marker_Line(Line)) {
                Doc.Skipping = !Doc.Skipping;
                Lines.Next();
            } else if (Doc.Skipping) {
                Lines.Next();
            } else {
                Parse_Level(1, Build ? &Doc.Root : nullptr, Root_Slot);
                if (!Lines.At_End()) {
                    // The line the top level stopped at starts with a blank: it is passed over, and
                    // so is every line up to the next one in column 1.
                    if (!All_Blank(Lines.Line()))
                        Lost();
                    Lines.Next();
                }
            }
        }
    }

    quint32 Top_Count() const { return Root_Count; }

    TFile_Damage Damage;
    qsizetype Stop = -1;  // where the bound on nodes ended the reading

private:
    static constexpr size_t Root_Slot = size_t(-1);

    TDataTree &Doc;
    TLines Lines;
    const bool Build;
    std::vector<quint32> &Counts;
    quint32 Root_Count = 0;
    size_t Next_Slot = 0;
    qint64 Nodes = 0;
    const qint64 Max_Nodes;

    void Lost() { Damage.Take({TDamage_Kind::Layout, Lines.Number(), {}}); }

    quint32 &Count(size_t Slot) { return Slot == Root_Slot ? Root_Count : Counts[Slot]; }

    bool Is_Marker_Line(QStringView Line)
    {
        if (Doc.Marker.isEmpty())
            return false;
        const qsizetype at = Line.indexOf(Doc.Marker);
        if (at < 0)
            return false;
        Doc.Marker_Pos = at + 1;
        return true;
    }

    // Reads the nodes of one level, whose lines start in column Column (1-based), into Parent (or
    // counts them in Slot), up to the first line that does not belong to it.
    void Parse_Level(qsizetype Column, TNode *Parent, size_t Slot)
    {
        // The child this call read last, whose children may also follow its continuation lines.
        bool Has_Last = false;
        size_t Last_Slot = 0;
        while (!Lines.At_End()) {
            const QStringView line = Lines.Line();
            if (line.isEmpty()) {
                Lines.Next();
                continue;
            }
            if (Column > 1 && !All_Blank(line.left(Column - 1)))
                return;  // belongs to an enclosing level
            if (line.size() < Column) {
                Lines.Next();  // blanks only, too short to reach this level
                continue;
            }
            if (line[Column - 1] == u' ' || Column > Deepest_Column)
                return;  // deeper than this level allows
            if (Is_Marker_Line(line)) {
                Doc.Skipping = !Doc.Skipping;
                Lines.Next();
                continue;
            }
            if (Doc.Skipping) {
                Lines.Next();
                continue;
            }
            if (Build && Tab_In_Indent(line))
                Damage.Take({TDamage_Kind::Tab_Indent, Lines.Number(), {}});
            const TSplit split = Split_Line(line.mid(Column - 1).toString());
            if (!split.Quoted && (split.Name == u">" || split.Name == u">|")) {
                // A continuation without an earlier sibling has nothing to continue: dropped.
                if (Build && Parent->Nodes.empty())
                    Lost();
                else if (Build)
                    Parent->Nodes.back().Value +=
                        (split.Name == u">" ? QStringLiteral(" ") : QStringLiteral("\r\n")) + split.Value;
                Lines.Next();
                // A node of several lines keeps the children that follow its last line.
                if (Has_Last)
                    Parse_Level(Column + 2, Build ? &Parent->Nodes.back() : nullptr, Last_Slot);
                continue;
            }
            if (Nodes == Max_Nodes) {
                Damage.Take({TDamage_Kind::Too_Many_Lines, Lines.Number(), {}});
                Stop = Lines.Start();
                Lines.Finish();
                return;
            }
            ++Nodes;
            TNode *child = nullptr;
            size_t child_slot = 0;
            if (Build) {
                Parent->Nodes.push_back(
                    TNode{split.Quoted ? split.Name : uCommon::Remove_Quotes(split.Name), split.Value, {}});
                child = &Parent->Nodes.back();
                child_slot = Next_Slot++;
                if (child_slot < Counts.size())
                    child->Nodes.reserve(Counts[child_slot]);
            } else {
                ++Count(Slot);
                child_slot = Counts.size();
                Counts.push_back(0);
            }
            Has_Last = true;
            Last_Slot = child_slot;
            Lines.Next();
            Parse_Level(Column + 2, child, child_slot);
        }
    }
};

void Write_Node(QString &Out, const TNode &Node, qsizetype Indent)
{
    // The reader leaves control characters out, so they are not written either.
    QString name = Foundation::Without_Controls(Node.Name);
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
        Out += blanks + (quoted ? name : Protect_Comment(name)) + u'\n';
    } else {
        // One line per line of the value; a final line break makes no extra line.
        const QString value = Foundation::Without_Controls(Node.Value);
        TLines values(value);
        const QString line = blanks + name + QStringLiteral(" = ") + Protect_Comment(values.Line().toString());
        Out += line + u'\n';
        // Continuation "=" signs line up under the node's own "=", for names of settings. Past
        // forty columns they do not: a long name over many lines would make the text grow with
        // their product.
        const qsizetype column = line.indexOf(u'=') + 1;
        const QString gap(std::clamp<qsizetype>(column - Indent - 4, 0, 40), u' ');
        for (values.Next(); !values.At_End(); values.Next())
            Out += blanks + QStringLiteral(">|") + gap + QStringLiteral(" = ") +
                   Protect_Comment(values.Line().toString()) + u'\n';
    }
    for (const TNode &child : Node.Nodes)
        if (!child.Name.isEmpty())
            Write_Node(Out, child, Indent + 2);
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

// The key a node is looked up by: its name as the reader gives it back (trimmed), in either letter
// case where the document's readers ignore it.
QString Key_Of(const TNode &Node, TKey_Case Case)
{
    const QString Name = uCommon::Trim_Text(Node.Name);
    return Case == TKey_Case::Ignored ? uCommon::Upper_Text(Name) : Name;
}

// A node's children by key: each key's children in file order, and the key of each child in order.
struct TGroups {
    QHash<QString, std::vector<const TNode *>> By_Key;
    std::vector<QString> Order;

    explicit TGroups(const TNode *Parent, TKey_Case Case)
    {
        if (!Parent)
            return;
        Order.reserve(Parent->Nodes.size());
        for (const TNode &Child : Parent->Nodes) {
            Order.push_back(Key_Of(Child, Case));
            By_Key[Order.back()].push_back(&Child);
        }
    }
    const std::vector<const TNode *> &Of(const QString &Key) const
    {
        static const std::vector<const TNode *> None;
        const auto At = By_Key.constFind(Key);
        return At == By_Key.cend() ? None : *At;
    }
};

const TNode *At(const std::vector<const TNode *> &Group, size_t I) { return I < Group.size() ? Group[I] : nullptr; }

bool Same_Group(const std::vector<const TNode *> &A, const std::vector<const TNode *> &B)
{
    return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const TNode *X, const TNode *Y) { return *X == *Y; });
}

}  // namespace

std::optional<TNode> Merge_Nodes(const TNode *Theirs, const TNode *Mine, const TNode *Base, TMissing_Node Missing,
                                 TKey_Case Case)
{
    if (Mine == nullptr ? Base == nullptr : Base != nullptr && *Mine == *Base) {
        if (!Theirs)
            return Mine && Missing == TMissing_Node::Never_Written ? std::optional<TNode>(*Mine) : std::nullopt;
        // Theirs as it is; a file that never had some of Mine's nodes gets them below.
        if (!Mine || Missing == TMissing_Node::Taken_Out)
            return *Theirs;
    }
    if (!Mine)
        return std::nullopt;
    if (!Theirs)
        return *Mine;
    // The value is the file's where this program left it as it read it. So is the name, unless this
    // program changed the node's line: then its name is spelled as the program's readers look for it.
    const bool Value_Kept = Base && Mine->Value == Base->Value;
    TNode Out{Value_Kept && Mine->Name == Base->Name ? Theirs->Name : Mine->Name,
              Value_Kept ? Theirs->Value : Mine->Value,
              {}};
    const TGroups Mine_Groups(Mine, Case), Their_Groups(Theirs, Case), Base_Groups(Base, Case);
    // The children of one key. A group this program left as it read it stays as the file has it,
    // however many the file holds. One it changed holds as many as this program's, each merged with
    // the file's child at its place; the file's others of that key go, since the program would read
    // one of them in place of its own (a setting taken out would still be there).
    QHash<QString, std::vector<std::optional<TNode>>> Merged;
    const auto Merge_Group = [&](const QString &Key) {
        if (Merged.contains(Key))
            return;
        const std::vector<const TNode *> &M = Mine_Groups.Of(Key), &T = Their_Groups.Of(Key), &B = Base_Groups.Of(Key);
        std::vector<std::optional<TNode>> &Result = Merged[Key];
        const bool Unchanged = Same_Group(M, B);
        const size_t Count = !Unchanged                                  ? M.size()
                             : Missing == TMissing_Node::Never_Written ? std::max(M.size(), T.size())
                                                                       : T.size();
        Result.reserve(Count);
        for (size_t I = 0; I < Count; ++I) {
            // A changed group keeps each of this program's nodes, also one the file lacks: dropped,
            // it would shift the places the next merge knows that key's nodes by.
            if (!Unchanged && !At(T, I))
                Result.push_back(*At(M, I));
            else
                Result.push_back(Merge_Nodes(At(T, I), At(M, I), At(B, I), Missing, Case));
        }
    };
    Out.Nodes.reserve(Mine->Nodes.size());
    // Mine's nodes in Mine's order, then those only the file has, in the file's order.
    QHash<QString, size_t> Seen;
    for (const QString &Key : Mine_Groups.Order) {
        Merge_Group(Key);
        const size_t I = Seen[Key]++;
        std::vector<std::optional<TNode>> &Result = Merged[Key];
        if (I < Result.size() && Result[I])
            Out.Nodes.push_back(std::move(*Result[I]));
    }
    Seen.clear();
    for (const QString &Key : Their_Groups.Order) {
        Merge_Group(Key);
        const size_t I = Seen[Key]++;
        std::vector<std::optional<TNode>> &Result = Merged[Key];
        if (I >= Mine_Groups.Of(Key).size() && I < Result.size() && Result[I])
            Out.Nodes.push_back(std::move(*Result[I]));
    }
    return Out;
}

void Set_Error_Report(TError_Report Report) { Error_Report() = std::move(Report); }

void Report_Error(const QString &Text, const QString &Caption) { Report(Text, Caption); }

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

bool TDataTree::Load_From_File(const QString &FileName, qint64 Max_Bytes)
{
    this->FileName = FileName;
    Error.clear();
    Error_Reason.clear();
    Damage = Foundation::TFile_Damage();
    File_Hash.clear();
    // Something there that is no regular file (a pipe, a folder) is refused below with its reason.
    if (uCommon::Is_Blank(FileName) || !QFileInfo::exists(FileName))
        return false;
    Foundation::TState_Bytes Reading;
    if (!Foundation::Read_State_Bytes(FileName, Max_Bytes, Reading, &Error_Reason)) {
        Error = QStringLiteral("Can not read file. \r") + FileName + u'\r' + Error_Reason;
        if (Report_Errors)
            Report(Error, QStringLiteral("Read Failed"));
        return false;
    }
    if (!Reading.Exists)
        return false;
    Parse_Reading(Reading, Max_Bytes);
    return true;
}

void TDataTree::Parse_Reading(const Foundation::TState_Bytes &Reading, qint64 Max_Bytes)
{
    const Foundation::TState_Text State = Foundation::Decode_State_Bytes(Reading.Bytes, Reading.Over, Max_Bytes);
    // The reading of exactly the bytes parsed here.
    File_Hash = Reading.Hash;
    const size_t before = Root.Nodes.size();
    Damage = State.Damage;
    Parse_Text(State.Text);
    // The writer always writes a top node: a file without any was emptied.
    if (!Damage && Root.Nodes.size() == before && uCommon::Is_Blank(State.Text))
        Damage = {Foundation::TDamage_Kind::Empty, 0, {}};
}

void TDataTree::Parse_Text(const QString &Text)
{
    // Every node costs some hundred bytes whatever its line's length: at most one per twelve
    // characters (and a thousand in any text) keeps what a file can make the reader allocate in
    // proportion to its size. The program's own files have lines of twenty characters and more.
    const qint64 max_nodes = 1024 + Text.size() / 12;
    std::vector<quint32> counts;
    TReader counting(*this, Text, false, counts, max_nodes);
    counting.Read();
    const QStringView taken = counting.Stop < 0 ? QStringView(Text) : QStringView(Text).first(counting.Stop);
    Root.Nodes.reserve(Root.Nodes.size() + counting.Top_Count());
    TReader building(*this, taken, true, counts, max_nodes);
    building.Read();
    Damage.Take(building.Damage);
    Damage.Take(counting.Damage.Kind == Foundation::TDamage_Kind::Too_Many_Lines ? counting.Damage
                                                                                 : Foundation::TFile_Damage());
}

QString TDataTree::To_Text() const
{
    QString text;
    if (Root.Name.isEmpty()) {
        // A tree as read has an unnamed root: its children are the top level.
        for (const TNode &child : Root.Nodes)
            if (!child.Name.isEmpty())
                Write_Node(text, child, 0);
    } else {
        Write_Node(text, Root, 0);
    }
    return text;
}

bool TDataTree::Save_To_File(const uCommon::TBase &Base)
{
    if (Save_To_File(Base, Error))
        return true;
    if (!Error.isEmpty())
        Report(Error, QStringLiteral("Save Failed"));
    return false;
}

bool TDataTree::Save_To_File(const uCommon::TBase &Base, QString &Message)
{
    Message.clear();
    if (uCommon::Is_Blank(FileName))
        return false;
    QString reason;
    const QByteArray Bytes = QByteArray("\xEF\xBB\xBF") + To_Text().toUtf8();
    if (uCommon::Write_File(FileName, Kind, Base, Bytes, &reason)) {
        File_Hash = uCommon::Content_Hash(Bytes);
        return true;
    }
    Message = uCommon::Write_Failure_Text(FileName, reason);
    return false;
}

bool TDataTree::Merge_To_File(const TNode &Base, qint64 Max_Bytes)
{
    if (Merge_To_File(Base, Error, Max_Bytes))
        return true;
    if (!Error.isEmpty())
        Report(Error, QStringLiteral("Save Failed"));
    return false;
}

bool TDataTree::Merge_To_File(const TNode &Base, QString &Message, qint64 Max_Bytes,
                              const std::function<void(TNode &Merged)> &Finish)
{
    Message.clear();
    if (uCommon::Is_Blank(FileName))
        return false;
    // Both as a read tree has them: an unnamed root above the top-level nodes.
    const auto Unnamed = [](const TNode &Top) { return Top.Name.isEmpty() ? Top : TNode{{}, {}, {Top}}; };
    const TNode Mine = Unnamed(Root), Was = Unnamed(Base);
    const auto Merge = [&](const Foundation::TState_Bytes &Now) -> Foundation::TSettings_Merged {
        // Read as a load reads it, with the same verdict on what could not be read.
        TDataTree Theirs;
        if (Now.Exists)
            Theirs.Parse_Reading(Now, Max_Bytes);
        // A node a damaged file lacks may have stood on a line that could not be read: this
        // program's is kept, as if the file never had it.
        const TMissing_Node Lacking = Theirs.Damage ? TMissing_Node::Never_Written : Missing;
        TDataTree Merged;
        // A file gone or emptied keeps nothing of another program's: this program's tree is written.
        Merged.Root = Theirs.Root.Nodes.empty() ? Mine
                                                : Merge_Nodes(&Theirs.Root, &Mine, &Was, Lacking, Key_Case).value_or(TNode());
        if (Finish)
            Finish(Merged.Root);
        return {QByteArray("\xEF\xBB\xBF") + Merged.To_Text().toUtf8(), {}, Theirs.Damage};
    };
    return Foundation::Merge_Into_File(FileName, Max_Bytes, Merge, &Message);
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
