// The rows of the reference and domain lists, the two parts a reference is drawn in, and the
// domain text the main grid's filter compares.
#pragma once
#include "catalog/po_list.h"

#include <QList>
#include <QString>

// One list row: order number (from 1), the file or domain as shown, and its count.
struct TFilter_List_Row {
    QString Order;
    QString Text;
    QString Count;
};

QList<TFilter_List_Row> Reference_Rows(const QList<TReference> &References);
// The domains without their quotes.
QList<TFilter_List_Row> Domain_Rows(const QList<TDomain> &Domains);
// The domain as entries store it (in double quotes), for a domain as the list shows it.
QString Domain_Filter_Text(const QString &Shown);

// A reference's folder (up to and including its last separator, written with "/") and its file name.
struct TReference_Parts {
    QString Folder;
    QString File;
};
TReference_Parts Split_Reference_Path(const QString &Reference);
