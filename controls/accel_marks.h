// Accelerator marks that leave a caption's letters as they are. Qt underlines a marked letter by
// shaping it apart from its neighbours, which cuts the joining of an Arabic word and breaks its
// ligatures; such a mark is not drawn, and its Alt key works all the same. The interface texts show
// an Arabic key after their words, where its underline is drawn (uLocal::Visible_Accelerators).
#pragma once

#include <QProxyStyle>

class QFont;
class QString;

namespace Graphics {
// Drawing Text with its "&" marks underlined gives every letter the shape it has without them.
bool Marks_Keep_Shapes(const QString &Text, const QFont &Font);
// Text's marks are underlined where drawn: their underline keeps every letter's shape and stands
// under no alef, where it reads as a hamza or a kasra (the letter in parentheses shows that key).
bool Marks_Underlined(const QString &Text, const QFont &Font);

// The program's style: the system's own, but a caption's mark is underlined only where the
// underline keeps the caption's letters whole and reads as no part of a letter, and the buttons of Qt's own dialogs carry no picture,
// as the program's own buttons do not (beside a picture an Arabic caption is pressed against its
// button's border).
class TMark_Style : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint Hint, const QStyleOption *Option = nullptr, const QWidget *Widget = nullptr,
                  QStyleHintReturn *Return = nullptr) const override;
};

// Has a screen reader hear the menu items by their words, without the key a caption shows after
// them (a mark's letter, or a shortcut written after the words), which it hears as the item's key.
void Hear_Menu_Items_By_Words();
// Puts the application under TMark_Style, over the style it has, and hears the menu items by their
// words (Hear_Menu_Items_By_Words); once is enough.
void Use_Mark_Style();
}  // namespace Graphics
