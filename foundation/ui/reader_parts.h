// What a screen reader is told of the parts of Qt's controls, where Qt tells it more than is so: the
// current tab of a tab bar says it has the focus wherever the focus is.
#pragma once
#include <QTabBar>

namespace uCommon {
// A tab bar of the program: a screen reader hears its current tab selected, and focused only while
// the bar has the focus. Qt's own tab bars are heard as they are.
class TTab_Bar : public QTabBar {
    Q_OBJECT
public:
    using QTabBar::QTabBar;
};

// Installed once with the program's window handling.
void Install_Reader_Parts();
}
