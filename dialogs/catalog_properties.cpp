// The header, settings and notes logic of the catalog properties.
#include "dialogs/catalog_properties.h"

#include "catalog/po_header.h"
#include "catalog/text_to_po.h"
#include "foundation/text_utils.h"

#include <QRegularExpression>

#include <algorithm>

namespace uProperty {

namespace {

// CR LF pairs become one space first, so they never turn into two. Any remaining CR, LF, tab, line
// separator or paragraph separator then becomes a space, and the ends are trimmed. Example:
// "a\r\nb\tc " gives "a b c".
QString One_Line(QString Text)
{
    Text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (QChar &C : Text)
        if (C == u'\r' || C == u'\n' || C == u'\t' || C == QChar(0x2028) || C == QChar(0x2029))
            C = u' ';
    return Text.trimmed();
}

}  // namespace

THeader_Fields Header_Fields(const TPoHeader &Header)
{
    THeader_Fields Fields;
    for (int I = 0; I < Header_Field_Count; ++I)
        Fields[size_t(I)] = Header.Items[size_t(I)].Value;
    return Fields;
}

void Store_Header(TPoList &Catalog, const THeader_Fields &Fields, const QStringList *Comment_Rows, bool Adjust_Plurals)
{
    // An empty catalog gets a blank entry, so Entry(0) exists for the comments and Parse_Header
    // below.
    if (Catalog.Count() == 0)
        Catalog.Append_Raw(TPoEntry());
    if (Comment_Rows) {
        // A row holding a line break is as many comment lines; a line break never ends the comment.
        QStringList Comments;
        for (const QString &Row : *Comment_Rows)
            Comments += QString(Row).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).split(QRegularExpression(QStringLiteral("[\r\n\u2028\u2029]")));
        // When every line is blank the comment is dropped entirely. The header and entry 0 always
        // receive the same list.
        if (std::all_of(Comments.cbegin(), Comments.cend(), [](const QString &C) { return C.trimmed().isEmpty(); }))
            Comments.clear();
        Catalog.Header.Comments = Comments;
        Catalog.Entry(0).Comments = Comments;
    }

    auto &Items = Catalog.Header.Items;
    // These ten fields are the only ones copied, each flattened to one line. The revision date is
    // set by Set_Revision_Date, and the plural count comes from the NPlurals field.
    for (const int I : {Hdr_Project_Id_Version, Hdr_Report_Msgid_Bugs_To, Hdr_Pot_Creation_Date, Hdr_Last_Translator,
                        Hdr_Language_Team, Hdr_Language, Hdr_Mime_Version, Hdr_Content_Type,
                        Hdr_Content_Transfer_Encoding, Hdr_Plural_Forms})
        Items[size_t(I)].Value = One_Line(Fields[size_t(I)]);
    Set_Revision_Date(Catalog.Header);
    // A count of zero becomes one plural form. Without Adjust_Plurals the catalog's plural count
    // is left as it is.
    int Count = QelUtil::Str_To_Int_Def(Fields[Hdr_NPlurals]);
    if (Count == 0)
        Count = 1;
    if (Adjust_Plurals) {
        Set_Plural_Count(Catalog, Count);
        Catalog.Apply_Plural_Count();
    }
    // Parse_Header runs last, on entry 0 after Build_Header.
    Build_Header(Catalog);
    Parse_Header(Catalog.Header, Catalog.Entry(0));
}

// LF maps to item 0, CR to 1 and CR LF to 2; any other text gives -1. Line_Break_Text maps back,
// and an unknown item gives LF.
int Line_Break_Item(const QString &Line_Break)
{
    if (Line_Break == QLatin1String("\n"))
        return 0;
    if (Line_Break == QLatin1String("\r"))
        return 1;
    if (Line_Break == QLatin1String("\r\n"))
        return 2;
    return -1;
}

QString Line_Break_Text(int Item)
{
    switch (Item) {
    case 1:
        return QStringLiteral("\r");
    case 2:
        return QStringLiteral("\r\n");
    default:
        return QStringLiteral("\n");
    }
}

// Each line is trimmed. Unparagraphed text joins the lines with LF; paragraphed text goes through
// Join_Text_Lines with its CR LF turned to LF.
QString Auto_Comments_Text(const QStringList &Extracted, bool Paragraphed)
{
    QStringList Lines;
    Lines.reserve(Extracted.size());
    for (const QString &Line : Extracted)
        Lines.append(Line.trimmed());
    if (!Paragraphed)
        return Lines.join(QStringLiteral("\n"));
    QString Text = Join_Text_Lines(Lines);
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return Text;
}

// Clears the header entry's references, previous lines, msgctxt and "#~" flags, and returns true
// when any of them was present. The other flags are filtered from a copy and written back.
// Verify_Loaded runs even when nothing was removed.
bool Remove_Illegal_Lines(TPoList &Catalog)
{
    if (Catalog.Count() == 0)
        return false;
    TPoEntry &Header = Catalog.Entry(0);
    QList<TOtherFlag> Others = Header.Extras->Other_Flags;
    const qsizetype Others_Before = Others.size();
    Others.removeIf([](const TOtherFlag &F) { return F.Key == QLatin1String("#~"); });
    const bool Any = !Header.References.isEmpty() || !Header.Extras->Previous.isEmpty() ||
                     !Header.Msgctxt->Value.isEmpty() || !Header.Msgctxt->Lines.isEmpty() ||
                     Others.size() != Others_Before;
    Header.References.clear();
    Header.Extras.Edit().Previous = QStringList();
    Header.Msgctxt.Reset();
    Header.Extras.Edit().Other_Flags = Others;
    Catalog.Verify_Loaded(true);
    return Any;
}

// Code1 is used only when asked for and not empty; otherwise Code2.
QString Language_Code(const TLanguag_Iso &Language, bool Use_Older_Code)
{
    return Use_Older_Code && !Language.Code1.isEmpty() ? Language.Code1 : Language.Code2;
}

}  // namespace uProperty
