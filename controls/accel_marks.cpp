// Accelerator marks judged by shaping the caption with and without the underline Qt gives them.
#include "controls/accel_marks.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>

namespace Graphics {
namespace {
// The glyphs of a layout, as a sorted list of font and glyph: their order does not matter, only
// which shapes are drawn.
QStringList Glyphs_Of(QTextLayout &Layout)
{
    Layout.beginLayout();
    for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine())
        Line.setLineWidth(1e6);
    Layout.endLayout();
    QStringList Glyphs;
    for (const QGlyphRun &Run : Layout.glyphRuns()) {
        const QString Font = Run.rawFont().familyName() + u'/' + Run.rawFont().styleName() + u'/';
        for (const quint32 Index : Run.glyphIndexes())
            Glyphs << Font + QString::number(Index);
    }
    Glyphs.sort();
    return Glyphs;
}

QString Caption_Of(const QStyleOption *Option, const QWidget *Widget)
{
    if (const auto *O = qstyleoption_cast<const QStyleOptionButton *>(Option))
        return O->text;
    if (const auto *O = qstyleoption_cast<const QStyleOptionMenuItem *>(Option))
        return O->text;
    if (const auto *O = qstyleoption_cast<const QStyleOptionTab *>(Option))
        return O->text;
    if (const auto *O = qstyleoption_cast<const QStyleOptionGroupBox *>(Option))
        return O->text;
    if (const auto *O = qstyleoption_cast<const QStyleOptionToolButton *>(Option))
        return O->text;
    if (const auto *L = qobject_cast<const QLabel *>(Widget))
        return L->text();
    if (const auto *B = qobject_cast<const QAbstractButton *>(Widget))
        return B->text();
    return {};
}

QFont Font_Of(const QStyleOption *Option, const QWidget *Widget)
{
    if (const auto *O = qstyleoption_cast<const QStyleOptionMenuItem *>(Option))
        return O->font;
    return Widget ? Widget->font() : QApplication::font();
}
}  // namespace

bool Marks_Keep_Shapes(const QString &Text, const QFont &Font)
{
    // The text as drawn, and its underlined letters, read as Qt reads the marks: "&&" is an
    // ampersand, "&" before any other character marks that character.
    QString Shown;
    QList<QTextLayout::FormatRange> Marks;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        if (Text.at(I) == u'&') {
            if (++I == Text.size())
                break;
            if (Text.at(I) != u'&') {
                QTextLayout::FormatRange Mark;
                Mark.start = int(Shown.size());
                Mark.length = 1;
                Mark.format.setFontUnderline(true);
                Marks << Mark;
            }
        }
        Shown += Text.at(I) == u'\n' ? QChar(QChar::LineSeparator) : Text.at(I);
    }
    if (Marks.isEmpty())
        return true;
    QTextLayout Plain(Shown, Font), Marked(Shown, Font);
    Marked.setFormats(Marks);
    return Glyphs_Of(Plain) == Glyphs_Of(Marked);
}

namespace {
bool Mark_On_Alef(const QString &Text)
{
    static const QString Alefs = QStringLiteral("\u0622\u0623\u0625\u0627\u0671");
    for (qsizetype I = 0; I + 1 < Text.size(); ++I) {
        if (Text.at(I) != u'&')
            continue;
        if (Alefs.contains(Text.at(I + 1)))
            return true;
        ++I;  // "&&" is an ampersand; any other mark is looked at once
    }
    return false;
}
}  // namespace

bool Marks_Underlined(const QString &Text, const QFont &Font)
{
    return !Mark_On_Alef(Text) && Marks_Keep_Shapes(Text, Font);
}

int TMark_Style::styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                           QStyleHintReturn *Return) const
{
    if (Hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    const int Base = QProxyStyle::styleHint(Hint, Option, Widget, Return);
    if (Hint != SH_UnderlineShortcut || !Base)
        return Base;
    const QString Caption = Caption_Of(Option, Widget);
    return Marks_Underlined(Caption, Font_Of(Option, Widget)) ? Base : 0;
}

void Use_Mark_Style()
{
    if (dynamic_cast<TMark_Style *>(QApplication::style()))
        return;
    QApplication::setStyle(new TMark_Style(QApplication::style()->name()));
}
}  // namespace Graphics
