// Any bytes as a settings file another program left, merged with this program's change to it. The
// input is the file as it is now, then, each after a line "%%", this program's tree and the tree it
// had read (when missing: the file's own tree, and nothing read). The file is read as the merge
// reads it (its damage counts); the merged tree must read back as written, and a second merge of the
// same change over what was written, or one after this program took its write as read, must change
// nothing. Every way of knowing a node (missing nodes taken out or never written, letter case
// exact or ignored) is tried.
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "fuzz_budget.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using uParser::TKey_Case;
using uParser::TMissing_Node;
using uParser::TNode;

TNode Parsed(const QString &Text)
{
    TDataTree Doc;
    Doc.Parse_Text(Text);
    return Doc.Root;
}

TNode Parsed(QByteArrayView Bytes) { return Parsed(Foundation::Decode_State_Bytes(Bytes).Text); }

QString Text_Of(const TNode &Tree)
{
    TDataTree Doc;
    Doc.Root = Tree;
    return Doc.To_Text();
}

// The nodes the writer writes: those with a name, and below them.
qint64 Written_Nodes(const TNode &Node)
{
    qint64 Count = 0;
    for (const TNode &Child : Node.Nodes)
        if (!Child.Name.isEmpty())
            Count += 1 + Written_Nodes(Child);
    return Count;
}

[[noreturn]] void Fail(const char *What, const QString &Expected, const QString &Got)
{
    std::fprintf(stderr, "settings merge: %s\n--- expected\n%s--- got\n%s---\n", What, Expected.toUtf8().constData(),
                 Got.toUtf8().constData());
    std::abort();
}

struct TInput {
    TDataTree Theirs;  // the file as its reader took it, with its damage
    TNode Mine, Base;
};

TNode Merge(const TNode &Theirs, const TNode &Mine, const TNode &Base, TMissing_Node Missing, TKey_Case Case)
{
    // As Merge_To_File: a file without any node is written with this program's tree.
    if (Theirs.Nodes.empty())
        return Mine;
    return uParser::Merge_Nodes(&Theirs, &Mine, &Base, Missing, Case).value_or(TNode());
}

void Check(const TInput &In, TMissing_Node Missing, TKey_Case Case)
{
    // A node the damaged file lacks may have stood on a line that could not be read.
    const TMissing_Node Lacking = In.Theirs.Damage ? TMissing_Node::Never_Written : Missing;
    const TNode Merged = Merge(In.Theirs.Root, In.Mine, In.Base, Lacking, Case);
    const QString Text = Text_Of(Merged);
    // More nodes than the reader takes from a text of that size: the reader's bound, not the merge.
    if (Written_Nodes(Merged) > 1024 + Text.size() / 12)
        return;
    const TNode Read = Parsed(Text);
    if (Written_Nodes(Read) != Written_Nodes(Merged))
        Fail("the merged tree does not read back whole", Text, Text_Of(Read));
    const QString Read_Text = Text_Of(Read);
    if (Parsed(Read_Text) != Read)
        Fail("what was written does not read back as written", Read_Text, Text_Of(Parsed(Read_Text)));
    // An empty file is written with this program's tree whatever was read: no second merge to compare.
    if (Read.Nodes.empty())
        return;
    const QString Again = Text_Of(Parsed(Text_Of(Merge(Read, In.Mine, In.Base, Missing, Case))));
    if (Again != Read_Text)
        Fail("the same change merged again changed the file", Read_Text, Again);
    const QString After = Text_Of(Parsed(Text_Of(Merge(Read, In.Mine, In.Mine, Missing, Case))));
    if (After != Read_Text)
        Fail("a merge after this program's own write changed the file", Read_Text, After);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size)
{
    const QByteArrayView Bytes(reinterpret_cast<const char *>(Data), qsizetype(Size));
    // The file, this program's tree, the tree it read.
    QList<QByteArrayView> Parts;
    constexpr QByteArrayView Separator("\n%%\n");
    for (qsizetype From = 0;;) {
        const qsizetype At = Parts.size() < 2 ? Bytes.indexOf(Separator, From) : -1;
        if (At < 0) {
            Parts.append(Bytes.sliced(From));
            break;
        }
        Parts.append(Bytes.sliced(From, At + 1 - From));
        From = At + Separator.size();
    }
    TInput In;
    FuzzBudget::Run_Within_Budget(Size, [&] {
        Foundation::TState_Bytes Now;
        Now.Exists = true;
        Now.Bytes = Parts[0].toByteArray();
        In.Theirs.Parse_Reading(Now, qint64(Now.Bytes.size()) + 1);
        In.Mine = Parts.size() > 1 ? Parsed(Parts[1]) : In.Theirs.Root;
        In.Base = Parts.size() > 2 ? Parsed(Parts[2]) : TNode();
    });
    // The merges and the writes follow the trees, so they run outside the reader's budget.
    for (const TMissing_Node Missing : {TMissing_Node::Taken_Out, TMissing_Node::Never_Written})
        for (const TKey_Case Case : {TKey_Case::Exact, TKey_Case::Ignored})
            Check(In, Missing, Case);
    return 0;
}
