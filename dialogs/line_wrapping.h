// The page width of a catalog file: the width the dialog accepts and the rewrap it runs.
#pragma once
#include "catalog/po_list.h"

#include <QString>

// The whole text as a number (0 when it is none), brought into 40 to 320.
qint64 Line_Width_Value(const QString &Text);
// Splits the catalog's strings again for Width (one line each when NoWrap), the sources too unless
// TranslationOnly. False, with the reason in Error, when the rewrap failed; the catalog may then be
// partly rewrapped, which changes no message.
bool Rewrap_Catalog(TPoList &Catalog, bool NoWrap, qint64 Width, bool TranslationOnly, QString *Error);
