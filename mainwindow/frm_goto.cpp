// The go-to window: by entry index or by line of the catalog file, non-modal.
#include "mainwindow/frm_goto.h"

#include "foundation/local_text.h"
#include "foundation/text_utils.h"
#include "foundation/ui/form_utils.h"
#include "mainwindow/main_procs.h"
#include "mainwindow/main_state.h"
#include "mainwindow/navigation.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

Tfrm_GoTo::Tfrm_GoTo(QWidget *Owner) : TZelDialog(Owner)
{
    setObjectName(QStringLiteral("frm_GoTo"));
    // Non-modal so that Ok can jump without closing the window, and the user can make several
    // jumps in a row while still working in the main window.
    setModal(false);
    lbl_Title->SetCaption(QStringLiteral("Go To"));

    lbl_Goto = Named(new QLabel(QStringLiteral("Go to:"), this), "lbl_Goto");
    txt_Number = Named(new TZelEdit(this), "txt_Number");
    // The field takes digits only, with no kashida and no spaces, and its minimum is 1. This
    // matches the start value "1" set below.
    txt_Number->SetNumbersOnly(true);
    txt_Number->SetNoKashida(true);
    txt_Number->SetNoSpace(true);
    txt_Number->SetMinNumber(1);
    txt_Number->SetText(QStringLiteral("1"));
    lbl_Goto->setBuddy(txt_Number);
    rb_Index = Named(new QRadioButton(QStringLiteral("&Index number"), this), "rb_Index");
    rb_Index->setChecked(true);
    rb_Line = Named(new QRadioButton(QStringLiteral("&Line number"), this), "rb_Line");
    bt_Ok = Named(new QPushButton(QStringLiteral("&Ok"), this), "bt_Ok");
    bt_Ok->setDefault(true);

    // Laid out, so a right-to-left interface mirrors every control.
    auto *L = new QVBoxLayout(this);
    // The top margin leaves the height of lbl_Title plus 14 pixels free, so the fields start below
    // the dialog's title.
    L->setContentsMargins(16, lbl_Title->height() + 14, 16, 14);
    auto *Fields = new QGridLayout;
    Fields->addWidget(lbl_Goto, 0, 0);
    Fields->addWidget(txt_Number, 0, 1);
    Fields->addWidget(rb_Index, 1, 1);
    Fields->addWidget(rb_Line, 2, 1);
    Fields->setColumnStretch(1, 1);
    L->addLayout(Fields);
    L->addSpacing(12);
    L->addLayout(uCommon::End_Buttons({bt_Ok, bt_Cancel}));
    uCommon::Fit_To_Layout(this, 250);
    connect(bt_Ok, &QPushButton::clicked, this, &Tfrm_GoTo::bt_OkClick);
    for (QWidget *W : std::initializer_list<QWidget *>{txt_Number, rb_Index, rb_Line, bt_Ok, bt_Cancel})
        W->installEventFilter(this);
}

void Tfrm_GoTo::Show()
{
    show();
    raise();
    activateWindow();
}

void Tfrm_GoTo::FormShow()
{
    Localize();
    // Fitted again after Localize, because translated captions can need a different size than the
    // English ones.
    uCommon::Fit_To_Layout(this, 250);
    TZelDialog::FormShow();
    txt_Number->setFocus();
}

void Tfrm_GoTo::Localize()
{
    setLayoutDirection(Localization.Target_Language.Orientation == QLatin1String("rtl") ? Qt::RightToLeft
                                                                                        : Qt::LeftToRight);
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Go to")));
    lbl_Goto->setText(Local_Text(QStringLiteral("Go to")) + u':');
    rb_Index->setText(Local_Text(QStringLiteral("&Index number")));
    rb_Line->setText(Local_Text(QStringLiteral("&Line number")));
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
}

void Tfrm_GoTo::bt_OkClick()
{
    // The typed text becomes N through Str_To_Int_Def. The checked radio button then decides
    // whether N is a file line or an entry index.
    const qint64 N = QelUtil::Str_To_Int_Def(txt_Number->Text());
    if (rb_Line->isChecked())
        Goto_File_Line(N);
    else
        Goto_Entry(N);
}

bool Tfrm_GoTo::Mode_Key(int Key)
{
    if (Key == Qt::Key_I)
        rb_Index->setChecked(true);
    else if (Key == Qt::Key_L)
        rb_Line->setChecked(true);
    else
        return false;
    return true;
}

bool Tfrm_GoTo::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Event->type() == QEvent::KeyPress) {
        auto *Key = static_cast<QKeyEvent *>(Event);
        if (!(Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Mode_Key(Key->key()))
            return true;
    }
    return TZelDialog::eventFilter(Watched, Event);
}

void Tfrm_GoTo::keyPressEvent(QKeyEvent *Event)
{
    // The same test applies to keys that reach the dialog itself, for example when no filtered
    // control has focus.
    if (!(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) && Mode_Key(Event->key()))
        return;
    TZelDialog::keyPressEvent(Event);
}

void Show_GoTo_Dialog(bool ByLine)
{
    // The call returns silently when the window has not been created or no list is loaded.
    if (!frm_GoTo || !Po_List)  // nothing to go to
        return;
    // Both buttons are set explicitly. A checked auto-exclusive radio button ignores
    // setChecked(false), so only checking the other button clears it.
    frm_GoTo->rb_Line->setChecked(ByLine);
    frm_GoTo->rb_Index->setChecked(!ByLine);
    frm_GoTo->Show();
}
