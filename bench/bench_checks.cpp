// The own checks over a 100,000-entry catalog built in memory, every check switched on: tags,
// entities, quotes, Arabic marks, CJK text, numbers, multi-line msgids, and msgfmt errors to skip.
#include "catalog/checks.h"
#include "catalog/po_list.h"
#include "foundation/options.h"

#include <benchmark/benchmark.h>

namespace {

// Appends a header with empty msgid and msgstr, then Count entries whose shape cycles on i % 6, so
// List ends with Count + 1 entries and entry i sits at index i; for 100,000 each shape gets 16,666
// or 16,667 entries.
void Build_Catalog(TPoList &List, qint64 Count)
{
    TPoEntry header;
    header.Msgid.Value = QStringLiteral("\"\"");
    header.Msgstr.Value = QStringLiteral("\"\"");
    List.Append_Raw(header);
    for (qint64 i = 1; i <= Count; ++i) {
        TPoEntry e;
        const QString n = QString::number(i);
        // Shapes: 0 a msgid split over two lines with escaped quotes, 1 tags, a format and an
        // entity, 2 an Arabic translation with its own comma, semicolon and question mark, 3 CJK
        // text, 4 untranslated, 5 a plural with two forms.
        switch (i % 6) {
        case 0:
            e.Msgid.Value = QStringLiteral("\"\"");
            e.Msgid.Lines = {QStringLiteral("\"A longer message number %1 that was \"").arg(n),
                             QStringLiteral("\"split over \\\"two\\\" lines\\n\"")};
            e.Msgstr.Value =
                QStringLiteral("\"Un message plus long, num\u00E9ro %1, \u00AB coup\u00E9 \u00BB\"").arg(n);
            break;
        case 1:
            e.Msgid.Value = QStringLiteral("\"<b>Open</b> %s file %1 &amp; more?\"").arg(n);
            e.Msgstr.Value = QStringLiteral("\"<b>Ouvrir</b> le fichier %s %1 &amp; plus ?\"").arg(n);
            break;
        case 2:
            e.Msgid.Value = QStringLiteral("\"Save,  close; or quit %1?\"").arg(n);
            e.Msgstr.Value =
                QStringLiteral("\"\u062D\u0641\u0638\u060C \u0625\u063A\u0644\u0627\u0642\u061B %1\u061F\"").arg(n);
            break;
        case 3:
            e.Msgid.Value = QStringLiteral("\"Settings for item %1\"").arg(n);
            e.Msgstr.Value = QStringLiteral("\"\u9805\u76EE %1 \u306E\u8A2D\u5B9A\"").arg(n);
            break;
        case 4:
            e.Msgid.Value = QStringLiteral("\"Untranslated %1\"").arg(n);
            e.Msgstr.Value = QStringLiteral("\"\"");
            break;
        default:
            e.Msgid.Value = QStringLiteral("\"%d file\"");
            e.Msgid_Plural.Edit().Value = QStringLiteral("\"%d files\"");
            e.Plural = true;
            e.Msgstr_Forms = {TPoMessage{QStringLiteral("\"%d fichier\""), {}, false},
                              TPoMessage{QStringLiteral("\"%d fichiers\""), {}, false}};
        }
        // Only the shape-4 entries, whose msgstr is empty, are untranslated; every 97th entry is
        // obsolete, 1,030 of 100,000.
        e.Translated = i % 6 != 4;
        e.Obsolete = i % 97 == 0;
        List.Append_Raw(e);
    }
    // One entry in a hundred carries a msgfmt error and is skipped.
    for (qint64 i = 1; i <= Count; i += 100) {
        TPoItemError error;
        error.Index = i;
        error.Has_Error = true;
        List.Loaded_Errors.append(error);
    }
}

void BM_Check_All_Translations(benchmark::State &State)
{
    // These options are not restored afterwards, so they stay on for the rest of the process.
    Options.Tags_Check = true;
    Options.Punctuations_Check = true;
    Options.Double_Space_Check = true;
    Options.Translation_Length_Check = true;
    Options.Numbers_Check = true;
    TPoList list;
    Build_Catalog(list, State.range(0));
    for (auto _ : State) {
        Check_All_Translations(&list);
        // Keeps the check's result read in every pass.
        benchmark::DoNotOptimize(list.Stat.Warning_Count);
    }
    // Reports the warning count left by the last pass.
    State.counters["warnings"] = double(list.Stat.Warning_Count);
}

}  // namespace

BENCHMARK(BM_Check_All_Translations)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
