// The common part of the reference and domain lists: a grid of the catalog's source files or domains
// with their counts; choosing a row narrows the main grid to it.
#pragma once
#include "catalog/po_list.h"
#include "controls/zel_grid.h"
#include "dialogs/filter_lists.h"

#include <QDialog>
#include <QString>

class QPushButton;

class TFilter_List_Form : public QDialog {
    Q_OBJECT
public:
    // Set by the caller before loading.
    TPoList *Catalog = nullptr;
    // The catalog file the grid was last filled for.
    QString Loaded_File;
    // True when closed with OK; Selected_Text is then the chosen row's file or domain as shown.
    bool Selected = false;
    QString Selected_Text;

    // The grid's columns after the row numbers.
    static constexpr int Col_Order = 1;
    static constexpr int Col_Text = 2;  // the file or the domain
    static constexpr int Col_Count = 3;

    TZelGrid *g = nullptr;
    QWidget *pnl_Butt = nullptr;
    QPushButton *bt_Ok = nullptr;
    QPushButton *bt_Cancel = nullptr;

    int ShowModal();
    void Localize();
    void bt_OkClick();
    void bt_CancelClick();
    // Filters the main grid by the current row at once; the list stays open.
    void gDblClick();

protected:
    TFilter_List_Form(QWidget *Owner, const char *Name);
    // Fills the grid; Text_Title is column 2's title.
    void Load_Rows(const QList<TFilter_List_Row> &Rows);
    // The current row's file or domain; empty without one.
    QString Current_Text() const;
    virtual void Filter(const QString &Text) = 0;
    virtual void Set_Captions() = 0;
    // The width a cell's text takes as it is drawn; the grid's own font unless a list draws otherwise.
    virtual int Drawn_Text_Width(int ACol, int ARow) const;
    void showEvent(QShowEvent *Event) override;
};
