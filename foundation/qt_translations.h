// Qt's own texts (file and colour dialogs, standard buttons) in the interface language, from the
// translations installed with Qt.
#pragma once
#include <QString>

// Installs Qt's translation for the language named Language_Name ("Arabic"), replacing the one
// installed before; a language Qt has no translation for, or "Default"/"English", leaves Qt in
// English. True when a translation was installed.
bool Apply_Qt_Translations(const QString &Language_Name);
