// The tagged-text editor's rows: a message's source and translation cut into tags and text runs and
// laid side by side, and the translation joined back. Cell texts keep every escape as its two
// characters and show an escaped quote mark as a bare one, so a joined translation stored through
// the editors' conversion gives back every tag and escape as it was.
#pragma once
#include "catalog/html_text.h"
#include "catalog/po_list.h"

#include <QList>
#include <QString>
#include <QStringList>

// Room left under the segments for added ones.
inline constexpr int Segment_Spare_Rows = 3;

// The cell form of a message (one line, no line breaks).
QString Segment_Message_Text(const TPoMessage &Msg);
// The cell form of a message's display text, or of its beginning.
QString Segment_Cell_Form(QString Display_Text);
// The translation form the editor works on: msgstr[0] of an entry with plural forms, else msgstr.
const TPoMessage &Segment_Translation_Message(const TPoEntry &Entry);

// The data rows of the grid (the title row not counted).
struct TSegment_Rows {
    QStringList Source;
    QStringList Translation;
    QList<bool> Source_Is_Tag;
    qsizetype Count() const { return Source.size(); }
};

// One row per segment of the longer list, at least one, then the spare rows. Without translation
// segments the Translation column gets a copy of each source tag in its row, the text rows empty.
TSegment_Rows Build_Segment_Rows(const THTML_Element_List &Source, const THTML_Element_List &Translation);
// The Translation cells joined without separator.
QString Join_Segments(const QStringList &Translation_Cells);
// True when a row's source segment is a tag that its Translation cell no longer holds.
bool Tag_Missing(bool Source_Is_Tag, const QString &Source_Cell, const QString &Translation_Cell);
// True when a Translation cell is one of the loaded translation's tags, or one tag and nothing else.
bool Is_Tag_Cell(const QString &Cell, const THTML_Element_List &Translation);
