// The catalog source view: the open catalog's file as it lies on disk, one line per row.
#pragma once
#include "dialogs/po_lines_view.h"

class Tfrm_View_Source : public TPo_Lines_View {
    Q_OBJECT
public:
    explicit Tfrm_View_Source(QWidget *Owner = nullptr);
    // Fills the view from the file of the open catalog. A file that cannot be read, is not text
    // or is larger than the view takes leaves the view as it was.
    void Load_Source();

protected:
    QString Caption() const override;
    void Reload() override { Load_Source(); }
};
