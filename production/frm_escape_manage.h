// The escape pairs of the template being edited, in a grid, with their effect on an example text.
#pragma once
#include "production/array_file.h"

#include <QDialog>

class QLabel;
class TZelRichEdit;
namespace zelGrid {
class TZelGrid;
}

class Tfrm_Escape_Manage : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Escape_Manage(QWidget *Owner = nullptr);

    zelGrid::TZelGrid *g = nullptr;
    QLabel *lbl_Example = nullptr;
    TZelRichEdit *txt1 = nullptr;
    QLabel *lbl_Result = nullptr;
    TZelRichEdit *txt2 = nullptr;
    QLabel *lbl_RTL_Mark = nullptr;

    void Show();
    void Localize();
    // Fills the grid from the pairs of the template being edited.
    void Load_Escape_Grid();
    // Rebuilds the pairs from the grid rows.
    void Read_Escape_Grid();
    void Toggle_Escape_Enabled(int Index);
    void Update_Escape_Example();

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void gAfterEdit(int ACol, int ARow);
};

// The example box's reading of an escape: "#" followed by a code gives that character ("#34" a
// double quote); any other text stands for itself.
QString Example_Escape(const QString &Escape);
