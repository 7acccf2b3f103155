// The recent-files manager: reorders the list of recently opened files (buttons, keys, menu
// commands, drag and drop), views it sorted, removes single, missing or all entries, undoes these
// changes one by one, and opens a listed file in the main window. Not modal.
#pragma once
#include "memory/recent_files_edit.h"

#include <QListWidget>
#include <QMainWindow>

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QToolButton;

// The list, whose drops become moves of the editor instead of its own.
class TRecent_List : public QListWidget {
    Q_OBJECT
public:
    using QListWidget::QListWidget;
    // From view row, onto view row.
    std::function<void(int From, int To)> On_Move;
    std::function<bool()> Can_Drop;

protected:
    void dragMoveEvent(QDragMoveEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
};

class Tfrm_Recent_Files_Manage : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrm_Recent_Files_Manage(QWidget *Owner = nullptr);

    QCheckBox *chk_Sort = nullptr;
    QToolButton *bt_Move_Top = nullptr;
    QToolButton *bt_Move_Up = nullptr;
    QToolButton *bt_Move_Down = nullptr;
    QToolButton *bt_Move_Bottom = nullptr;
    TRecent_List *lst = nullptr;
    QPushButton *bt_Open = nullptr;
    QPushButton *bt_Close = nullptr;
    QMenu *mnu_File = nullptr;
    QMenu *mnu_Edit = nullptr;
    QAction *mnu_Close = nullptr;
    QAction *mnu_Open = nullptr;
    QAction *mnu_Remove_Item = nullptr;
    QAction *mnu_Remove_Invalid = nullptr;
    QAction *mnu_Remove_All = nullptr;
    QAction *mnu_Undo = nullptr;
    QMenu *pop_List = nullptr;
    QAction *mnu_Open_File = nullptr;
    QAction *mnu_Remove_File = nullptr;
    QAction *mnu_Move_To_Begining = nullptr;
    QAction *mnu_Move_To_Bottom = nullptr;

    void Show();
    void Localize();
    // The list box takes the lines of the recent-files list (or its sorted view).
    void Fill_List();
    void Move_Selected(int Direction);
    void Remove_Selected();
    void Remove_Nonexistent();
    void Remove_All();
    void Undo();
    void Open_Selected();
    void Apply_Sort(bool Sorted);
    // Every missing file of the list, which greys it and enables "Remove nonexistent".
    void Check_Missing_Files();
    // The line of the view row (the full line of the list, TAB part included).
    QString Line_At(int Row) const;

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Select_Line(const QString &Line);
    void Select_Row(int Row);
    void Update_Open_State();
    TRecent_Files_Edit FEdit;
    bool FSort_Guard = false;
};
