// TPage_Button: a button of the column that chooses the page a window shows (Options' General,
// Display, ...), checked while its page shows. A screen reader hears it as a page tab, selected while
// its page shows, as it hears a tab bar's tabs, and never as a check box among the options.
#pragma once
#include <QPushButton>

// As in a tab bar, Ctrl+Tab and Ctrl+PgDown show the next page wherever the focus is in the window,
// Ctrl+Shift+Tab and Ctrl+PgUp the one before; and Tab comes to the buttons as to a tab bar, on the
// shown page's button, whichever button had the focus last.
class TPage_Button : public QPushButton {
    Q_OBJECT
public:
    explicit TPage_Button(QWidget *Owner = nullptr);

protected:
    void showEvent(QShowEvent *Event) override;
};
