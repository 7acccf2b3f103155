// The suggestion window: proposed translations for the untranslated messages of the open catalog,
// from its own translations and from the active translation memory, applied one by one or all
// the selected ones at once. Not modal; it stays beside the main window.
#pragma once
#include "memory/suggestion_match.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
namespace zelGrid {
class TZelGrid;
}

// A suggestion chosen to be applied, as the grid showed it at the click: the message it goes to
// (by index and source text) and the translation, with its plural forms, it gives it.
struct TChosen_Suggestion {
    qint64 Index = 0;
    QString MsgId;
    QString Text;
    QStringList Forms;
};

class Tfrm_MT : public QWidget {
    Q_OBJECT
public:
    explicit Tfrm_MT(QWidget *Owner = nullptr);

    QWidget *pnl_Top = nullptr;
    QPushButton *btRefresh = nullptr;
    QPushButton *bt_Apply = nullptr;
    QCheckBox *chk_Select_All = nullptr;
    zelGrid::TZelGrid *g = nullptr;
    QLabel *pnl_Help = nullptr;
    QMenu *pop = nullptr;
    QAction *mnu_Locate = nullptr;
    QAction *mnu_Apply = nullptr;
    // The grid row the pop-up menu was last opened on.
    int Pop_Row = 0;
    // The last computation; its indexes belong to the catalog open then.
    QList<TSuggestion> Suggestion_List;

    void Show();
    void Localize();
    // Computes the suggestions again and lists them.
    void Refresh();
    // Applies every marked row; the number applied.
    int Apply_Selected();
    // Applies the suggestion of grid row Row.
    void Apply_Row(int Row);
    // The suggestions of the grid's rows as they stand now, each for a message it still names.
    QList<TChosen_Suggestion> Chosen(const QList<int> &Rows) const;
    QList<int> Selected_Rows() const;
    // Applies the suggestions, each to its message; the number applied.
    int Apply_Chosen(const QList<TChosen_Suggestion> &Chosen);
    // Applies one suggestion and shows its message in the main window.
    void Apply_One(const TChosen_Suggestion &Chosen);
    // Makes the main grid's row of the entry of grid row Row current.
    void Locate_Row(int Row);
    void Select_All(bool Value);
    void Toggle_Mark(int Row);

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Form_Show();
    void Clear_List();
    // The entry index of grid row Row when it still belongs to the open catalog; 0 otherwise.
    qint64 Row_Entry(int Row) const;
    // Stores the suggestion; False when its message is gone from where it stood.
    bool Store(const TChosen_Suggestion &Chosen);
    void gMouseDown(Qt::MouseButton Button, int X, int Y);
};
