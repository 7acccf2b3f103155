// The reader's four-units-at-a-time searches against a plain search, over texts made of the units
// that sit next to the ones searched for (controls, high units, the quote's neighbours).
#include "catalog/utf16_search.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

TEST(Utf16Search, FindsWhatAPlainSearchFinds)
{
    const char16_t alphabet[] = {u'a',   u'"',   u'!',   u'#',   u'\n',  u'\r',  u'\t',  0x000E,
                                 0x000C, 0x0000, 0x7FFF, 0x8000, 0x800D, 0xFFFF, 0x0122, 0x2200};
    std::mt19937 random(7);
    for (int round = 0; round < 3000; ++round) {
        std::vector<char16_t> text(random() % 19);
        for (char16_t &unit : text)
            unit = alphabet[random() % std::size(alphabet)];
        const qsizetype size = qsizetype(text.size());
        for (qsizetype from = 0; from <= size; ++from) {
            qsizetype line_break = from, quote = from;
            while (line_break < size && text[line_break] != u'\n' && text[line_break] != u'\r')
                ++line_break;
            while (quote < size && text[quote] != u'"')
                ++quote;
            ASSERT_EQ(Utf16_Search::Find_Line_Break(text.data(), from, size), line_break) << round << " " << from;
            ASSERT_EQ(Utf16_Search::Find_Unit(text.data(), from, size, u'"'), quote) << round << " " << from;
        }
    }
}

}  // namespace
