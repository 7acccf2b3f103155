// An Apply a translation window gave through the main window's door and that is not done yet.
#pragma once
#include <QString>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

// Its text is on its way to the catalog, so the window's own question does not ask about it,
// neither at the click nor when the kept command runs. It lasts as long as the command holds Token
// (until it ran or was dropped); a later Apply for the same entry brings its text to the one kept.
// Whether the message is still as the user saw it is the door's to check, where every kept
// command passes.
struct TGiven_Apply {
    qint64 Index = -1;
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

// An Apply of Text given for the entry: the token its command holds, the same one as an Apply given
// for the entry before and not done yet.
inline std::shared_ptr<void> Give_Apply(std::vector<TGiven_Apply> &Given, qint64 Index, const QString &Text)
{
    std::erase_if(Given, [](const TGiven_Apply &G) { return G.Token.expired(); });
    const auto Found =
        std::find_if(Given.begin(), Given.end(), [Index](const TGiven_Apply &G) { return G.Index == Index; });
    if (Found != Given.end()) {
        Found->Text = Text;
        return Found->Token.lock();
    }
    auto Token = std::make_shared<char>();
    Given.push_back({Index, Text, Token});
    return Token;
}

// The text of the Apply given for the entry, taken as its command runs; none when it is done.
inline std::optional<QString> Take_Given_Apply(std::vector<TGiven_Apply> &Given, qint64 Index)
{
    const auto Found = std::find_if(Given.begin(), Given.end(),
                                    [Index](const TGiven_Apply &G) { return G.Index == Index && !G.Token.expired(); });
    if (Found == Given.end())
        return std::nullopt;
    QString Text = std::move(Found->Text);
    Given.erase(Found);
    return Text;
}
