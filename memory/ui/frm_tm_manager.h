// The translation memory manager: opens one memory file into a catalog of its own, lists its
// messages, fills it from catalog files or whole folders, removes messages, and saves it as PO,
// CSV or text. Independent of the main window's active memory. Not modal.
#pragma once
#include "catalog/po_list.h"
#include "memory/translation_memory.h"

#include <QMainWindow>
#include <memory>

class QAction;
class QMenu;
namespace zelGrid {
class TZelGrid;
}

class Tfrm_TM_Manager : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrm_TM_Manager(QWidget *Owner = nullptr);
    ~Tfrm_TM_Manager() override;

    QMenu *mnu_File = nullptr;
    QMenu *mnu_Edit = nullptr;
    QAction *mnu_New = nullptr;
    QAction *mnu_Open = nullptr;
    QAction *mnu_Save = nullptr;
    QAction *mnu_SaveAs = nullptr;
    QAction *mnu_Close = nullptr;
    QAction *mnu_Add_Files = nullptr;
    QAction *mnu_Add_Folder = nullptr;
    QAction *mnu_Remove_Item = nullptr;
    zelGrid::TZelGrid *g = nullptr;
    QMenu *pop_TM = nullptr;
    QAction *mnu_Remove_Item_Pop = nullptr;
    QAction *mnu_Add_Files_Pop = nullptr;
    QAction *mnu_Add_Folder_Pop = nullptr;

    // The open memory (none when nothing is open) and the file last given to Open_TM.
    std::unique_ptr<TPoList> TM;
    QString TM_File;
    // Set by Esc to end an add early.
    bool Stop = false;

    void Show();
    void Localize();
    // The grid's titles in the interface language now loaded.
    void Localize_Content();
    // Chooses a memory file in the memory folder and opens it.
    void Open();
    void Open_TM(const QString &FileName);
    void Fill_Grid();
    // Asks for a name and language and creates the memory.
    void New_TM();
    bool Save();
    void Save_As();
    void Add_Files();
    void Add_Folder();
    // Adds the catalog files in turn and saves the memory once; Esc stops before the next file.
    void Add_File_List(const QStringList &Files);
    // Asks, then removes grid row Row's message from the memory and saves it.
    void Remove_Item(int Row);
    void Update_Caption();
    bool Adding() const { return FAdding; }

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Build_Menus();
    void Reset_Grid();
    // "Id", "Source", "Target" for a listed memory, placeholders before one is.
    void Set_Grid_Titles();
    void Release_TM();
    void Enable_Items();
    // Saves the memory; over another program's change it asks first (Reload / Overwrite / Cancel).
    bool Save_To_File();
    // Reads the memory's file again; the changes not saved are let go.
    void Reload();

    TTM_File_State FState;
    bool FAdding = false;
    bool FClose_Pending = false;
    // True when no entries wait to be saved, or the user lets them go.
    bool Let_Go_Of_Unsaved();
};
