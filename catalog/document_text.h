// Formatted documents to plain text for a new catalog: RTF by our own reader, Word documents
// (.doc, .docx) by LibreOffice. Both give the document's text with CR LF between lines.
#pragma once
#include <QByteArray>
#include <QString>

// The text of RTF data: groups, \par and \line (CR LF), \tab, \'hh in the document's or the font's
// code page, \uN with its \ucN fallback skipped, table cells one to a line; destinations such as the
// font table, pictures, fields' instructions, headers and footers are left out. Trailing line
// breaks are dropped.
QString Rtf_To_Text(const QByteArray &Rtf);

// The text of an RTF file. A file that does not start as RTF is read as plain text, as a rich-text
// control would. False with a message when the file cannot be read or holds no text.
bool Rtf_File_To_Text(QString &Result, const QString &FileName, QString *Error = nullptr);

// The installed LibreOffice program ("soffice" on PATH), empty when there is none.
QString Office_Program();

// Converts a Word document to text with LibreOffice (a private profile and output folder under the
// temporary folder, a limit on its work). False with a message when LibreOffice is missing, fails,
// hangs, runs past the limit or produces no text file; Result is then left as it was. False with no
// message when the run was ended unfinished (the user closed a window, the program closes).
bool Word_Document_To_Text(QString &Result, const QString &FileName, QString *Error = nullptr);
