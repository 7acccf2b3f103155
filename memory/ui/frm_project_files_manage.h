// The project manager: the projects of the program's "projects" folder on the left, the files of
// the chosen one with their statistics in a grid on the right, and the project's totals or a bar
// chart of them below the list. Files are added by dialog, by folder or by dropping them. Not modal.
#pragma once
#include "memory/project.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class TChart_Image;
namespace zelGrid {
class TZelGrid;
}

class Tfrm_Project_Files_Manage : public QMainWindow {
    Q_OBJECT
public:
    explicit Tfrm_Project_Files_Manage(QWidget *Owner = nullptr);

    QListWidget *lst_Projects = nullptr;
    zelGrid::TZelGrid *g = nullptr;
    QLineEdit *txt_Path = nullptr;
    QLineEdit *txt_Project_Path = nullptr;
    QPushButton *bt_Close = nullptr;
    QProgressBar *prg_Stats = nullptr;  // shown while catalogs are counted
    QWidget *pnl_Data = nullptr;
    QWidget *pnl_Chart = nullptr;
    TChart_Image *img = nullptr;
    QLabel *lbl_Bar_Info = nullptr;
    QLabel *lbl_Files_Count = nullptr, *lbl_Msg_Total = nullptr, *lbl_Translated = nullptr, *lbl_Fuzzy = nullptr,
           *lbl_Untranslated = nullptr, *lbl_Obsolete = nullptr;
    QLabel *lbl_Per_Translated = nullptr, *lbl_Per_Fuzzy = nullptr, *lbl_Per_Untranslated = nullptr;
    QPushButton *bt_Chart = nullptr, *bt_Stats = nullptr;
    QMenu *mnu_File = nullptr, *mnu_Project = nullptr, *pop_g = nullptr, *pop_List = nullptr;
    QAction *mnu_New_Project = nullptr, *mnu_Update = nullptr, *mnu_Set_As_Current = nullptr, *mnu_Backup = nullptr,
            *mnu_Delete_Project = nullptr, *mnu_Exit = nullptr;
    QAction *mnu_Add_Files = nullptr, *mnu_Add_Folder = nullptr, *mnu_Remove_File = nullptr, *mnu_Remove_All = nullptr,
            *mnu_Remove_Non_existent_Files = nullptr;
    QAction *mnu_Update_File_Stat = nullptr, *mnu_Open = nullptr, *mnu_Open_in_Window = nullptr;

    TProject Project;
    // The project file shown is held as the open catalog is: no export or catalog replaces it.
    uWrite_Door::THold Project_Hold;

    void Show();
    void Localize();
    // The chart's captions in the interface language now loaded; a hidden window draws it when shown.
    void Localize_Content();
    void Setup_Grid();
    // The grid's column titles in the interface language, each column in its place.
    void Localize_Titles();
    QString Col_Title(const QString &English) const;
    // The grid column of a data column, found by its title: the user may move columns.
    int Col_Of(const char *English) const;
    void Fill_Row(int Row, qint64 Index, const TFileStat &Stat);
    void Fill_Grid();
    void Load_Project(const QString &FileName);
    void Open_Project_At(int Index);
    // Loads the project of the list's current row unless it is the one shown.
    void Show_Current_Project();
    void Fill_Projects_List();
    void Update_Totals();
    void Check_Missing_Files();
    bool Missing_Files() const { return FMissing_Files; }
    // The record of a grid row, -1 for an empty row or a stale index.
    qint64 Record_Of(int Row) const;

    // Commands.
    void Add_File(const QString &FileName);
    void Add_Files(const QStringList &Names);
    void Add_Folder();
    void Add_Dropped(const QStringList &Names);
    bool New_Project();
    void Remove_File();
    void Remove_All();
    void Remove_Nonexistent();
    void Update_Project_Stat();
    void Update_File_Stat();
    void Backup();
    void Delete_Project();
    void Set_As_Default();
    void Open_Selected();
    void Open_In_New_Window();

protected:
    void showEvent(QShowEvent *Event) override;
    void closeEvent(QCloseEvent *Event) override;
    void dragEnterEvent(QDragEnterEvent *Event) override;
    void dropEvent(QDropEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Draw_Cell(int ACol, int ARow, const QRect &Rect, unsigned State);
    // Adds a computed record as the grid's last row and selects it.
    void Add_Record(const TFileStat &Stat);
    void Show_Progress(qint64 Done, qint64 Count);
    // The statistics of the files, computed at once with the progress bar shown.
    QList<TFileStat> Compute_Stats(const QStringList &Files);
    // False (the user told) when the project file could not be written.
    bool Save_Project();
    // The project as its file holds it, shown with its totals (after a write that failed).
    void Show_Project_On_Disk();
    // A change the user kept at the question about another program's change (Cancel): shown in the
    // title, and asked about before the window closes or shows another project.
    void Set_Unsaved(bool Unsaved);
    // True when there is no such change, or the user lets it go.
    bool Let_Go_Of_Unsaved();
    void Update_Caption();
    bool FUnsaved = false;
    enum class TNamed { Named, Cancelled, Failed };
    // New_Project, telling a name not given from a project that could not be written.
    TNamed Name_Project();
    void Select_Row(int Row);
    QString Project_File_At(int Index) const;
    QString Selected_File() const;
    QList<QPair<QString, QString>> FTitles;
    bool FMissing_Files = false;
};
