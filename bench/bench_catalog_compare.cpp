// Comparing a base catalog with a reference catalog of the same size: the reference is the base
// with letter-case, punctuation and one-word changes and new messages, as after a program release.
#include "catalog/po_list.h"
#include "production/catalog_compare.h"

#include <QRandomGenerator>
#include <QStringList>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// Words with a skewed frequency, as in real messages ("the" far more often than "catalog").
QString Word(QRandomGenerator &Rng)
{
    const double U = Rng.generateDouble();
    const int Rank = int(std::pow(3000.0, U)) - 1;  // log-uniform over 3,000 ranks
    static const QStringList Common = {"the", "a", "to", "of", "file", "and", "is", "not", "in", "for"};
    return Rank < Common.size() ? Common.at(Rank) : QStringLiteral("w%1").arg(Rank);
}

QString Sentence(QRandomGenerator &Rng)
{
    QStringList Words;
    const int Length = 2 + int(Rng.bounded(10));
    for (int i = 0; i < Length; ++i)
        Words += Word(Rng);
    return Words.join(u' ');
}

void Add(TPoList &L, const QString &Id, bool Translated)
{
    TPoEntry E;
    E.Msgid.Value = u'"' + Id + u'"';
    E.Msgstr.Value = Translated ? QStringLiteral("\"t\"") : QStringLiteral("\"\"");
    E.Translated = Translated;
    L.Append_Raw(E);
}

void Build(TPoList &Base, TPoList &Ref, qint64 Count)
{
    QRandomGenerator Rng(7);
    Add(Base, QString(), false);
    Add(Ref, QString(), false);
    for (qint64 i = 0; i < Count; ++i) {
        const QString S = Sentence(Rng);
        Add(Base, S, Rng.bounded(5) != 0);
        const int Kind = int(Rng.bounded(100));
        if (Kind < 60)
            Add(Ref, S, false);
        else if (Kind < 68)
            Add(Ref, S.left(1).toUpper() + S.mid(1), false);
        else if (Kind < 76)
            Add(Ref, S + QStringLiteral("..."), false);
        else if (Kind < 86)
            Add(Ref, S + u' ' + Word(Rng), false);
        else
            Add(Ref, Sentence(Rng), false);
    }
}

void BM_Compare_Catalogs(benchmark::State &State)
{
    TPoList Base, Ref;
    Build(Base, Ref, State.range(0));
    for (auto _ : State)
        Compare_Catalogs(Base, Ref);
    State.counters["identical"] = double(Ref.Identical_Count);
    State.counters["case"] = double(Ref.Case_Diff_Count);
    State.counters["punct"] = double(Ref.Punctuation_Diff_Count);
    State.counters["wording"] = double(Ref.Wording_Diff_Count);
    State.counters["new"] = double(Ref.New_Count);
}

}  // namespace

BENCHMARK(BM_Compare_Catalogs)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
