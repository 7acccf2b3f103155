// Tfrm_Font_Dialog: the program's own font dialog, with a search box over the installed faces
// (each shown in its own face), sizes, the scripts of the chosen face and a live sample.
#pragma once
#include "controls/charsets.h"
#include "controls/zel_rich_edit.h"
#include "foundation/seam_scope.h"

#include <QDialog>
#include <QString>

#include <functional>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSplitter;

class Tfrm_Font_Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Font_Dialog(QWidget *Owner = nullptr);

    // The font shown at start and, after OK or Apply, the result.
    TChosen_Font Font;
    // Text of the sample; empty gives "AaBbZzXx 01239".
    QString Sample_Text;
    // Called by Apply with the chosen font; without it Apply does nothing.
    std::function<void(const TChosen_Font &Font)> On_Apply;

    // Shows the dialog modally; true when it was closed with OK.
    bool Execute();
    bool Result() const { return FResult; }

    // Test seam: Execute runs the hook in place of the modal loop (nullptr restores it); the hook
    // it replaced is returned.
    using TExecute_Hook = std::function<bool(Tfrm_Font_Dialog &Dialog)>;
    static TExecute_Hook Set_Execute_Hook(TExecute_Hook Hook);
    class TExecute_Hook_Scope : public Foundation::TSeam_Scope<TExecute_Hook> {
    public:
        explicit TExecute_Hook_Scope(TExecute_Hook Hook) : TSeam_Scope(&Set_Execute_Hook, std::move(Hook)) {}
    };

    static int Get_Charset_By_Name(const QString &Name) { return ::Get_Charset_By_Name(Name); }

    // The font the sample is drawn with, and its character set.
    TChosen_Font Sample_Font() const { return FSample; }

    QSplitter *spl_Main = nullptr;
    QLabel *lbl_Font = nullptr;
    QLineEdit *txt_Font_Find = nullptr;
    QListWidget *lst_Font_Name = nullptr;
    QLabel *lbl_Size = nullptr;
    QLineEdit *txt_Size = nullptr;
    QListWidget *lst_Size = nullptr;
    QGroupBox *grb_Sample = nullptr;
    TZelRichEdit *txt_Sample = nullptr;
    QLabel *lbl_Script = nullptr;
    QComboBox *cmb_Charset = nullptr;
    QPushButton *bt_Ok = nullptr;
    QPushButton *bt_Cancel = nullptr;
    QPushButton *bt_Apply = nullptr;

    void FormShow();
    void lst_Font_NameClick();
    void txt_Font_FindChange();
    void lst_SizeClick();
    void txt_SizeChange();
    void cmb_CharsetClick();
    void bt_OkClick();
    void bt_ApplyClick();
    void bt_CancelClick();
    // The direction and the captions in the interface language.
    void Localize();

protected:
    void showEvent(QShowEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Load_Scripts();
    void Update_Sample();
    void Select_Font_Row(int Row);
    void Take_Choice();
    bool Font_Find_Key(int Key);
    bool Font_List_Key(QKeyEvent *Event);

    TChosen_Font FSample;
    bool FUpdating = false;  // the dialog itself is writing into the search box
    bool FDeleting = false;  // the last key in the search box was Backspace or Delete
    bool FResult = false;
};

// The one shared font dialog, created at start-up.
extern Tfrm_Font_Dialog *frm_Font_Dialog;
