// The PO writer and saving: TPoList::Write_Po_Lines, Save, Save_Copy_As, Save_As_Template,
// Export_To_Text and Rewrap_Messages (in po_writer.cpp), and the safe file write they share.
#pragma once
#include "catalog/po_list.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Writes Data to FileName whole or not at all (uCommon::Write_File, Kind and Base as there). A
// read-only file or folder is refused with the message "Folder or file is Read-only.|Can not save
// the file:" and the name; the door's refusal and a file changed since Base give their own
// message; any other failure gives "Can not save the file:", the name and the system's reason.
bool Save_Text_File(const QString &FileName, uWrite_Door::TKind Kind, const uCommon::TBase &Base,
                    const QByteArray &Data, QString *Error = nullptr);
// The same for bytes made piece by piece (see uCommon::Write_File_In_Pieces).
bool Save_Text_File_In_Pieces(const QString &FileName, uWrite_Door::TKind Kind, const uCommon::TBase &Base,
                              const std::function<void(const std::function<void(QByteArrayView)> &Put)> &Fill,
                              QString *Error = nullptr);

// The number in an entry's first "Lines_Before:" flag (case ignored); 0 when there is none.
qint64 Lines_Before_Count(const TPoEntry &Entry);

// The comment lines, other comments and domain line of an entry as the writer lays them out, each
// line after Prefix, followed by the lines the entry kept unplaced; joined by line feeds.
QString Comment_Part_Text(const TPoEntry &Entry, const QString &Prefix = QString());

// One paragraph of a catalog built from segmented text: display texts, not quoted.
struct TText_Paragraph {
    QStringList Flags;
    QString Msgid;
    QString Msgstr;
};

// The entries of a segmented catalog joined back into paragraphs: each entry flagged "Segment"
// is added, with a blank before it, to the paragraph of the entry before it.
QList<TText_Paragraph> Join_Segments(const TPoList &Source);
