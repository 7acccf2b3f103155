// Documents, folders and web pages handed to the desktop, and the file manager's "show in folder",
// with the user told when nothing could open them.
#pragma once
#include <QString>

namespace uDesktop {
// Opens a document, a folder or a web page with the desktop's viewer for it; when none could, the
// user is told so, naming it.
void Open_Document(const QString &path_or_url);
// The desktop's file manager shows the file selected in its folder. Without a file manager on the
// session bus, or when it refuses, the folder opens as Open_Document opens it.
void Show_In_Folder(const QString &path);
}

// Starts the editor of the options on FileName at Line; never through a shell. Without a
// configured editor the file goes to the desktop's viewer (uDesktop::Open_Document, no line).
void Open_In_External_Editor(const QString &FileName, qint64 Line);
