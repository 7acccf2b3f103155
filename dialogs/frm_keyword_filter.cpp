// The keyword filter dialog.
#include "dialogs/frm_keyword_filter.h"

#include "foundation/local_text.h"
#include "foundation/ui/form_utils.h"
#include "workspace/catalog_events.h"
#include "workspace/main_window_services.h"
#include "workspace/workspace_state.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// Builds a modeless dialog, so the catalog grid stays usable while the filter is open.
Tfrm_Keyword_Filter::Tfrm_Keyword_Filter(QWidget *Owner) : TZelDialog(Owner)
{
    setObjectName(QStringLiteral("frm_Keyword_Filter"));
    setModal(false);
    lbl_Keyword = Named(new QLabel(this), "lbl_Keyword");
    txt_Keyword = Named(new QLineEdit(this), "txt_Keyword");
    // A keyword is compared with source texts: it reads left to right.
    txt_Keyword->setLayoutDirection(Qt::LeftToRight);
    lbl_Keyword->setBuddy(txt_Keyword);
    chk_Life = Named(new QCheckBox(this), "chk_Life");
    // Filtering while typing is on from the start. That is why the Filter button starts disabled;
    // chk_LifeClick enables it when this box is unchecked.
    chk_Life->setChecked(true);
    bt_Filter = Named(new QPushButton(this), "bt_Filter");
    bt_Filter->setDefault(true);
    bt_Filter->setEnabled(false);
    bt_Reset = Named(new QPushButton(this), "bt_Reset");

    // Laid out, so a right-to-left interface mirrors every control.
    auto *L = new QVBoxLayout(this);
    L->setContentsMargins(16, lbl_Title->height() + 14, 16, 14);
    L->addWidget(lbl_Keyword);
    L->addWidget(txt_Keyword);
    L->addSpacing(4);
    L->addWidget(chk_Life);
    L->addSpacing(10);
    auto *Buttons = new QHBoxLayout;
    Buttons->addWidget(bt_Filter);
    Buttons->addWidget(bt_Reset);
    Buttons->addStretch(1);
    Buttons->addWidget(bt_Cancel);
    L->addLayout(Buttons);

    connect(txt_Keyword, &QLineEdit::textChanged, this, [this] { txt_KeywordChange(); });
    connect(chk_Life, &QCheckBox::toggled, this, [this] { chk_LifeClick(); });
    connect(bt_Filter, &QPushButton::clicked, this, [this] { bt_FilterClick(); });
    connect(bt_Reset, &QPushButton::clicked, this, [this] { bt_ResetClick(); });
    // The remembered entry belongs to the catalog it was taken from.
    connect(&Catalog_Events(), &TCatalog_Events::Catalog_Replaced, this,
            [this] { FEntry_Before = FEntry_Filtered = -1; });
    Localize();
}

// Focus goes to the keyword so typing can start at once.
void Tfrm_Keyword_Filter::Show()
{
    show();
    raise();
    activateWindow();
    txt_Keyword->setFocus();
}

void Tfrm_Keyword_Filter::FormShow()
{
    TZelDialog::FormShow();
    Localize();
}

void Tfrm_Keyword_Filter::Localize()
{
    setLayoutDirection(Localization.Target_Language.Orientation == QLatin1String("rtl") ? Qt::RightToLeft
                                                                                        : Qt::LeftToRight);
    lbl_Title->SetCaption(QStringLiteral("   ") + Local_Text(QStringLiteral("Filter by Keyword")));
    lbl_Keyword->setText(Local_Text(QStringLiteral("Keyword")) + u':');
    txt_Keyword->setPlaceholderText(Local_Text(QStringLiteral("Enter a keyword")));
    chk_Life->setText(Local_Text(QStringLiteral("Filter while typing")));
    chk_Life->setToolTip(Local_Text(QStringLiteral("Filter while typing")));
    bt_Filter->setText(Local_Text(QStringLiteral("&Filter")));
    bt_Reset->setText(Local_Text(QStringLiteral("Reset")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Close")));
    // Every caption has just changed, so the dialog is refitted to its layout afterwards.
    uCommon::Fit_To_Layout(this, 345);
}

// Each keystroke filters only while "Filter while typing" is checked; otherwise the Filter button
// does it.
void Tfrm_Keyword_Filter::txt_KeywordChange()
{
    if (chk_Life->isChecked())
        Filter(txt_Keyword->text());
}

void Tfrm_Keyword_Filter::bt_FilterClick() { Filter(txt_Keyword->text()); }

// An empty keyword ends filtering and may bring back the entry shown before.
void Tfrm_Keyword_Filter::bt_ResetClick()
{
    txt_Keyword->clear();
    Filter(QString());
}

void Tfrm_Keyword_Filter::chk_LifeClick() { bt_Filter->setEnabled(!chk_Life->isChecked()); }

// FEntry_Before is set only on the first non-empty filter, so later keystrokes keep the original
// entry. For example, at entry 10, typing "a" lands on 4 and typing "ab" lands on 4 again while
// Before stays 10. Clearing returns to 10 only if 4 is still current; had the user moved to 7, 7
// stays.
void Tfrm_Keyword_Filter::Filter(const QString &Text)
{
    if (!Po_List)
        return;
    if (Text.isEmpty()) {
        const bool Untouched = Current_Index == FEntry_Filtered;
        const qint64 Back = FEntry_Before;
        FEntry_Before = FEntry_Filtered = -1;
        Main_Window().Filter_By_Keyword(Text);
        // The remembered entry must still be in range after the filter is removed.
        if (Untouched && Back >= 1 && Back < Po_List->Count() && Current_Index != Back) {
            Main_Window().Goto_Entry(Back);
            // If Goto_Entry did not make it current, its grid row is selected instead.
            if (Current_Index != Back)
                Main_Window().Select_Grid_Row(Main_Window().Grid_Row_Of_Entry(Back));
        }
        return;
    }
    if (FEntry_Before < 0)
        FEntry_Before = Current_Index;
    Main_Window().Filter_By_Keyword(Text);
    FEntry_Filtered = Current_Index;
}
