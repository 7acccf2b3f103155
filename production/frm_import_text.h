// The delimited text import: a text file's rows shown in a grid, each column given a role (source,
// translation, context, reference, comments), and the rows written as a new PO file.
#pragma once
#include "controls/zel_grid.h"
#include "production/text_import.h"

#include <QDialog>
#include <QString>

#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

class Tfrm_Import_Text : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Import_Text(QWidget *Owner = nullptr);

    QLabel *lbl_Delimiter = nullptr;
    QComboBox *cmb_Delimiter = nullptr;
    QPushButton *bt_Open = nullptr;
    QCheckBox *chk_Has_Header = nullptr;
    QPushButton *bt_Import = nullptr;
    QLabel *lbl_Click = nullptr;
    QLabel *lbl_RTL_Mark = nullptr;
    QMenu *pop_Fields = nullptr;
    // The file's rows; made again for every file, none while no file is loaded.
    TZelGrid *g = nullptr;

    // Shows the window modelessly and localizes it.
    void Show();
    // Asks for a file and loads it; cancelling keeps the file and grid there were.
    void Open_Text_File();
    void Localize();

    void Set_Import_File(const QString &Name);
    QString Import_File() const { return FImport_File; }
    // Builds the grid from the file; False (with the message shown) when it is not a readable text file.
    bool Load_Import_File(const QString &Name);
    // The role of each column, as the role row names it in the interface language (column 0 has none).
    std::vector<uText_Import::TColumn_Role> Column_Roles() const;
    void Set_Column_Role(int Column, uText_Import::TColumn_Role Role);
    bool Has_Source_Column() const;
    TTransArray Collect_Import_Records() const;
    // Asks for the PO file, writes it and offers to open it.
    void Import_Text_To_Po();

protected:
    void showEvent(QShowEvent *Event) override;
    void hideEvent(QHideEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Create_Import_Grid();
    void Detect_Column_Roles();
    // The delimiter box for the file Name (none: the box as the user left it).
    void Show_Delimiter_For(const QString &Name);
    // The character the box's choice stands for, or the text typed into it.
    QString Chosen_Delimiter() const;
    // Chooses the item of that character, or shows the text as typed.
    void Show_Delimiter(const QString &Delimiter);
    void Write_Roles(const std::vector<uText_Import::TColumn_Role> &Roles);
    void FormClose();
    void cmb_DelimiterClick();
    void gMouseDown(Qt::MouseButton Button, int X, int Y);
    // The roles' menu of a column, under its title.
    void Show_Roles_Menu(int Column);
    void Field_Select_Click(uText_Import::TColumn_Role Role);

    QString FImport_File;
    QString FChosen_Delimiter = QStringLiteral("\t");  // the user's choice while a .csv file shows its comma
    int FPopup_Column = -1;
    // The roles the role row shows: its words change with the interface language, the roles do not.
    std::vector<uText_Import::TColumn_Role> FRoles;
};
