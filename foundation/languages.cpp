// The ISO language list: loading list/iso_langs.sml and finding a language from a code or a free text.
#include "foundation/languages.h"

#include "foundation/app_path.h"
#include "foundation/sml_document.h"
#include "foundation/state_file.h"
#include "foundation/text_utils.h"

#include <QRegularExpression>

namespace uLanguages {

TLangList Lang_List;

namespace {

using uCommon::Upper_Text;

// The list of some two hundred languages is under 30 KB.
constexpr qint64 Max_List_Bytes = qint64(1) << 20;

// Words of two or more characters, with ";" and "@" separating them like blanks.
QStringList Words_Of(const QString &Text)
{
    QString text = Text;
    text.replace(u';', u' ').replace(u'@', u' ');
    QStringList words;
    uCommon::Split_Words(text, words);
    return words;
}

bool Read_List(const QString &FileName, QList<TLanguag_Iso> &Items, QHash<QString, QString> &Regions)
{
    TDataTree tree;
    const bool read = tree.Load_From_File(FileName, Max_List_Bytes);
    if (!read)
        return tree.Error.isEmpty();
    // Data beside the program, never written back: only a file past the bound is worth a word.
    using Foundation::TDamage_Kind;
    if (tree.Damage.Kind == TDamage_Kind::Too_Large || tree.Damage.Kind == TDamage_Kind::Too_Many_Lines)
        Foundation::Report_Damaged_File(FileName, tree.Damage, false);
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
    // Region names by ISO 3166 code, for "ll_CC" locales.
    for (const uParser::TNode &top : tree.Root.Nodes)
        if (Upper_Text(top.Name) == Upper_Text(QStringLiteral("regions")))
            for (const uParser::TNode &node : top.Nodes)
                Regions.insert(Upper_Text(node.Name), node.Value);
    return true;
}

}  // namespace

QString TLangList::Default_File_Name() { return Foundation::Get_App_Path() + QStringLiteral("list/iso_langs.sml"); }

void TLangList::Load() { Load_From_File(Default_File_Name()); }

bool TLangList::Load_From_File(const QString &FileName)
{
    FLoaded = true;
    FItems.clear();
    FRegions.clear();
    QList<TLanguag_Iso> items;
    QHash<QString, QString> regions;
    const bool ok = Read_List(FileName, items, regions);
    FItems = items;
    FRegions = regions;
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
        if (Upper_Text(language.Code2) == code || Upper_Text(language.Code1) == code ||
            Upper_Text(language.Name) == code)
            return language.Name;
    const TLanguag_Iso locale = Find_Locale(Code);
    return locale.Name.isEmpty() ? Code : locale.Name;
}

TLanguag_Iso TLangList::Find_Locale(const QString &Text) const
{
    // ll, then _CC (or -CC, or a numeric region), a charset, @variant; a region or variant is needed.
    static const QRegularExpression form(
        QStringLiteral("^([A-Za-z]{2,3})(?:[_-]([A-Za-z]{2}|[0-9]{3}))?(?:\\.[A-Za-z0-9_-]+)?(?:@([A-Za-z0-9]+))?$"));
    const QRegularExpressionMatch match = form.match(uCommon::Trim_Text(Text));
    if (!match.hasMatch() || (match.captured(2).isEmpty() && match.captured(3).isEmpty()))
        return TLanguag_Iso();
    const QString code = Upper_Text(match.captured(1));
    for (const TLanguag_Iso &language : Items()) {
        bool found = Upper_Text(language.Code2) == code;
        for (const QString &word : Words_Of(language.Code1))
            found = found || Upper_Text(word) == code;
        if (!found)
            continue;
        QStringList parts;
        if (!match.captured(2).isEmpty()) {
            const QString region = Upper_Text(match.captured(2));
            parts << FRegions.value(region, region);
        }
        if (!match.captured(3).isEmpty()) {
            const QString variant = match.captured(3).toLower();
            parts << variant.left(1).toUpper() + variant.mid(1);
        }
        TLanguag_Iso result = language;
        // "Spanish; Castilian" names the language well enough by its first name.
        result.Name = uCommon::Trim_Text(language.Name.section(u';', 0, 0)) + QStringLiteral(" (") +
                      parts.join(QStringLiteral(", ")) + u')';
        return result;
    }
    return TLanguag_Iso();
}

TLanguag_Iso TLangList::Find_Language(const QString &Text) const
{
    // The word "Language" says nothing about which one: "Arabic Language" should find Arabic.
    QString text = Upper_Text(Text);
    text.remove(Upper_Text(QStringLiteral("Language")));
    const QString trimmed = uCommon::Trim_Text(text);
    if (trimmed.isEmpty())
        return TLanguag_Iso();
    // A locale first: "sr@latin" is Serbian written in Latin letters, not Latin.
    const TLanguag_Iso locale = Find_Locale(text);
    if (!locale.Name.isEmpty())
        return locale;
    const QList<TLanguag_Iso> &items = Items();

    // By a code or the whole name; the text is not trimmed here.
    for (const TLanguag_Iso &language : items) {
        const QString name = Upper_Text(language.Name);
        if (Upper_Text(language.Code2) == text || Upper_Text(language.Code1) == text || name == text ||
            (!name.isEmpty() && text.contains(name)))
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
