// The ISO language list: loading list/iso_langs.sml and finding a language from a code or a free text.
#include "foundation/languages.h"

#include "foundation/app_path.h"
#include "foundation/sml_document.h"
#include "foundation/text_utils.h"

namespace uLanguages {

TLangList Lang_List;

namespace {

using uCommon::Upper_Text;

// Words of two or more characters, with ";" and "@" separating them like blanks.
QStringList Words_Of(const QString &Text)
{
    QString text = Text;
    text.replace(u';', u' ').replace(u'@', u' ');
    QStringList words;
    uCommon::Split_Words(text, words);
    return words;
}

bool Read_List(const QString &FileName, QList<TLanguag_Iso> &Items)
{
    TDataTree tree;
    const bool read = tree.Load_From_File(FileName);
    if (!read)
        return tree.Error.isEmpty();
    if (tree.Root.Nodes.empty() || Upper_Text(tree.Root.Nodes.front().Name) != Upper_Text(QStringLiteral("languages")))
        return true;
    for (const uParser::TNode &node : tree.Root.Nodes.front().Nodes) {
        TLanguag_Iso language;
        language.Name = node.Name;
        language.Code2 = node.Child(QStringLiteral("Code 2")).Value;
        language.Code1 = node.Child(QStringLiteral("Code 1")).Value;
        language.Plural = node.Child(QStringLiteral("Plural")).Value;
        language.RTL = node.Child(QStringLiteral("RTL")).As_Boolean();
        Items.append(language);
    }
    return true;
}

}  // namespace

QString TLangList::Default_File_Name()
{
    return Foundation::Get_App_Path() + QStringLiteral("list/iso_langs.sml");
}

void TLangList::Load()
{
    Load_From_File(Default_File_Name());
}

bool TLangList::Load_From_File(const QString &FileName)
{
    FLoaded = true;
    FItems.clear();
    QList<TLanguag_Iso> items;
    const bool ok = Read_List(FileName, items);
    FItems = items;
    return ok;
}

void TLangList::Ensure_Loaded() const
{
    if (!FLoaded)
        const_cast<TLangList *>(this)->Load();
}

const QList<TLanguag_Iso> &TLangList::Items() const
{
    Ensure_Loaded();
    return FItems;
}

QString TLangList::Get_Language_Name(const QString &Code) const
{
    if (uCommon::Is_Blank(Code))
        return QString();
    const QString code = Upper_Text(Code);
    for (const TLanguag_Iso &language : Items())
        if (Upper_Text(language.Code2) == code || Upper_Text(language.Code1) == code
            || Upper_Text(language.Name) == code)
            return language.Name;
    return Code;
}

TLanguag_Iso TLangList::Find_Language(const QString &Text) const
{
    // The word "Language" says nothing about which one: "Arabic Language" should find Arabic.
    QString text = Upper_Text(Text);
    text.remove(Upper_Text(QStringLiteral("Language")));
    const QString trimmed = uCommon::Trim_Text(text);
    if (trimmed.isEmpty())
        return TLanguag_Iso();
    const QList<TLanguag_Iso> &items = Items();

    // By a code or the whole name; the text is not trimmed here.
    for (const TLanguag_Iso &language : items) {
        const QString name = Upper_Text(language.Name);
        if (Upper_Text(language.Code2) == text || Upper_Text(language.Code1) == text || name == text
            || (!name.isEmpty() && text.contains(name)))
            return language;
    }
    // By a word of the name ("Castilian" in "Spanish; Castilian").
    for (const TLanguag_Iso &language : items)
        for (const QString &word : Words_Of(language.Name))
            if (text.contains(Upper_Text(word)))
                return language;
    // By one of several codes ("sr" in "sr; sr@latin").
    for (const TLanguag_Iso &language : items)
        for (const QString &word : Words_Of(language.Code1))
            if (Upper_Text(uCommon::Trim_Text(word)) == trimmed)
                return language;
    return TLanguag_Iso();
}

}  // namespace uLanguages
