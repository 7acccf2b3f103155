// sml documents: the program's indented settings markup, read into a tree of nodes and written back.
#pragma once
#include "foundation/file_utils.h"
#include "foundation/state_file.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace uParser {

// One node of a document. A node is a value: lookups and the Add operations hand out copies,
// and changing a copy never changes the tree.
struct TNode {
    QString Name;
    QString Value;             // may hold CR LF line breaks
    std::vector<TNode> Nodes;  // children in file order

    // Appends a copy of Child with its whole subtree.
    void Add_Node(const TNode &Child);
    // Append the child {Name, Value} and return a copy of it.
    TNode Add_Text(const QString &Name, const QString &Value);
    TNode Add_Bool(const QString &Name, bool Value);
    TNode Add_Int(const QString &Name, qint64 Value);

    // True only for "true" in any letter case; nothing is trimmed.
    bool As_Boolean() const;
    // The whole value as a 32-bit decimal number, 0 for any other text.
    qint64 As_Integer() const;
    // The LAST direct child of that name (letter case ignored), or an empty node.
    TNode Child(const QString &Name) const;

    bool operator==(const TNode &) const = default;
};

// What a node a file lacks means to a merge: a setting taken out (a document whose writer leaves out
// what is off), or one the file never had (a document whose writer writes every setting: an older
// or a hand-written file).
enum class TMissing_Node { Taken_Out, Never_Written };
// How a merge knows a node in the file as one of its own: by its name as the document's readers look
// it up, in exactly its letter case or in either.
enum class TKey_Case { Exact, Ignored };

// One document and its file. Always a local of the routine that reads or writes it.
class TDataTree {
public:
    QString Marker;  // block-comment marker; empty in every document of the program
    qint64 Marker_Pos = 0;
    bool Skipping = false;
    QString FileName;
    TNode Root;            // unnamed after reading, its children are the top-level lines
    QString Error;         // why the last load or save failed, empty otherwise
    QString Error_Reason;  // the system's own words for a file that could not be read
    // What was wrong with the text the last load or parse read; what was readable is in Root.
    Foundation::TFile_Damage Damage;
    // False: a file that cannot be read is only described in Error, for the caller to report.
    bool Report_Errors = true;

    static constexpr qint64 Default_Max_Bytes = qint64(16) << 20;

    // Appends the file's top-level nodes to Root (Root is not cleared). True when the file was read,
    // also when only in part: Damage then names the first bad line. At most Max_Bytes are read.
    // A blank or missing file name returns False quietly; a file that exists but cannot be read
    // (a pipe, a device or a folder in its place too, refused without waiting) returns False,
    // leaves Root unchanged, and is reported with its reason through the error hook.
    bool Load_From_File(const QString &FileName, qint64 Max_Bytes = Default_Max_Bytes);
    // Writes Root with its subtree to FileName (UTF-8 with a byte-order mark, LF after every line).
    // Base: what the tree was made from (uCommon::TBase); a file changed since is not written. The
    // write is of kind Kind to the door (uWrite_Door).
    // False when FileName is blank, or when writing failed (reported through the error hook;
    // the file that was there stays as it was).
    bool Save_To_File(const uCommon::TBase &Base);
    // The same without telling anyone: a failure's message goes to Message, for a caller that
    // tells the user itself.
    bool Save_To_File(const uCommon::TBase &Base, QString &Message);
    // Writes Root as a settings file shared with other programs (Foundation::Merge_Into_File): what
    // Root changed from Base, the tree this program last read or wrote there (an empty one when it
    // never did), goes over the file as it is now; every other node stays as the file has it. A
    // node is known by its key (Key_Case) and its place among the siblings of that key (Merge_Nodes).
    // The file is read as a load reads it: one that reads damaged is copied aside and told about
    // once before it is written over. False with the message in Message when the file could not be
    // read or written; it stays as it was.
    // Finish, when given, makes the last changes to the merged tree (a node made from the others).
    bool Merge_To_File(const TNode &Base, QString &Message, qint64 Max_Bytes = Default_Max_Bytes,
                       const std::function<void(TNode &Merged)> &Finish = {});
    // The same, a failure reported through the error hook ("Save Failed") as Save_To_File does.
    bool Merge_To_File(const TNode &Base, qint64 Max_Bytes = Default_Max_Bytes);
    // uCommon::Content_Hash of the bytes the last load read (taken before the read: a change during
    // it counts as a change) or the last save wrote; empty when unknown.
    QByteArray File_Hash;
    uWrite_Door::TKind Kind = uWrite_Door::TKind::Other;
    // What a node the file lacks means to Merge_To_File (TMissing_Node, above).
    TMissing_Node Missing = TMissing_Node::Taken_Out;
    // How Merge_To_File knows the file's nodes as its own: as the document's readers look them up.
    TKey_Case Key_Case = TKey_Case::Exact;
    // The first node of that name (letter case ignored), depth first below Root; empty when none.
    TNode Find_Node(const QString &Name) const;

    static void Add_Value(TNode &Parent, const QString &Name, const QString &Value);
    // A child Name without value, holding one value-less child per item, named by the item.
    static void Add_List(TNode &Parent, const QString &Name, const QStringList &Items);

    // The text of the document as the writer lays it out (without the byte-order mark).
    QString To_Text() const;
    // Parses text already decoded from a file, appending to Root as Load_From_File does; a line
    // outside the column rules is noted in Damage.
    void Parse_Text(const QString &Text);
    // Parses one reading of the file (Foundation::Read_State_Bytes of at most Max_Bytes), appending
    // to Root, with the one verdict on it that the load and the merge both answer: Damage names the
    // first thing its reader could not read (bytes of no encoding, control characters, a line
    // outside the column rules, a cut, the bound), Empty a file without any text. File_Hash is the
    // reading's.
    void Parse_Reading(const Foundation::TState_Bytes &Reading, qint64 Max_Bytes);
};

// Theirs with the changes from Base to Mine made over it: a node Mine holds as Base did is taken
// from Theirs (when Theirs lacks it: left out, or Mine's when Theirs never had it), a node Mine
// changed or added is Mine's, one Mine took out is left out, and a node only Theirs has stays. Null
// nodes are nodes not there. Siblings of one key (Case) are known by their place among those of
// that key; where Theirs holds more of a key than Mine and Mine changed or took out that key, the
// merge holds Mine's number of them, so a second merge of the same change finds the same nodes.
std::optional<TNode> Merge_Nodes(const TNode *Theirs, const TNode *Mine, const TNode *Base,
                                 TMissing_Node Missing = TMissing_Node::Taken_Out, TKey_Case Case = TKey_Case::Exact);

// The library has no widgets, so failures of reading and writing are handed to a hook that the
// program points at its message box. Without a hook they go to the Qt warning log.
using TError_Report = std::function<void(const QString &Text, const QString &Caption)>;
void Set_Error_Report(TError_Report Report);
// Hands a failure to the hook, for a writer that words it itself.
void Report_Error(const QString &Text, const QString &Caption);

}  // namespace uParser

using uParser::TDataTree;
