// The list of the open catalog's domains, to filter the main grid by one.
#pragma once
#include "dialogs/frm_filter_list.h"

class Tfrm_Domain_List : public TFilter_List_Form {
    Q_OBJECT
public:
    // The View menu's command: filled from the open catalog, shown modally, the main grid filtered
    // by the chosen row.
    void Show();
    explicit Tfrm_Domain_List(QWidget *Owner = nullptr);
    // Fills the grid with the domains (without their quotes) and their counts.
    void Load_Domains(const QList<TDomain> &Domains);

protected:
    void Filter(const QString &Text) override;
    void Set_Captions() override;
};
