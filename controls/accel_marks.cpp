// Accelerator marks judged by shaping the caption with and without the underline Qt gives them.
#include "controls/accel_marks.h"

#include "foundation/local_text.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QGlyphRun>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRawFont>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>

#include <algorithm>
#include <utility>

namespace Graphics {
namespace {
// The glyphs of a layout, as a sorted list of font and glyph: their order does not matter, only
// which shapes are drawn.
QStringList Glyphs_Of(QTextLayout &Layout)
{
    Layout.beginLayout();
    for (QTextLine Line = Layout.createLine(); Line.isValid(); Line = Layout.createLine())
        Line.setLineWidth(1e6);
    Layout.endLayout();
    QStringList Glyphs;
    for (const QGlyphRun &Run : Layout.glyphRuns()) {
        const QString Font = Run.rawFont().familyName() + u'/' + Run.rawFont().styleName() + u'/';
        for (const quint32 Index : Run.glyphIndexes())
            Glyphs << Font + QString::number(Index);
    }
    Glyphs.sort();
    return Glyphs;
}

QString Caption_Of(const QStyleOption *Option, const QWidget *Widget)
{
    if (const auto *O = qstyleoption_cast<const QStyleOptionButton *>(Option))
        return O->text;
    if (const auto *O = qstyleoption_cast<const QStyleOptionMenuItem *>(Option))
        return O->text;
    if (const auto *O = qstyleoption_cast<const QStyleOptionTab *>(Option))
        return O->text;
    if (const auto *O = qstyleoption_cast<const QStyleOptionGroupBox *>(Option))
        return O->text;
    if (const auto *O = qstyleoption_cast<const QStyleOptionToolButton *>(Option))
        return O->text;
    if (const auto *L = qobject_cast<const QLabel *>(Widget))
        return L->text();
    if (const auto *B = qobject_cast<const QAbstractButton *>(Widget))
        return B->text();
    return {};
}

QFont Font_Of(const QStyleOption *Option, const QWidget *Widget)
{
    if (const auto *O = qstyleoption_cast<const QStyleOptionMenuItem *>(Option))
        return O->font;
    return Widget ? Widget->font() : QApplication::font();
}
}  // namespace

bool Marks_Keep_Shapes(const QString &Text, const QFont &Font)
{
    // The text as drawn, and its underlined letters, read as Qt reads the marks: "&&" is an
    // ampersand, "&" before any other character marks that character.
    QString Shown;
    QList<QTextLayout::FormatRange> Marks;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        if (Text.at(I) == u'&') {
            if (++I == Text.size())
                break;
            if (Text.at(I) != u'&') {
                QTextLayout::FormatRange Mark;
                Mark.start = int(Shown.size());
                Mark.length = 1;
                Mark.format.setFontUnderline(true);
                Marks << Mark;
            }
        }
        Shown += Text.at(I) == u'\n' ? QChar(QChar::LineSeparator) : Text.at(I);
    }
    if (Marks.isEmpty())
        return true;
    QTextLayout Plain(Shown, Font), Marked(Shown, Font);
    Marked.setFormats(Marks);
    return Glyphs_Of(Plain) == Glyphs_Of(Marked);
}

namespace {
bool Mark_On_Alef(const QString &Text)
{
    static const QString Alefs = QStringLiteral("\u0622\u0623\u0625\u0627\u0671");
    for (qsizetype I = 0; I + 1 < Text.size(); ++I) {
        if (Text.at(I) != u'&')
            continue;
        if (Alefs.contains(Text.at(I + 1)))
            return true;
        ++I;  // "&&" is an ampersand; any other mark is looked at once
    }
    return false;
}
}  // namespace

bool Marks_Underlined(const QString &Text, const QFont &Font)
{
    return !Mark_On_Alef(Text) && Marks_Keep_Shapes(Text, Font);
}

int TMark_Style::styleHint(StyleHint Hint, const QStyleOption *Option, const QWidget *Widget,
                           QStyleHintReturn *Return) const
{
    if (Hint == SH_DialogButtonBox_ButtonsHaveIcons)
        return 0;
    const int Base = QProxyStyle::styleHint(Hint, Option, Widget, Return);
    if (Hint != SH_UnderlineShortcut || !Base)
        return Base;
    const QString Caption = Caption_Of(Option, Widget);
    return Marks_Underlined(Caption, Font_Of(Option, Widget)) ? Base : 0;
}

namespace {
// A caption's words and the key it shows after them: after a tab, as Qt lays a shortcut out, or
// after two blanks, as some captions write it ("Fuzzy  Ctrl+Alt+Z"); no key when it shows none.
std::pair<QString, QString> Words_And_Key(const QString &Caption)
{
    if (const qsizetype Tab = Caption.indexOf(u'\t'); Tab >= 0)
        return {Caption.left(Tab).trimmed(), Caption.mid(Tab + 1).trimmed()};
    static const QRegularExpression Shown_Key(
        QStringLiteral("\\s{2,}((?:(?:Ctrl|Alt|Shift|Meta)\\+)+\\S+)\\s*$"));
    const QRegularExpressionMatch Key = Shown_Key.match(Caption);
    if (!Key.hasMatch())
        return {Caption, QString()};
    return {Caption.left(Key.capturedStart()), Key.captured(1)};
}

// A menu item as a screen reader hears it: named by its caption's words, without the key an Arabic
// caption shows after them ("فتح (&ف)..." is "فتح...") or the shortcut a caption writes after its
// words ("Fuzzy  Ctrl+Alt+Z"), as an English one is heard without its mark; a shortcut is told as
// the item's key. Qt's own menu item says the rest, and is what this one says besides the name.
class TMenu_Item_Accessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TMenu_Item_Accessible(QWidget *Owner, QAction *Action) : FOwner(Owner), FAction(Action) {}

