// Window helpers: screen fitting, mirroring and the open-file dialog seam.
#include "foundation/ui/form_utils.h"
#include "foundation/ui/open_file_seam.h"

#include "foundation/app_path.h"
#include "foundation/ui/file_dialog.h"

#include <QAbstractScrollArea>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QSplitter>
#include <QWidget>

#include <utility>

namespace uCommon {
namespace {
TOpen_File_Hook &open_file_hook()
{
    static TOpen_File_Hook hook;
    return hook;
}
}

QRect Fit_Rect_In_Area(const QRect &form, const QRect &area)
{
    // Work in coordinates relative to the area, so a work area that does not start at the screen
    // origin (a panel on the left or top, a second monitor) is honoured.
    const int w_area = area.width(), h_area = area.height();
    int left = form.left() - area.left(), top = form.top() - area.top();
    int width = form.width(), height = form.height();
    if (top + height > h_area)
        top = qMax(0, h_area - height - 20);
    if (left + width > w_area)
        left = qMax(0, w_area - width - 5);
    if (left + width > w_area)
        width = w_area - 10;
    if (top + height > h_area - 10 && height > h_area - 10)
        height = h_area - 10;
    left = qMax(0, left);
    top = qMax(0, top);
    return QRect(area.left() + left, area.top() + top, width, height);
}

void Fit_Form_On_Screen(QWidget *form)
{
    if (!form)
        return;
    QScreen *screen = form->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect outer = form->frameGeometry();
    const QRect fitted = Fit_Rect_In_Area(outer, screen->availableGeometry());
    if (fitted == outer)
        return;
    // The frame adds a fixed border around the client size.
    const QSize frame = outer.size() - form->size();
    form->resize(fitted.size() - frame);
    form->move(fitted.topLeft());
}

void Fit_To_Layout(QWidget *form, int least_width)
{
    if (!form || !form->layout())
        return;
    form->layout()->activate();
    const QSize hint = form->sizeHint();
    const int width = qMax(least_width, hint.width());
    const int height = form->hasHeightForWidth() ? form->heightForWidth(width) : hint.height();
    form->resize(width, qMax(height, form->minimumSizeHint().height()));
}

void Place_Over_Owner(QWidget *form, const QWidget *owner)
{
    if (!form)
        return;
    if (!owner || !owner->isVisible()) {
        Fit_Form_On_Screen(form);
        return;
    }
    QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const auto frame_of = [](const QWidget *w) {
        const QRect inner = w->geometry(), outer = w->frameGeometry();
        return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                        outer.bottom() - inner.bottom());
    };
    // A window not shown yet has no frame: the owner's, drawn by the same window manager, stands for it.
    QMargins frame = frame_of(form);
    if (frame.isNull())
        frame = frame_of(owner);
    QRect outer = QRect(QPoint(), form->size()).marginsAdded(frame);
    outer.moveCenter(owner->frameGeometry().center());
    const QRect fitted = Fit_Rect_In_Area(outer, screen->availableGeometry());
    form->resize(fitted.marginsRemoved(frame).size());
    // A window's position is its frame's.
    form->move(fitted.topLeft());
}

void Place_Before_Showing(QWidget *form, bool &placed)
{
    if (!form || form->isVisible())
        return;
    if (std::exchange(placed, true))
        Fit_Form_On_Screen(form);
    else
        Place_Over_Owner(form, form->parentWidget());
}

QHBoxLayout *End_Buttons(std::initializer_list<QWidget *> buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (QWidget *button : buttons)
        row->addWidget(button);
    return row;
}

QString Qt_File_Filter(const QString &filter)
{
    const QStringList parts = filter.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
        for (QString &pattern : patterns) {
            pattern = pattern.trimmed();
            if (pattern == u"*.*")
                pattern = QStringLiteral("*");
        }
        // A description that already names its patterns ("Catalogs (*.po)") names them once.
        QString description = parts[i].trimmed();
        if (description.endsWith(u')') && description.lastIndexOf(u'(') > 0)
            description = description.left(description.lastIndexOf(u'(')).trimmed();
        filters.append(description + QStringLiteral(" (") + patterns.join(u' ') + u')');
    }
    return filters.join(QStringLiteral(";;"));
}

QString Select_File(const QString &filter)
{
    return Ask_Open_File_Name(nullptr, QString(), Foundation::Get_App_Path(), Qt_File_Filter(filter));
}

QString Ask_Open_File_Name(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)
{
    if (const TOpen_File_Hook &hook = open_file_hook())
        return hook(caption, folder, filter);
    return Ask_One_File_Name(parent, TFile_Dialog::Open, caption, folder, filter);
}

void Set_Open_File_Hook(TOpen_File_Hook hook) { open_file_hook() = std::move(hook); }

TOpen_File_Hook Exchange_Open_File_Hook(TOpen_File_Hook hook)
{
    return std::exchange(open_file_hook(), std::move(hook));
}
}

namespace QelUtil {
void Mirror_Anchors(QWidget *parent)
{
    if (!parent)
        return;
    const bool placed_by_hand = !parent->layout();
    const QList<QWidget *> children = parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (child->isWindow())
            continue;
        Mirror_Anchors(child);
        if (placed_by_hand)
            child->move(parent->width() - child->x() - child->width(), child->y());
    }
}

void Keep_Splitters_Inside(QWidget *form)
{
    if (!form)
        return;
    for (QSplitter *splitter : form->findChildren<QSplitter *>()) {
        if (splitter->orientation() != Qt::Horizontal)
            continue;
        QMargins margins = splitter->contentsMargins();
        margins.setRight(splitter->isRightToLeft() ? 1 : 0);
        splitter->setContentsMargins(margins);
    }
}

void Set_ListView_Rtl(QWidget *view, bool on)
{
    if (!view)
        return;
    // Headers and other children follow unless they chose a direction of their own.
    view->setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
    if (auto *scroll = qobject_cast<QAbstractScrollArea *>(view))
        scroll->viewport()->update();
    view->update();
}
}
