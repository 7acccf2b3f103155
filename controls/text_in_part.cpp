// The beginning of a text too long to edit in place, and the editors that show it.
#include "controls/text_in_part.h"

#include "controls/win_colors.h"
#include "controls/zel_rich_edit.h"
#include "foundation/local_text.h"

#include <QLabel>

QString Beginning_Of(const QString &Text)
{
    // End starts at the size cap; the loop moves it back to the last newline before that cap,
    // counting at most Part_Shown_Lines of them, so the cut falls between lines: "ab\ncd" gives
    // "ab".
    qsizetype End = qMin(Text.size(), Part_Shown_Size);
    qsizetype Line_End = -1;
    for (qsizetype At = 0, Lines = 0; Lines < Part_Shown_Lines && (At = Text.indexOf(u'\n', At)) >= 0 && At < End;
         ++At, ++Lines)
        Line_End = At;
    // A text whose only newline is its first character, or which has none, keeps the size cap and
    // is cut mid-line.
    if (Line_End > 0)
        End = Line_End;
    // Drops the carriage return of a CRLF ending.
    if (End > 0 && Text[End - 1] == u'\r')
        --End;
    return Text.left(End);
}

bool Shown_In_Part(const TZelRichEdit *Editor) { return Editor && Editor->Part_Shown().In_Part; }

void Show_Editor_Text(TZelRichEdit *Editor, const QString &Text)
{
    const bool Part = Text.size() > Editable_Size;
    // The lock changes only when the editor switches between whole and part. The mark is cleared
    // before SetText and set again after it, with the text the editor then holds.
    if (Part != Shown_In_Part(Editor)) {
        Editor->Set_Part_Shown({Part, QString()});
        Editor->SetLocked(Part);
    }
    Editor->SetText(Part ? Beginning_Of(Text) : Text);
    Editor->Set_Part_Shown({Part, Part ? Editor->Text() : QString()});
}

QString Part_Shown_Note()
{
    return Local_Text(QStringLiteral("This message is too long to edit here; only its beginning is shown. "
                                     "Edit it in an external editor."));
}

QLabel *Make_Part_Shown_Note(QWidget *Parent)
{
    auto *Note = new QLabel(Parent);
    Note->setObjectName(QStringLiteral("lbl_In_Part"));
    Note->setWordWrap(true);
    Note->setContentsMargins(6, 4, 6, 4);
    Note->setAutoFillBackground(true);
    QPalette Colours = Note->palette();
    Colours.setColor(QPalette::Window, Graphics::fromTColor(0xE2E3FE));
    Colours.setColor(QPalette::WindowText, Qt::black);
    Note->setPalette(Colours);
    Note->hide();
    return Note;
}
