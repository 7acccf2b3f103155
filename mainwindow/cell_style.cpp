// The per-cell painting rules of the main grid by entry state.
#include "mainwindow/cell_style.h"

#include "catalog/entry_operations.h"
#include "catalog/message_text.h"
#include "controls/canvas.h"
#include "controls/zel_grid.h"
#include "foundation/text_utils.h"

using namespace Graphics;

namespace {
bool Has_Translator_Comments(const TPoEntry &Entry)
{
    // Comments are joined with no separator and trimmed, so comments holding only white space
    // count as none.
    return !uCommon::Trim_Text(Entry.Comments.join(QString())).isEmpty();
}

unsigned Source_Pictures(const TPoEntry &Entry)
{
    unsigned Pictures = Pic_None;
    // Only the first extracted comment decides the shade: upper-cased, "I18N-HINT" or "TRANS"
    // anywhere in it gives the blue note, anything else the light one; "translators: keep short"
    // becomes "TRANSLATORS: ...", which contains "TRANS", so blue.
    if (!Entry.Extracted->isEmpty()) {
        const QString First = uCommon::Upper_Text(Entry.Extracted->first());
        Pictures |= First.contains(QLatin1String("I18N-HINT")) || First.contains(QLatin1String("TRANS"))
                        ? Pic_Note_Blue
                        : Pic_Note_Blue_Light;
    }
    // A msgid starting "_:" adds the context note to either shade.
    if (Message_Text(Entry.Msgid).startsWith(QLatin1String("_:")))
        Pictures |= Pic_Context_Note;
    return Pictures;
}
}

TColor Focus_Adjusted(TColor Color, bool Focused, bool Selected, TColor Select_Color)
{
    // Focus wins over selection: a focused cell is lightened by 20, a selected one blended 40
    // toward the selection colour.
    if (Focused)
        return zelGrid::TZelGrid::Lighter_Color(Color, 20);
    if (Selected)
        return zelGrid::Blend_Colors(Color, Select_Color, 40);
    return Color;
}

TCell_Style Cell_Style(const TPoEntry &Entry, const TCell_Input &In)
{
    TCell_Style S;
    const bool Translated = Is_Translated(Entry);
    // An obsolete untranslated entry does not count, so it gets no margin.
    const bool Untranslated_Live = !Translated && !Entry.Obsolete;
    switch (In.Column) {
    case TCell_Column::Other:
        return S;

    case TCell_Column::Row_Header:
        S.Selected_Mark = Entry.Selected;
        // A slot below 0 means no bookmark.
        S.Bookmark_Mark = In.Bookmark_Slot >= 0;
        // The header paints only when one of its marks is set.
        S.Paint = S.Selected_Mark || S.Bookmark_Mark;
        return S;

    case TCell_Column::Index:
        S.Paint = S.Fill = true;
        S.Back = In.Base_Back;
        S.Text_Flags = DT_LEFT | DT_NOPREFIX;
        if (Entry.Approved)
            S.Pictures |= Pic_Approved;
        if (Entry.Rejected)
            S.Pictures |= Pic_Rejected;
        return S;

    case TCell_Column::Translation: {
        S.Paint = S.Fill = true;
        S.Bold = Entry.Modified;
        if (Entry.Fuzzy) {
            S.Set_Font_Color = true;
            S.Font_Color = Cell_Colors::Fuzzy_Text;
        }
        // A later rule wins; a translated live entry without check results keeps the grid's colour.
        bool State_Colour = true;
        TColor Back = In.Base_Back;
        // Priority runs error, warnings, obsolete, untranslated: an untranslated entry with a
        // warning gets the warning colour.
        if (Entry.Error->Has_Error)
            Back = Cell_Colors::Error_Back;
        else if (!Entry.Error->Warnings.isEmpty())
            Back = Cell_Colors::Warning_Back;
        else if (Entry.Obsolete)
            Back = Cell_Colors::Obsolete_Back;
        else if (!Translated)
            Back = Cell_Colors::Untranslated_Back;
        else
            State_Colour = false;
        // Focus and selection adjust only a state colour; the grid's base colour passes unchanged.
        S.Back = State_Colour ? Focus_Adjusted(Back, In.Focused, In.Selected, In.Select_Color) : Back;
        S.Margin = Untranslated_Live ? 1 : 0;
        // Right-to-left text is right-aligned with its 20 indent on the right instead of the left.
        if (In.Rtl) {
            S.Text_Right = 20;
            S.Text_Flags = DT_RIGHT | DT_RTLREADING | DT_WORDBREAK | DT_NOPREFIX;
        } else {
            S.Text_Left = 20;
            S.Text_Flags = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
        }
        if (Has_Translator_Comments(Entry))
            S.Pictures |= Pic_Note_Yellow;
        return S;
    }

    case TCell_Column::Source: {
        S.Paint = S.Fill = true;
        S.Set_Font_Color = true;
        // Untranslated or fuzzy source text is bold; fuzzy takes the fuzzy colour, untranslated
        // the untranslated one.
        if (!Translated || Entry.Fuzzy) {
            S.Bold = true;
            S.Font_Color = Entry.Fuzzy ? Cell_Colors::Fuzzy_Text : Cell_Colors::Untranslated_Text;
        } else {
            S.Font_Color = clBlack;
        }
        // An added entry of a loaded catalog takes the added colour instead, keeping any bold.
        if (In.Loaded && Entry.Added)
            S.Font_Color = Cell_Colors::Added_Text;
        bool State_Colour = true;
        TColor Back = In.Base_Back;
        // Here obsolete outranks error, the reverse of the translation column.
        if (Entry.Obsolete)
            Back = Cell_Colors::Obsolete_Back;
        else if (Entry.Error->Has_Error)
            Back = Cell_Colors::Error_Back;
        else
            State_Colour = false;
        S.Back = State_Colour ? Focus_Adjusted(Back, In.Focused, In.Selected, In.Select_Color) : Back;
        S.Margin = Untranslated_Live ? 1 : 0;
        S.Text_Left = 20;
        S.Text_Flags = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX;
        // Assigned, not ORed, so this column shows only the source's note pictures.
        S.Pictures = Source_Pictures(Entry);
        return S;
    }
    }
    return S;
}
