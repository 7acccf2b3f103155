// The "Update from file" window: compares the open catalog with a reference catalog, lists the
// messages by class, lets the user pair messages by hand and starts the update. Not modal.
#pragma once
#include "workspace/catalog_change.h"

#include <QString>
#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
namespace zelGrid {
class TZelGrid;
}

class Tfrm_Merge : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_Merge(QWidget *Owner = nullptr);

    QWidget *pnl_Tool = nullptr;
    QPushButton *bt_Open = nullptr;
    QPushButton *bt_Update = nullptr;
    QLabel *lbl_Reference_Catalog = nullptr;
    QCheckBox *chk_Diff_Only = nullptr;
    zelGrid::TZelGrid *g = nullptr;
    QWidget *pnl_Obsolete_Host = nullptr;
    QLabel *pnl_Obsolete_Header = nullptr;
    zelGrid::TZelGrid *g2 = nullptr;
    QPushButton *bt_Map_Translation = nullptr;
    QPushButton *bt_Unmap_Translation = nullptr;
    QWidget *pnl_Bottom = nullptr;
    QLabel *lbl_New_Strings = nullptr, *lbl_Diff_In_Characters = nullptr, *lbl_Diff_In_Punctuation = nullptr,
           *lbl_Diff_In_Wordings = nullptr, *lbl_Identecal = nullptr, *lbl_Obsolete_1 = nullptr;
    QLabel *lbl_New = nullptr, *lbl_Case = nullptr, *lbl_SChar = nullptr, *lbl_Wording = nullptr,
           *lbl_Identical = nullptr, *lbl_Obsolete = nullptr;
    QLabel *lbl_Reference = nullptr, *lbl_Attrib = nullptr, *lbl_Diff = nullptr;
    QPlainTextEdit *txtReference = nullptr, *txtFlag = nullptr;
    QMenu *pop_g = nullptr;
    QAction *mnu_Add_To_Catalog = nullptr, *mnu_Id_Update = nullptr, *mnu_Str_Update = nullptr;
    QSplitter *splt = nullptr;

    // The reference file to load when the window is shown; empty asks for one.
    QString Reference_File;
    qint64 Kept_Reference_Index = 0;

    // Shows the window, or starts it again with Reference_File when it is open already.
    void Show();
    void FormShow();
    void Localize();
    void Select_Reference();
    // False when the file could not be read or is the base catalog; nothing changes then.
    bool Load_Reference(const QString &FileName);
    void Fill_Merge_Grids(bool DiffOnly);
    void Refresh_Merge_Grid(bool DiffOnly);
    void Update_Merge_Statistics();
    // The reference index of row R of g, the base index of row R of g2; 0 when none.
    qint64 Reference_Index_Of_Row(int R) const;
    qint64 Base_Index_Of_Row(int R) const;
    int Row_Of_Reference_Index(qint64 Index) const;

    void Toggle_Reference_Map_Mark(qint64 Index);
    void Toggle_Base_Map_Mark(qint64 Index);
    void Update_Map_Buttons();
    void bt_MapClick();
    void bt_UnmapClick();
    void pop_gPopup();
    // The pop-up's Add message to main catalog: the reference message of the current row.
    TCatalog_Change Add_To_Catalog_Change();
    // The reference's message I goes into the base after the message paired with the one before it.
    void Add_To_Catalog(qint64 I);
    // The pop-up's source and translation updates: Change on the pair of the current row.
    TCatalog_Change Paired_Base_Change(void (Tfrm_Merge::*Change)(qint64, qint64));
    void Update_Source(qint64 I, qint64 B);
    void Update_Translation(qint64 I, qint64 B);
    // Base message B was changed here: shown again when the main window shows it.
    void Reshow_If_Current(qint64 B);
    // Empties both lists and forgets the reference catalog.
    void Drop_Comparison();
    // The base catalog's messages were removed, inserted or changed: the pairs follow their base
    // messages and both lists are filled again.
    void Base_Entries_Changed();

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;

private:
    // In the interface language: the reference file once one is compared, in the title and after
    // the "Reference catalog:" caption.
    void Show_Title();
    // "Obsolete Messages", followed by the count of unpaired base messages once a comparison shows it.
    void Show_Obsolete_Header();
    void Setup_Grid(zelGrid::TZelGrid *Grid, const QStringList &Titles, const std::vector<int> &Widths);
    void Show_Entry_Details(const QString &References, const QString &Attributes, const QString &Diff);
    // The details of the reference message in the current row of g.
    void Show_Current_Details();
    void g_Row_Selected(int Row);
    void g2_Row_Selected(int Row);
    void Draw_Cell(zelGrid::TZelGrid *Grid, int ACol, int ARow, const QRect &Rect);
    void Start_Update_Click();
    bool FFilling = false;
    bool FOwn_Change = false;  // the window's own change of the base, already taken into account
    quint64 FDrops = 0;        // comparisons dropped so far: one under way learns that it went
};

extern Tfrm_Merge *frm_Merge;
