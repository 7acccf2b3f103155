// The ISO language list: loading list/iso_langs.sml, finding a language from a code or a free text,
// and naming it in the interface language.
#include "foundation/languages.h"

#include "foundation/app_path.h"
#include "foundation/local_text.h"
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

using TNames = TLangList::TLocal_Names;

// "Arabic name = ..." below a language, region or variant: its name in the interface language
// "Arabic", kept under the English name Name.
void Read_Local_Names(const uParser::TNode &Node, const QString &Name, QHash<QString, TNames> &Local_Names,
                      QHash<QString, QString> TNames::*Kind)
{
    static const QString suffix = QStringLiteral(" NAME");
    for (const uParser::TNode &child : Node.Nodes) {
        const QString key = Upper_Text(uCommon::Trim_Text(child.Name));
        const QString value = uCommon::Trim_Text(child.Value);
        if (key.size() > suffix.size() && key.endsWith(suffix) && !value.isEmpty())
            (Local_Names[key.chopped(suffix.size())].*Kind).insert(Name, value);
    }
}

bool Read_List(const QString &FileName, QList<TLanguag_Iso> &Items, QHash<QString, QString> &Regions,
               QHash<QString, TNames> &Local_Names)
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
        Read_Local_Names(node, Upper_Text(node.Name), Local_Names, &TNames::Languages);
    }
    // Region names by ISO 3166 code, for "ll_CC" locales; variants for "ll@variant" ones.
    for (const uParser::TNode &top : tree.Root.Nodes) {
        const QString kind = Upper_Text(top.Name);
        if (kind == Upper_Text(QStringLiteral("regions")))
            for (const uParser::TNode &node : top.Nodes) {
                Regions.insert(Upper_Text(node.Name), node.Value);
                Read_Local_Names(node, Upper_Text(node.Value), Local_Names, &TNames::Regions);
            }
        if (kind == Upper_Text(QStringLiteral("variants")))
            for (const uParser::TNode &node : top.Nodes)
                Read_Local_Names(node, Upper_Text(node.Name), Local_Names, &TNames::Variants);
    }
    // A locale's name starts with the language's first name ("Spanish" of "Spanish; Castilian").
    for (TNames &local : Local_Names)
        for (const TLanguag_Iso &language : std::as_const(Items)) {
            const QString whole = Upper_Text(language.Name);
            const QString first = uCommon::Trim_Text(whole.section(u';', 0, 0));
            if (first != whole && local.Languages.contains(whole) && !local.Languages.contains(first))
                local.Languages.insert(first, local.Languages.value(whole));
        }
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
    FLocal_Names.clear();
    QList<TLanguag_Iso> items;
    QHash<QString, QString> regions;
    QHash<QString, TLocal_Names> local_names;
    const bool ok = Read_List(FileName, items, regions, local_names);
    FItems = items;
    FRegions = regions;
    FLocal_Names = local_names;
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

QString TLangList::Local_Name(const QString &Name) const
{
    Ensure_Loaded();
    const auto names = FLocal_Names.constFind(Upper_Text(uCommon::Trim_Text(Localization.Target_Language.Target_Lang)));
    if (names == FLocal_Names.cend() || uCommon::Is_Blank(Name))
        return Name;
    const auto in = [](const QHash<QString, QString> &Names, const QString &English) {
        return Names.value(Upper_Text(uCommon::Trim_Text(English)), English);
    };
    if (const auto whole = names->Languages.constFind(Upper_Text(uCommon::Trim_Text(Name)));
        whole != names->Languages.cend())
        return *whole;
    // A locale: "Language (Region)", "Language (Variant)" or "Language (Region, Variant)". A region's
    // own name may hold a comma or brackets ("Falkland Islands (Malvinas)").
    const qsizetype open = Name.indexOf(QStringLiteral(" ("));
    if (open <= 0 || !Name.endsWith(u')'))
        return Name;
    const QString parts = Name.mid(open + 2, Name.size() - open - 3);
    QStringList local;
    if (names->Regions.contains(Upper_Text(parts))) {
        local << in(names->Regions, parts);
    } else if (const qsizetype comma = parts.lastIndexOf(QStringLiteral(", ")); comma > 0) {
        local << in(names->Regions, parts.left(comma)) << in(names->Variants, parts.mid(comma + 2));
    } else {
        local << in(names->Variants, parts);
    }
    return in(names->Languages, Name.left(open)) + QStringLiteral(" (") + local.join(Local_Text(QStringLiteral(", "))) +
           u')';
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
