// The tagged-text editor: an entry's source and translation cut into tags and text runs side by
// side, the translation's segments edited, moved and dragged, and applied back as one text.
#pragma once
#include "catalog/html_text.h"
#include "catalog/po_list.h"
#include "dialogs/given_apply.h"

#include <QDialog>
#include <QString>

#include <memory>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;
class QWidget;
struct TCatalog_Change;
namespace zelGrid {
class TZelGrid;
}

class Tfrm_HTML_Segments : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_HTML_Segments(QWidget *Owner = nullptr);

    QWidget *Panel1 = nullptr;
    QLabel *lbl_Index = nullptr;
    // Shown while the entry is too long to edit here and only its beginning's segments show.
    QLabel *lbl_In_Part = nullptr;
    zelGrid::TZelGrid *g = nullptr;
    QWidget *pnl_Tool = nullptr;
    QToolButton *btUp = nullptr;
    QToolButton *btDown = nullptr;
    QWidget *pnl_Butt = nullptr;
    QPushButton *bt_Revert = nullptr;
    QPushButton *bt_Apply = nullptr;
    QPushButton *bt_Close = nullptr;

    // The entry as last loaded: Revert loads it again and Apply stores into its index. Has_Entry is
    // false before the first load and after another catalog replaced the one it came from.
    TPoEntry Entry;
    bool Has_Entry = false;
    // The entry's beginning only is shown, read-only: applying it would cut the message to it.
    bool In_Part = false;
    THTML_Element_List Source_Segments;
    THTML_Element_List Translation_Segments;
    // The grid holds changes not applied yet; Apply and Revert are enabled exactly then.
    bool Modified = false;

    void Show();
    void Show_Message_Segments(const TPoEntry &Entry);
    void Set_Segments_Modified(bool Value);
    // Stores the grid's translation into the entry now (the answer Apply to the window's question
    // while another command settles the editors).
    void Apply_Segments();
    void Fill_Segment_Grid();
    void Localize();
    void FormShow();
    void btUpClick();
    void btDownClick();
    // Drops the cell the drag started from (the current cell) onto the cell at a grid point.
    void Drop_Cell(int X, int Y);
    // The Translation column's cells joined.
    QString Translation_Text() const;

    // The window is shown with text typed (in a cell's editor too) and not applied.
    bool Has_Unapplied_Text() const;
    // Asks about text typed and not applied ("Apply changes?") and applies it on request; false
    // when the user cancels. Before a command reads or replaces the catalog.
    bool Settle_Changes();

    // Closing asks about text not applied; Cancel keeps the window open.
    void reject() override;

protected:
    void showEvent(QShowEvent *Event) override;
    void resizeEvent(QResizeEvent *Event) override;

private:
    int Source_Col() const;
    int Translation_Col() const;
    void Select_Cell(int ACol);
    void Fit_Translation_Col();
    void Draw_Cell(int ACol, int ARow, const QRect &Rect, unsigned State);
    void Forget_Entry();
    // Apply as the user gives it: through the main window's door, so while a console program runs
    // on the catalog it is kept and done afterwards.
    TCatalog_Change Apply_Change();
    void Apply_Given(qint64 Index);
    void Store_Translation(qint64 Index, const QString &S);
    // The stored text of an Apply given for the entry and not done yet, or null.
    const QString *Given_Text(qint64 Index) const;

    // The Applies given and not done yet.
    std::vector<TGiven_Apply> Given_Applies;
};
