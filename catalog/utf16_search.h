// Searches over UTF-16 text four units at a time, for the reader's loops over every character of
// a catalog. Lines and strings are short, so a library search per call costs more than it saves.
#pragma once
#include <QtGlobal>

#include <cstring>

namespace Utf16_Search {

// Whether one of the four 16-bit units in Word is below Limit (Limit at most 0x8000); may also say
// so for a unit after one that is, which the callers check one by one.
inline bool Has_Unit_Below(quint64 Word, quint16 Limit)
{
    const quint64 Ones = 0x0001000100010001ULL;
    return ((Word - Ones * Limit) & ~Word & (Ones * 0x8000)) != 0;
}

// Index of the first unit from From on for which Match is true, or Size. Candidate(Word) must be
// true for every word of four units that holds a match.
template <typename TCandidate, typename TMatch>
qsizetype Find(const char16_t *Data, qsizetype From, qsizetype Size, TCandidate Candidate, TMatch Match)
{
    qsizetype I = From;
    while (I < Size) {
        for (; I + 4 <= Size; I += 4) {
            quint64 Word;
            std::memcpy(&Word, Data + I, sizeof Word);
            if (Candidate(Word))
                break;
        }
        const qsizetype Stop = qMin(I + 4, Size);
        for (; I < Stop; ++I)
            if (Match(Data[I]))
                return I;
    }
    return Size;
}

// The first LF or CR from From on, or Size.
inline qsizetype Find_Line_Break(const char16_t *Data, qsizetype From, qsizetype Size)
{
    return Find(
        Data, From, Size, [](quint64 Word) { return Has_Unit_Below(Word, u'\r' + 1); },
        [](char16_t C) { return C == u'\n' || C == u'\r'; });
}

// The first unit equal to C (below 0x8000) from From on, or Size.
inline qsizetype Find_Unit(const char16_t *Data, qsizetype From, qsizetype Size, char16_t C)
{
    const quint64 Pattern = 0x0001000100010001ULL * C;
    return Find(
        Data, From, Size, [Pattern](quint64 Word) { return Has_Unit_Below(Word ^ Pattern, 1); },
        [C](char16_t U) { return U == C; });
}

}  // namespace Utf16_Search
