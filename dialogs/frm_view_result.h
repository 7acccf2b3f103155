// The catalog result view: the open catalog as Save would write it now, one line per row.
#pragma once
#include "catalog/po_list.h"
#include "dialogs/po_lines_view.h"

class Tfrm_View_Result : public TPo_Lines_View {
    Q_OBJECT
public:
    explicit Tfrm_View_Result(QWidget *Owner = nullptr);
    // Fills the view from the catalog writer's own lines.
    void Load_Result();
    // The bytes the view shows: the writer's lines joined by the catalog's line break, in UTF-8,
    // exactly what Save writes.
    QByteArray Result_Bytes() const;

protected:
    QString Caption() const override;
    void Reload() override { Load_Result(); }

private:
    TPoLines FLines;
    QString FLine_Break;
    bool FFinal_Break = false;  // the catalog's file ended with a line break, and a save keeps it
};
