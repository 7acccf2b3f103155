// A generated catalog for the main-window benchmarks.
#pragma once
#include <QByteArray>

// Entries like a program's catalog: references, a comment now and then, some fuzzy, plural and
// untranslated messages, continuation lines in the longer ones.
inline QByteArray Catalog_Text(int Catalog_Entries = 100000)
{
    QByteArray Text = "msgid \"\"\nmsgstr \"\"\n\"Project-Id-Version: bench\\n\"\n\"Language: fr\\n\"\n"
                      "\"MIME-Version: 1.0\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
                      "\"Content-Transfer-Encoding: 8bit\\n\"\n\"Plural-Forms: nplurals=2; plural=(n > 1);\\n\"\n";
    for (int i = 1; i <= Catalog_Entries; ++i) {
        const QByteArray N = QByteArray::number(i);
        Text += "\n#: src/module" + QByteArray::number(i % 300) + ".cpp:" + QByteArray::number(i % 1000) + "\n";
        if (i % 5 == 0)
            Text += "#. Shown in the window title " + N + "\n";
        if (i % 11 == 0)
            Text += "#, fuzzy\n";
        if (i % 17 == 0) {
            Text += "msgid \"%d file in folder " + N + "\"\nmsgid_plural \"%d files in folder " + N + "\"\n";
            Text += "msgstr[0] \"%d fichier du dossier " + N + "\"\nmsgstr[1] \"%d fichiers du dossier " + N + "\"\n";
        } else if (i % 7 == 0) {
            Text += "msgid \"\"\n\"Open the file number " + N + " and read \"\n\"every line of it carefully\"\n";
            Text += "msgstr \"\"\n\"Ouvrez le fichier numéro " + N + " et lisez \"\n\"chaque ligne attentivement\"\n";
        } else {
            Text += "msgid \"Open the file number " + N + " now\"\n";
            Text += i % 4 == 0 ? QByteArray("msgstr \"\"\n") : "msgstr \"Ouvrir le fichier " + N + "\"\n";
        }
    }
    return Text;
}
