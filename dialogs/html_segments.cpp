// The tagged-text editor's rows.
#include "dialogs/html_segments.h"

#include "catalog/message_text.h"

// Message_Text gives the stored text and Stored_To_Display turns it into display text, which shows
// a line break after each \n escape; Segment_Cell_Form then strips those breaks.
QString Segment_Message_Text(const TPoMessage &Msg) { return Segment_Cell_Form(Stored_To_Display(Message_Text(Msg))); }

QString Segment_Cell_Form(QString Display_Text)
{
    // The line break shown after each \n escape has no place in a one-line cell; storing drops it anyway.
    Display_Text.remove(u'\r');
    Display_Text.remove(u'\n');
    return Display_Text;
}

const TPoMessage &Segment_Translation_Message(const TPoEntry &Entry)
{
    // An entry with plural forms is edited through its first form, and its Msgstr is not read.
    return Entry.Msgstr_Forms.isEmpty() ? Entry.Msgstr : Entry.Msgstr_Forms.first();
}

TSegment_Rows Build_Segment_Rows(const THTML_Element_List &Source, const THTML_Element_List &Translation)
{
    TSegment_Rows Rows;
    // Source 4 segments and translation 2 give 4 + 3 = 7 rows. Two empty lists still give 1 + 3 =
    // 4 rows.
    const qsizetype Count = qMax<qsizetype>(1, qMax(Source.size(), Translation.size())) + Segment_Spare_Rows;
    for (qsizetype i = 0; i < Count; ++i) {
        // Rows past the source's segments get an empty source cell and are never marked as tags.
        const bool Has_Source = i < Source.size();
        Rows.Source.append(Has_Source ? Source[i].Text : QString());
        Rows.Source_Is_Tag.append(Has_Source && !Source[i].IsText);
        // A loaded translation fills its rows in order and leaves the rest empty. Only when it has
        // no segments are the source tags copied.
        if (!Translation.isEmpty())
            Rows.Translation.append(i < Translation.size() ? Translation[i].Text : QString());
        else
            Rows.Translation.append(Has_Source && !Source[i].IsText ? Source[i].Text : QString());
    }
    return Rows;
}

QString Join_Segments(const QStringList &Translation_Cells) { return Translation_Cells.join(QString()); }

bool Tag_Missing(bool Source_Is_Tag, const QString &Source_Cell, const QString &Translation_Cell)
{
    // Only tag rows count, and the comparison is exact, so a tag whose case or spacing was changed
    // counts as missing.
    return Source_Is_Tag && Translation_Cell != Source_Cell;
}

bool Is_Tag_Cell(const QString &Cell, const THTML_Element_List &Translation)
{
    if (Cell.isEmpty())
        return false;
    // A cell equal to any tag of the loaded translation is a tag, wherever that tag stood.
    for (const THTML_Element &E : Translation)
        if (!E.IsText && E.Text == Cell)
            return true;
    THTML_Element_List Parts;
    // Otherwise the cell is a tag only when splitting it yields exactly one part and that part is
    // a tag. Text beside a tag gives more parts.
    Split_Html(Parts, Cell, false);
    return Parts.size() == 1 && !Parts.first().IsText;
}
