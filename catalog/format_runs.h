// Where the format tokens of a message stand: printf forms (%s, %1$s, %-5.2f, %(name)s), Qt's %1,
// brace fields ({0}, {name}), %{name} and escape sequences, each a run that belongs together.
#pragma once
#include <QList>
#include <QString>

#include <utility>

// Start and length of every format token of Text, in text order, none overlapping.
QList<std::pair<int, int>> Format_Token_Runs(const QString &Text);
