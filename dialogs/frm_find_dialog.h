// The common window of the two find dialogs: a find edit and a second edit, the option boxes, the
// buttons, the result grid and the status line, with Find All, Find Next, result-row selection,
// drops from a grid, and forgetting the hits when another catalog is opened.
#pragma once
#include "controls/zel_edit.h"
#include "controls/zel_grid.h"
#include "dialogs/find_replace.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QWidget;

// What a find dialog's command was given with: its two texts and its options at the click. A command
// kept for a run carries them, never what the dialog holds when it runs.
struct TFind_Args {
    QString Find;
    QString Second;  // the replacement or the translation
    quint8 Options = 0;
    // The arguments as one text, which tells two commands given with different ones apart.
    QString Key() const;
};

class TFind_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit TFind_Dialog(QWidget *Owner = nullptr);

    QWidget *pnlMain = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    TZelEdit *txt_Find = nullptr;
    TZelEdit *txt_Second = nullptr;  // the replacement or the translation
    QCheckBox *chk_MatchCase = nullptr;
    QCheckBox *chk_WholeWord = nullptr;
    QPushButton *bt_FindAll = nullptr;
    QPushButton *bt_FindNext = nullptr;
    QPushButton *bt_Act = nullptr;      // Replace / Translate
    QPushButton *bt_Act_All = nullptr;  // Replace All / Translate All
    QPushButton *bt_Close = nullptr;
    TZelGrid *g = nullptr;
    QStatusBar *StatusBar = nullptr;

    TFindReult Find;

    // Shows the dialog beside the main window (not modal).
    void Show();
    // The result grid's titles and the status line's count in the interface language now loaded.
    void Localize_Content();
    int ShowModal();
    void bt_FindAllClick();
    void bt_FindNextClick();
    // Steps to the hit of Args after the entry shown, searching again when the hits are not theirs.
    void Find_Next(const TFind_Args &Args);
    // The texts and options the dialog holds now.
    TFind_Args Args_Shown() const;
    void bt_CloseClick();
    // The result-grid row that lists entry Index; -1 when none.
    qint64 LocateInGrid(qint64 Index) const;
    // A message's display text on one line, for the one-line edits: each \n escape stays, without
    // the line break shown after it, so the whole message is searched and stored back unchanged.
    static QString One_Line_Text(const QString &Display);

protected:
    virtual void FormShow();
    virtual void Localize() = 0;
    // The options its boxes hold now.
    virtual quint8 Options_Shown() const;
    void Read_Find_Options();
    // Result grid titles after the row-number column, and the cells of one hit.
    virtual QStringList Result_Titles() const = 0;
    virtual void Fill_Result_Row(int Row, qint64 Index) = 0;
    virtual void Set_Result_Col_Widths() = 0;
    virtual QString Found_Text(qint64 Count) const;

    // True when Args' find text or options differ from the last search: its hits are stale.
    bool Search_Is_Stale(const TFind_Args &Args) const;
    // Edit := the whole message Display shows (a one-line edit would keep its first line only).
    static void Set_Edit_Text(TZelEdit *Edit, const QString &Display);
    // Makes sure the hits fit Args' find text and options; a new search stands on the shown entry.
    void Ensure_Search(const TFind_Args &Args);
    // A new search for Args' find text with their options.
    void Search(const TFind_Args &Args);
    // After changing the open catalog in bulk: grid, statistics and status refreshed once.
    static void Refresh_After_Bulk_Change();
    // After changing the translation of the shown hit: its cell, the editors, the counts and the
    // percentage.
    static void Refresh_After_Entry_Change(qint64 Index);
    void Set_Direction();
    void Set_Common_Captions();
    void resizeEvent(QResizeEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void gSelectCell(int ARow, bool &CanSelect);
    void Select_Result_Row(qint64 Row);
    void Forget_Hits();

    bool FSelecting = false;
    // The number of hits the status line counts; -1 while it counts none.
    qint64 FFound_Count = -1;
};
