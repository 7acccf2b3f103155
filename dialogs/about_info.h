// What the about box shows and where it opens, without widgets.
#pragma once
#include "foundation/local_text.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

namespace uAbout {

// The build day as "year  month  day", plain numbers without leading zeros.
QString Build_Date_Text(double Build_Date);
// One line per translator ("   name      e-mail"); none when the list is empty or names the
// placeholder translator of the built-in files.
QStringList Translator_Lines(const uLocal::TTranslator_Array &Translators);
// Opens 100 pixels below the main window's top, beside it (near the screen's right edge for a
// right-to-left interface), and stays 30 pixels inside the screen.
QPoint About_Position(const QRect &Main_Window, QSize Size, QSize Screen, bool Right_To_Left);

}  // namespace uAbout
