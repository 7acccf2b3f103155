// The verification report: the entries msgfmt flagged in the loaded catalog and the warnings of the
// program's own checks above, msgfmt's raw output for the saved file and for the loaded catalog
// below. Double-clicking a line goes to the entry it speaks of.
#pragma once
#include "catalog/po_list.h"
#include "controls/zel_grid.h"
#include "foundation/ui/reader_parts.h"

#include <QDialog>
#include <QList>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QSplitter;
class QToolButton;

class TfrmShow_Verify : public QDialog {
    Q_OBJECT
public:
    explicit TfrmShow_Verify(QWidget *Owner = nullptr);

    QWidget *pnl_Top = nullptr;
    QLabel *lbl_Top = nullptr;
    QToolButton *bt_Validate = nullptr;
    TZelGrid *gErrors = nullptr;
    QLabel *pnl_Doubl_Click_Grid = nullptr;
    QSplitter *Splitter1 = nullptr;
    QLabel *pnl_OutPut = nullptr;
    uCommon::TTab_Widget *pg_Output = nullptr;
    QWidget *tab_Source = nullptr;
    QWidget *tab_Loaded = nullptr;
    QPlainTextEdit *txt_v1 = nullptr;
    QPlainTextEdit *txt_v2 = nullptr;
    QLabel *pnl_Doubl_Click_Text = nullptr;
    QMenu *pop_Source_Locate = nullptr;
    QAction *mnu_LocateIn_Grid = nullptr;
    QAction *mnu_Locate_in_Editor = nullptr;
    // The loaded catalog's output names a temporary copy, so its lines locate through their entries.
    QMenu *pop_Loaded_Locate = nullptr;
    QAction *mnu_Loaded_Locate_In_Grid = nullptr;

    // Shown without being modal and brought to the front.
    void Show();
    // Refills the report from the open catalog's check results, re-running both msgfmt checks first
    // when Reverify; Tab 0 shows the saved file's output, any other the loaded catalog's.
    void Show_Results(bool Reverify, qint64 Tab);
    // Empties the grid and both outputs (another catalog was opened).
    void Clear_Results();
    void Localize();
    // The listed findings again from the catalog, in the interface language now loaded.
    void Localize_Content();

    void bt_ValidateClick();
    void gErrorsDblClick();
    void txt_v1DblClick();
    void txt_v2DblClick();
    void mnu_Locate_in_EditorClick();

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Clear_Grid();
    void Fill_Errors_Grid();
    void Set_Output(QPlainTextEdit *Memo, const TPoLines &Output, QList<qint64> *Line_Entry);
    // The line number msgfmt gives in the memo's caret line for the catalog file; 0 when none.
    qint64 Caret_Msgfmt_Line(QPlainTextEdit *Memo) const;
    void Locate_Line_In_Catalog(QPlainTextEdit *Memo);
    void Locate_Line_In_Editor(QPlainTextEdit *Memo);
    void Goto_Listed_Entry(qint64 Index);

    // The entry of each line of txt_v2, as the loaded check recorded it when the memo was filled.
    QList<qint64> FLoaded_Line_Entry;
    bool FRows_Listed = false;
};
