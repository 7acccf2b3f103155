// What the catalog source view and the catalog result view share: a read-only grid of PO lines,
// each split into keyword and text and tagged with its entry index, kept in step with the main
// window in both directions.
#pragma once
#include "dialogs/po_view_lines.h"

#include <QDialog>
#include <QHash>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
namespace zelGrid {
class TZelGrid;
}

class TPo_Lines_View : public QDialog {
    Q_OBJECT
public:
    // Result: the result view (exact keyword matches, grey obsolete lines, the top row follows a sync).
    TPo_Lines_View(bool Result, QWidget *Owner);

    QWidget *pnl_Tool = nullptr;
    QCheckBox *chk_Sync = nullptr;
    QCheckBox *chk_Show_In_RtoL = nullptr;
    QLabel *lbl_Find = nullptr;
    QLineEdit *txt_Find = nullptr;
    QPushButton *bt_Find = nullptr;
    zelGrid::TZelGrid *g = nullptr;
    // Set while this view or the main window moves the other, so that the move does not come back.
    bool Syncing = false;

    void Show();
    // Selects the first line of entry I; nothing for I below 1 or an index that no line carries.
    void Sync_To_Index(qint64 I);
    // The selected line stands third from the top.
    void Scroll_To_Selected();
    // The main window's current entry moved to Index: a shown view that follows selects the entry's
    // first line, without moving the main window back. By entry, not by the entry's line number: the
    // source view may show the file as it was before a save moved its lines.
    void Follow_Entry(qint64 Index);
    // The entry index of a grid row; -1 for a row without one.
    qint64 Row_Entry(int Row) const;
    // The next line, from the selected one on, holding the find box's text in any cell (case ignored);
    // it becomes the selected line. The search goes round to the first line once.
    void bt_FindClick();
    void Localize();

protected:
    void Fill(const QList<TPo_View_Line> &Lines, const QList<qint64> &Indexes, bool Header_Index_Shown);
    void Clear_Lines();
    virtual QString Caption() const = 0;
    virtual void Reload() = 0;
    void showEvent(QShowEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Select_Row(int Row);
    void Draw_Cell(int ACol, int ARow, const QRect &Rect);
    QString Keyword_Above(int Row) const;
    void Wheel(bool Down, Qt::KeyboardModifiers Shift, bool &Handled);
    void Entries_Moved();

    bool FResult;
    std::vector<qint64> FRow_Entry;  // per grid row, title row included
    QHash<qint64, int> FFirst_Row;   // entry index -> its first row; rebuilt after a row is removed
    bool FFirst_Row_Stale = false;
    bool FReload_Posted = false;
};
