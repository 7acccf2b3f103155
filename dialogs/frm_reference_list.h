// The list of the source files the open catalog's references name, to filter the main grid by one.
#pragma once
#include "dialogs/frm_filter_list.h"

class Tfrm_Reference_List : public TFilter_List_Form {
    Q_OBJECT
public:
    // The View menu's command: filled from the open catalog, shown modally, the main grid filtered
    // by the chosen row.
    void Show();
    explicit Tfrm_Reference_List(QWidget *Owner = nullptr);
    // Fills the grid with the files and their reference counts.
    void Load_References(const QList<TReference> &References);

protected:
    void Filter(const QString &Text) override;
    void Set_Captions() override;
    int Drawn_Text_Width(int ACol, int ARow) const override;

private:
    // The folder in navy and the file name in bold black.
    void gDrawCell(int ACol, int ARow, const QRect &Rect, zelGrid::TGridDrawState State);
};
