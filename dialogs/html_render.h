// Drawing a tagged message into a rich-text pane: tags become formatting, entities characters,
// escapes line breaks and tabs, and the catalog's accelerator character an underlined letter.
// Only text and character formats are inserted: the pane never loads an image, a style sheet or a
// link target, whatever the message names.
#pragma once
#include "catalog/html_text.h"
#include "controls/win_colors.h"

#include "controls/zel_rich_edit.h"

#include <QString>

// Text drawn into RichEdit, replacing its content. An empty or blank FontName draws in "Verdana",
// a FontSize below 1 at 12 points.
void Render_Html(const QString &Text, TZelRichEdit *RichEdit, const QString &FontName, int FontSize,
                 Graphics::TColor Color, QChar Accelerator);

// The runs of a text without tags with its accelerator marked: the character after the first
// accelerator underlined ("<u>", the character, "</u>"), that accelerator removed. A doubled
// accelerator stands for the character itself; one followed by a blank or a quote mark is no
// accelerator and stays. A null Accelerator, or none in the text, gives the text as one run.
THTML_Element_List Accelerator_Runs(const QString &Text, QChar Accelerator);

// A pane's text before rendering: paragraphs joined from its lines, or every line ended by CR LF.
QString Pretty_Pane_Text(const QString &Text, bool Paragraphed);

// A read-only pane for rendered messages. Every resource its document asks for (an image, a style
// sheet, a link target) is answered with nothing, so that no file is read and no one contacted.
class TPretty_Pane : public TZelRichEdit {
    Q_OBJECT
public:
    using TZelRichEdit::TZelRichEdit;
    QVariant loadResource(int Type, const QUrl &Name) override;
};
