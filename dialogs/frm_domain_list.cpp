// The domain list.
#include "dialogs/frm_domain_list.h"

#include "foundation/local_text.h"
#include "workspace/main_window_services.h"

#include <QPushButton>

// The base constructor builds the grid and buttons under the name given; the captions are then set
// at once, so the titles stand even before the first show.
Tfrm_Domain_List::Tfrm_Domain_List(QWidget *Owner) : TFilter_List_Form(Owner, "frm_Domain_List") { Set_Captions(); }

void Tfrm_Domain_List::Load_Domains(const QList<TDomain> &Domains) { Load_Rows(Domain_Rows(Domains)); }

// A double-click on a row lands here: the main window's grid is filtered by that domain, passed
// through Domain_Filter_Text first, while the list stays open.
void Tfrm_Domain_List::Filter(const QString &Text) { Main_Window().Filter_By_Domain(Domain_Filter_Text(Text)); }

void Tfrm_Domain_List::Set_Captions()
{
    setWindowTitle(Local_Text(QStringLiteral("Domain list")));
    // Keys on OK and Cancel, as the reference list and every other dialog have them.
    bt_Ok->setText(Local_Text(QStringLiteral("&Ok")));
    bt_Cancel->setText(Local_Text(QStringLiteral("&Cancel")));
    // The first title is blank over the row numbers; "Order" is looked up with the "Noun" context.
    g->Set_Titles({QString(), Local_Text_Ctx(QStringLiteral("Order"), QStringLiteral("Noun")),
                   Local_Text(QStringLiteral("Domain")), Local_Text(QStringLiteral("Count"))});
}

void Tfrm_Domain_List::Show() { Main_Window().Choose_Domain_Filter(); }
