// What a screen reader is told of the parts of Qt's controls, where Qt tells it more than is so: the
// current tab of a tab bar says it has the focus wherever the focus is, and its bar beside it.
#pragma once
#include <QTabBar>
#include <QTabWidget>

namespace uCommon {
// A tab bar of the program: a screen reader hears its current tab selected, and focused only while
// the bar has the focus. Qt's own tab bars are heard as they are.
class TTab_Bar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;

protected:
    // The focus coming to the bar is heard on its current tab, the one the keys move from.
    void focusInEvent(QFocusEvent *event) override;
    // Qt names its scroll buttons once, at their making: a live language switch names them anew.
    void changeEvent(QEvent *event) override;
};

// A tab widget whose tabs are heard as TTab_Bar's.
class TTab_Widget : public QTabWidget {
public:
    explicit TTab_Widget(QWidget *parent = nullptr) : QTabWidget(parent) { setTabBar(new TTab_Bar(this)); }
    // The bar a listener hears, named for it.
    QTabBar *Bar() const { return tabBar(); }
};

// Installed once with the program's window handling.
void Install_Reader_Parts();
}
