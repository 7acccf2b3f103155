// Tfrm_Local_Test: the developer's window for trying the interface-text lookups and for preparing
// translation units from form descriptions and source files.
#pragma once
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>

// Source lines "  Name.Caption := _('...');" for the Caption, Text, Hint, Title and Lines.Strings
// properties of every object of a form description, nested objects included, joined by CR LF.
QString Form_Strings_To_Source(const QStringList &Lines);
// One empty translation unit per source line (not a "//" comment) that calls _('...'), joined
// as a .local file writes them.
QString Source_To_Translation_Units(const QStringList &Lines);

class Tfrm_Local_Test : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_Local_Test(QWidget *Owner = nullptr);

    void Show();
    int ShowModal();

    // The sample lookups through Local_Use.txt in the program's folder.
    void Button1Click();
    // A chosen .fdm form description turned into source lines, also saved beside it as
    // <file>_Pas.local.
    void Button2Click();
    // A chosen .pas source file turned into translation units.
    void Button3Click();

    QPlainTextEdit *txt = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    QPushButton *Button3 = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
};

extern Tfrm_Local_Test *frm_Local_Test;
