// Tfrm_GoTo: the small go-to window of the main window; jumps to an entry index or to a line of the
// catalog file and stays open for further jumps.
#pragma once
#include "controls/zel_dialog.h"
#include "controls/zel_edit.h"

#include <QRadioButton>

class QLabel;
class QPushButton;

class Tfrm_GoTo : public TZelDialog {
    Q_OBJECT
public:
    explicit Tfrm_GoTo(QWidget *Owner = nullptr);

    QLabel *lbl_Goto = nullptr;
    QRadioButton *rb_Index = nullptr;
    QRadioButton *rb_Line = nullptr;
    QPushButton *bt_Ok = nullptr;
    TZelEdit *txt_Number = nullptr;

    // Shown without waiting.
    void Show();
    void FormShow() override;
    // The direction and the captions in the interface language.
    void Localize();
    // Goes to the typed entry index or file line; the window stays open.
    void bt_OkClick();

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void keyPressEvent(QKeyEvent *Event) override;

private:
    // I and L choose the mode; True when the key was one of them.
    bool Mode_Key(int Key);
};

// The one go-to window (created by the program block).
extern Tfrm_GoTo *frm_GoTo;
