// The about box's date, translators and place.
#include "dialogs/about_info.h"

#include "foundation/text_utils.h"

#include <QDateTime>

namespace uAbout {

QString Build_Date_Text(double Build_Date)
{
    const QDate Day = QelUtil::From_Date_Time(Build_Date).date();
    return QStringLiteral("%1  %2  %3").arg(Day.year()).arg(Day.month()).arg(Day.day());
}

QStringList Translator_Lines(const uLocal::TTranslator_Array &Translators)
{
    if (Translators.isEmpty())
        return {};
    // The placeholders that the built-in files and their template carry.
    const QString First = QelUtil::Upper_Text(Translators.first().Name.trimmed());
    // Only the first translator is checked, trimmed and upper-cased, so "Your Name" matches too.
    if (First == QLatin1String("TRANSLATOR NAME") || First == QLatin1String("YOUR NAME"))
        return {};
    QStringList Lines;
    for (const uLocal::TTranslator &T : Translators)
        Lines.append(QStringLiteral("   ") + T.Name + QStringLiteral("      ") + T.Email);
    return Lines;
}

QPoint About_Position(const QRect &Main_Window, QSize Size, QSize Screen, bool Right_To_Left)
{
    const int Width = Size.width(), Height = Size.height();
    int Top = Main_Window.top() + 100;
    // Right-to-left puts the box one and a half widths left of the screen's right edge, otherwise
    // half a width right of the main window's left. Example: width 400 on a 1920 screen gives 1920
    // - 600 = 1320.
    int Left = Right_To_Left ? Screen.width() - (Width + Width / 2) : Main_Window.left() + Width / 2;
    if (Left < 0)
        Left = 0;
    // This runs after the left clamp, so a box that would cross the right edge is pulled back to
    // 30 pixels inside it. Example: left 1600, width 400, screen 1920 gives 1490.
    if (Left + Width > Screen.width())
        Left = Screen.width() - Width - 30;
    if (Top + Height > Screen.height())
        Top = Screen.height() - Height - 30;
    return {Left, Top};
}

}  // namespace uAbout
