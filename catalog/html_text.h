// Small tools for messages that carry markup: the HTML entity table with its decoder, and the
// splitter that cuts a tagged text into tag and text runs.
#pragma once

#include <QList>
#include <QString>

#include <array>

// One run of a tagged text: a whole tag with its angle brackets, or the text between tags.
struct THTML_Element {
    QString Text;
    bool IsText = false;
};
using THTML_Element_List = QList<THTML_Element>;

// One row of the entity table. Named may be empty; Numeric is always "&#" + decimal code + ";".
struct THtml_Entity {
    QString Character;
    QString Named;
    QString Numeric;
};

inline constexpr int Html_Entity_Count = 88;
using THtml_Entity_Table = std::array<THtml_Entity, Html_Entity_Count>;

// The 88 known entities in their fixed order (the order decides how chained entities decode).
// Built once, on first use, and read-only afterwards.
const THtml_Entity_Table &Html_Entities();
// Builds the table ahead of its first use.
void Init_Html_Entities();

// S with every entity of the table replaced by its character, row by row in table order.
// Hexadecimal references, zero-padded references and unknown names stay as they are.
QString Decode_Html_Entities(const QString &S);

// Appends the runs of S to List (never clears it) and returns S without its tags. Everything from
// "<" to the next ">" is one tag; a tag never closed ends the list without its ">". With Decode,
// text runs and the returned text are decoded; tags never are. S ends at its first NUL.
QString Split_Html(THTML_Element_List &List, const QString &S, bool Decode);
