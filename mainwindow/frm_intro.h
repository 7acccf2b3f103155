// Tfrm_Intro: the start window with its four large action panels, the three most recent files that
// still exist, and the choice not to show it again.
#pragma once
#include "controls/zel_label.h"
#include "controls/zel_panel.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QToolButton>

class Tfrm_Intro : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Intro(QWidget *Owner = nullptr);

    // Shown modally, from the start-up and from the menu.
    int ShowModal();
    void Show() { ShowModal(); }

    // Direction, captions, the check box and the recent files; run by every showing.
    void FormShow();
    // The direction, the faces and the captions in the interface language.
    void Localize();
    // The options flag follows the check box; saved only when it changed.
    void FormClose();
    // Runs the action of a panel's Tag (1 new, 2 from source, 3 open, 4 update, 6-8 recent file,
    // 9 close); other tags do nothing.
    void Run_Action(int Tag);

    void Highlight_Panel(TZelPanel *Panel);
    void Unhighlight_Panel(TZelPanel *Panel);

    TZelPanel *ZelPanel2 = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    TZelPanel *ZelPanel1 = nullptr;
    QLabel *img_Icon = nullptr;
    TZelLabel *lbl_Product_1 = nullptr;
    TZelLabel *lbl_Product_2 = nullptr;
    TZelLabel *lbl_Close = nullptr;
    TZelPanel *pnl_Host = nullptr;
    TZelPanel *bt_Gettext = nullptr;
    TZelPanel *bt_Open = nullptr;
    TZelPanel *bt_Diff = nullptr;
    TZelPanel *bt_New = nullptr;
    TZelLabel *lbl_Gettext = nullptr;
    TZelLabel *lbl_Open = nullptr;
    TZelLabel *lbl_Update = nullptr;
    TZelLabel *lbl_New = nullptr;
    TZelLabel *lbl_bt1 = nullptr;
    TZelLabel *lbl_bt2 = nullptr;
    TZelLabel *lbl_bt3 = nullptr;
    TZelLabel *lbl_bt4 = nullptr;
    TZelPanel *bt_Files = nullptr;
    TZelLabel *lbl_Recent = nullptr;
    TZelPanel *pnl_File_1 = nullptr;
    TZelPanel *pnl_File_2 = nullptr;
    TZelPanel *pnl_File_3 = nullptr;
    QCheckBox *chk_Show_Not = nullptr;
    TZelPanel *bt_Close = nullptr;

    // The four action panels, in the order gettext, open, update, new.
    QList<TZelPanel *> Action_Panels() const { return {bt_Gettext, bt_Open, bt_Diff, bt_New}; }
    QList<TZelPanel *> File_Entries() const { return {pnl_File_1, pnl_File_2, pnl_File_3}; }

    void done(int Result) override;

protected:
    void showEvent(QShowEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    TZelPanel *Action_Panel(TZelLabel *Link, TZelLabel *Description, const QString &Name, int Tag);
    TZelPanel *Panel_Of(QObject *Child) const;
    void Open_Recent(TZelPanel *Entry);
    void Set_Faces(const QString &Face);
};

// Where a window of rectangle Form goes to stay on a work area of that size: moved up or left so
// that it ends 5 pixels inside, never above or left of 0.
QRect Intro_Keep_On_Area(const QRect &Form, const QSize &Area);

extern Tfrm_Intro *frm_Intro;
