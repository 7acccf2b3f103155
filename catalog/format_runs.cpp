// The format tokens of a message as runs of its text.
#include "catalog/format_runs.h"

#include <QRegularExpression>

QList<std::pair<int, int>> Format_Token_Runs(const QString &Text)
{
    static const QRegularExpression Token(QStringLiteral(
        "%%"                                         // a literal percent sign
        "|%\\([^)\\s]*\\)[-+#0 ]*\\d*(?:\\.\\d+)?[a-zA-Z]"  // %(name)s
        "|%\\{[^{}\\s]+\\}"                          // %{name}
        "|%(?:\\d+\\$)?[-+#0']*(?:\\d+|\\*)?(?:\\.(?:\\d+|\\*))?(?:hh|h|ll|l|L|q|j|z|t)?[diouxXeEfFgGaAcsSpn@]"
        "|%L?\\d{1,2}"                               // %1, %L1
        "|\\{[^{}\\s]*\\}"                           // {0}, {name}, {0:>5}
        "|\\\\."));                                  // \n, \t, \"
    QList<std::pair<int, int>> Runs;
    for (auto It = Token.globalMatch(Text); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        Runs.append({int(M.capturedStart()), int(M.capturedLength())});
    }
    return Runs;
}
