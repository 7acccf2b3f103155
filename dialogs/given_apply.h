// An Apply a translation window gave through the main window's door and that is not done yet.
#pragma once
#include "catalog/po_list.h"

#include <QString>

#include <memory>
#include <vector>

// Its text is on its way to the catalog, so the window's own question does not ask about it,
// neither at the click nor when the kept command runs. It lasts as long as the command holds Token
// (until it ran or was dropped); a later Apply for the same entry brings its text to the one kept.
struct TGiven_Apply {
    qint64 Index = -1;
    TPoMessage Msgid;
    QString Text;
    std::weak_ptr<void> Token;
};

// The text of an Apply given for the entry and not done yet, or null.
inline const QString *Given_Apply_Text(const std::vector<TGiven_Apply> &Given, qint64 Index)
{
    for (const TGiven_Apply &G : Given)
        if (G.Index == Index && !G.Token.expired())
            return &G.Text;
    return nullptr;
}
