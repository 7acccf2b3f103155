// The ISO list file and the search of the language picker.
#include "dialogs/language_list.h"

#include "foundation/sml_document.h"
#include "foundation/text_utils.h"

#include <QFileInfo>

namespace uLanguage_List {

namespace {

// Names match in any letter case. When several children match, the last one wins because Value is
// overwritten. No match gives an unset value.
std::optional<QString> Key(const uParser::TNode &Language, const QString &Name)
{
    const QString Upper = QelUtil::Upper_Text(Name);
    std::optional<QString> Value;
    for (const uParser::TNode &Child : Language.Nodes)
        if (QelUtil::Upper_Text(Child.Name) == Upper)
            Value = Child.Value;
    return Value;
}

}  // namespace

TRead_Result Read_Language_File(const QString &Path, TLanguage_File &File)
{
    // File is reset first, so every result other than Read leaves it empty.
    File = TLanguage_File();
    if (!QFileInfo::exists(Path))
        return TRead_Result::Missing;
    TDataTree Tree;
    // A file that fails to load, or has no top node, is reported as Not_A_List rather than
    // Missing.
    if (!Tree.Load_From_File(Path) || Tree.Root.Nodes.empty())
        return TRead_Result::Not_A_List;
    // Only the first top node is read, and its name must be "languages" in any letter case.
    // Root_Name keeps the file's own spelling.
    const uParser::TNode &Top = Tree.Root.Nodes.front();
    if (QelUtil::Upper_Text(Top.Name) != QelUtil::Upper_Text(QStringLiteral("languages")))
        return TRead_Result::Not_A_List;
    File.Root_Name = Top.Name;
    File.Languages.reserve(qsizetype(Top.Nodes.size()));
    // Each child of the top node becomes one language, named by the child's node name.
    for (const uParser::TNode &Node : Top.Nodes)
        File.Languages.append({Node.Name, Key(Node, QStringLiteral("Code 2")), Key(Node, QStringLiteral("Code 1")),
                               Key(Node, QStringLiteral("Plural"))});
    return TRead_Result::Read;
}

qint64 Find_Node(const QStringList &Texts, qint64 Selected, const QString &Text, bool From_Next)
{
    const qint64 Count = Texts.size();
    // With fewer than two nodes, or an empty search text, the selection stays as it is.
    if (Count < 2 || Text.isEmpty())
        return Selected;
    const QString Wanted = QelUtil::Upper_Text(Text);
    // A Selected of -1 starts at 0. The last node with From_Next gives Count, which the modulo
    // below turns into 0.
    const qint64 Start = std::clamp<qint64>(Selected + (From_Next ? 1 : 0), 0, Count);
    for (qint64 Step = 0; Step < Count; ++Step) {
        // With Count 5 and Start 3, the nodes are visited as 3, 4, 0, 1, 2; each is tested once.
        const qint64 I = (Start + Step) % Count;
        if (QelUtil::Upper_Text(Texts.at(I)).contains(Wanted))
            return I;
    }
    return Selected;
}

}  // namespace uLanguage_List
