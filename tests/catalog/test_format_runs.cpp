// The format tokens of a message found as runs of its text, which the editors keep whole when they
// wrap a line.
#include "catalog/format_runs.h"

#include <gtest/gtest.h>

// Each case names the fault it guards against. Its text must yield exactly the listed runs in
// order, so a missing, extra or merged token fails and prints that fault.
TEST(Format_Runs, each_token_is_one_run_and_plain_text_none)
{
    struct Case {
        const char *Fault;
        const char *Text;
        QStringList Runs;
    };
    // The last case expects an empty list, because a percent sign followed by a blank yields no
    // run at all.
    const Case Cases[] = {
        {"a named placeholder is one piece", "Types: %(allowed_extensions)s.", {"%(allowed_extensions)s"}},
        {"a positional printf form is one piece", "%1$s of %2$d", {"%1$s", "%2$d"}},
        {"flags, width, precision and length go with the conversion", "%-5.2f and %lld and %*d",
         {"%-5.2f", "%lld", "%*d"}},
        {"Qt's numbered markers, with and without L", "%1 to %L2", {"%1", "%L2"}},
        {"brace fields, empty, numbered and named", "{} {0} {name:>5}", {"{}", "{0}", "{name:>5}"}},
        {"a named field after a percent sign", "%{count} files", {"%{count}"}},
        {"a doubled percent sign is one literal", "100%% sure", {"%%"}},
        {"escape sequences", "One\\nTwo\\t\\\"", {"\\n", "\\t", "\\\""}},
        {"a percent sign before a blank starts no token", "50% off, 20 % less", {}},
    };
    for (const Case &C : Cases) {
        const QString Text = QString::fromUtf8(C.Text);
        QStringList Found;
        // Format_Token_Runs yields (start, length) pairs into Text, and cutting each out with mid
        // turns them back into the listed token strings. A run that is off by one character
        // therefore shows up as a wrong string.
        for (const auto &[Start, Length] : Format_Token_Runs(Text))
            Found << Text.mid(Start, Length);
        EXPECT_EQ(Found, C.Runs) << C.Fault;
    }
}