    bool isValid() const override { return FOwner && FAction; }
    QObject *object() const override { return FAction; }
    QWindow *window() const override
    {
        if (!FOwner)
            return nullptr;
        if (QWindow *W = FOwner->windowHandle())
            return W;
        const QWidget *Native = FOwner->nativeParentWidget();
        return Native ? Native->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(FOwner.data()); }
    int childCount() const override { return FAction && FAction->menu() ? 1 : 0; }
    QAccessibleInterface *child(int Index) const override
    {
        return Index == 0 && childCount() ? QAccessible::queryAccessibleInterface(FAction->menu()) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *Child) const override
    {
        return Child && childCount() && Child->object() == FAction->menu() ? 0 : -1;
    }
    QAccessibleInterface *childAt(int X, int Y) const override
    {
        QAccessibleInterface *Menu = child(0);
        return Menu && Menu->rect().contains(X, Y) ? Menu : nullptr;
    }
    QAccessible::Role role() const override
    {
        return FAction && FAction->isSeparator() ? QAccessible::Separator : QAccessible::MenuItem;
    }
    QString text(QAccessible::Text Kind) const override
    {
        if (!isValid())
            return {};
        const auto [Words, Shown_Key] = Words_And_Key(FAction->text());
        if (Kind == QAccessible::Name)
            return uLocal::Caption_Text(Words);
        if (Kind == QAccessible::Accelerator) {
            if (!FAction->shortcut().isEmpty())
                return FAction->shortcut().toString(QKeySequence::NativeText);
            if (!Shown_Key.isEmpty())
                return Shown_Key;
            return QKeySequence::mnemonic(FAction->text()).toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        QRect Item;
        if (auto *Bar = qobject_cast<QMenuBar *>(FOwner.data()))
            Item = Bar->actionGeometry(FAction);
        else if (auto *Menu = qobject_cast<QMenu *>(FOwner.data()))
            Item = Menu->actionGeometry(FAction);
        return Item.translated(FOwner->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::State state() const override
    {
        QAccessible::State State;
        if (!isValid()) {
            State.invalid = true;
            return State;
        }
        State.invisible = !FOwner->testAttribute(Qt::WA_WState_Visible) || !FAction->isVisible();
        if (auto *Bar = qobject_cast<QMenuBar *>(FOwner.data()))
            State.focused = Bar->activeAction() == FAction;
        else if (auto *Menu = qobject_cast<QMenu *>(FOwner.data()))
            State.focused = Menu->activeAction() == FAction;
        State.hotTracked = FOwner->style()->styleHint(QStyle::SH_Menu_MouseTracking);
        State.disabled = FAction->isSeparator() || !FAction->isEnabled();
        State.checkable = FAction->isCheckable();
        State.checked = FAction->isChecked();
        return State;
    }
    void *interface_cast(QAccessible::InterfaceType Type) override
    {
        return Type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        if (!FAction || FAction->isSeparator())
            return {};
        return {FAction->menu() ? showMenuAction() : pressAction()};
    }
    void doAction(const QString &Name) override
    {
        if (!isValid() || !FAction->isEnabled())
            return;
        if (Name == pressAction()) {
            FAction->trigger();
        } else if (Name == showMenuAction()) {
            if (FAction->menu() && FAction->menu()->isVisible())
                FAction->menu()->hide();
            else if (auto *Bar = qobject_cast<QMenuBar *>(FOwner.data()))
                Bar->setActiveAction(FAction);
            else if (auto *Menu = qobject_cast<QMenu *>(FOwner.data()))
                Menu->setActiveAction(FAction);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override
    {
        if (!FAction)
            return {};
        if (!FAction->shortcut().isEmpty())
            return {FAction->shortcut().toString(QKeySequence::NativeText)};
        const QString Shown_Key = Words_And_Key(FAction->text()).second;
        return Shown_Key.isEmpty() ? QStringList{} : QStringList{Shown_Key};
    }

private:
    QPointer<QWidget> FOwner;
    QPointer<QAction> FAction;
};

// Qt asks for a menu's item by its action first: an action in a menu or the menu bar is answered
// with the menu that shows it, the first where it shows in several.
QAccessibleInterface *Menu_Item_Accessible(const QString &Class_Name, QObject *Object)
{
    auto *Action = qobject_cast<QAction *>(Object);
    if (!Action || Class_Name != QLatin1String("QAction"))
        return nullptr;
    for (QObject *Shown_In : Action->associatedObjects())
        if (qobject_cast<QMenu *>(Shown_In) || qobject_cast<QMenuBar *>(Shown_In))
            return new TMenu_Item_Accessible(static_cast<QWidget *>(Shown_In), Action);
    return nullptr;
}
}  // namespace

void Hear_Menu_Items_By_Words() { QAccessible::installFactory(&Menu_Item_Accessible); }

void Use_Mark_Style()
{
    Hear_Menu_Items_By_Words();
    if (dynamic_cast<TMark_Style *>(QApplication::style()))
        return;
    QApplication::setStyle(new TMark_Style(QApplication::style()->name()));
}
}  // namespace Graphics
