// The language picker's data without widgets: the ISO list file read into named languages with their
// present keys, and the search through the picker's nodes in tree order.
#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace uLanguage_List {

// One language of the list; a key absent from the file stays unset (a present key may be empty).
struct TLanguage_Entry {
    QString Name;
    std::optional<QString> Code2;
    std::optional<QString> Code1;
    std::optional<QString> Plural;
};

struct TLanguage_File {
    QString Root_Name;  // the file's top node, "languages"
    QList<TLanguage_Entry> Languages;
};

enum class TRead_Result { Read, Missing, Not_A_List };

// Reads the list file. The keys are taken by their names, so their order in the file and any
// further keys do not matter.
TRead_Result Read_Language_File(const QString &Path, TLanguage_File &File);

// The node that a search for Text reaches, by index into Texts (the node texts in tree order), or
// Selected when none. Letter case is ignored. The search starts at the selected node itself
// (From_Next false: typing keeps a node that still matches) or just after it (From_Next true: find
// next), and wraps to the top of the tree.
qint64 Find_Node(const QStringList &Texts, qint64 Selected, const QString &Text, bool From_Next);

}  // namespace uLanguage_List
