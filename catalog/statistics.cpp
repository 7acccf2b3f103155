// Catalog statistics, and the language detection and word count they include.
#include "catalog/po_list.h"

#include "catalog/message_text.h"
#include "foundation/languages.h"
#include "foundation/text_utils.h"

namespace {

// Percent of Total, computed in double precision and kept as a float.
float Percent(qint64 Count, qint64 Total) { return float(double(Count) / double(Total) * 100.0); }

// Counts the words of MsgId_Plain_Text straight from the stored strings, without building the
// unquoted and unescaped copies: the statistics run after every edit of a large catalog. It
// gives what QelUtil::Word_Count(MsgId_Plain_Text(E)) gives.
class TWord_Counter {
public:
  void Feed(QStringView S) {
    for (const QChar Ch : S) {
      const char16_t C = Ch.unicode();
      if (Escape) {
        Escape = false;
        if (C == u'n' || C == u'r' || C == u't') {
          Put(false); // a line break or tab once unescaped
          continue;
        }
        Put(true); // the escaped character, or a backslash that stays
        if (C == u'0' || C == u'\\' || C == u'"' || C == u'\'')
          continue;
      }
      if (C == u'\\')
        Escape = true;
      else
        Put(!(C == u'\t' || C == u'\n' || C == u'\r' || C == u' ' || C == u'-' || C == 0x0096));
    }
  }
  qint64 Finish() {
    if (Escape)
      Put(true);
    return Count;
  }

private:
  void Put(bool Word_Char) {
    if (Word_Char && !In_Word)
      ++Count;
    In_Word = Word_Char;
  }
  qint64 Count = 0;
  bool In_Word = false;
  bool Escape = false;
};

// Unquote_Po_String as a view.
QStringView Unquoted(const QString &S) {
  QStringView V(S);
  bool Blank = true;
  for (const QChar C : V)
    if (C.unicode() > 32) {
      Blank = false;
      break;
    }
  if (Blank)
    return V;
  if (V.startsWith(u'"'))
    V = V.sliced(1);
  if (!V.isEmpty() && V.endsWith(u'"'))
    V.chop(1);
  return V;
}

qint64 Source_Words(const TPoEntry &E) {
  TWord_Counter Counter;
  if (E.Msgid.Lines.isEmpty())
    Counter.Feed(Unquoted(E.Msgid.Value));
  for (const QString &Line : E.Msgid.Lines)
    Counter.Feed(Unquoted(Line));
  return Counter.Finish();
}

// Entries are separate records spread over the heap: asking for the next ones early keeps a
// pass over a large catalog from waiting on memory at every entry.
void Prefetch_Ahead(const TPoList &List, qint64 i) {
  if (i + 16 < List.Count()) {
    const TPoEntry *Far = List.Entries[size_t(i + 16)].get();
    __builtin_prefetch(&Far->Fuzzy);
    __builtin_prefetch(&Far->Msgid.Value);
    __builtin_prefetch(&Far->Msgid.Lines);
    __builtin_prefetch(&Far->Obsolete);
    __builtin_prefetch(&Far->Source_Length);
  }
  if (i + 8 < List.Count()) {
    const TPoMessage &Near = List.Entries[size_t(i + 8)]->Msgid;
    __builtin_prefetch(Near.Value.constData());
    if (!Near.Lines.isEmpty())
      __builtin_prefetch(Near.Lines.constData());
  }
}

} // namespace

void TPoList::Compute_Statistics(TPoList *Catalog) {
  if (!Catalog || Catalog->Count() < 2)
    return;
  TPoStat S;
  // One pass over the stored marks and lengths; only the word count reads texts. The words are
  // counted in the same pass (Count_Source_Words gives the same figure) so that a large
  // catalog is walked once.
  const qint64 Count = Catalog->Count();
  for (qint64 i = 1; i < Count; ++i) {
    Prefetch_Ahead(*Catalog, i);
    const TPoEntry &E = Catalog->Entry(i);
    if (!E.Obsolete)
      S.Words += Source_Words(E);
    if (E.Msgid.Value.isEmpty())
      continue;
    if (E.Obsolete) {
      ++S.Obsolete;
      continue;
    }
    ++S.Total;
    S.Translated += E.Translated;
    S.Fuzzy += E.Fuzzy;
    S.Approved += E.Approved;
    S.Rejected += E.Rejected;
    S.Plural += E.Plural;
    S.Source_Chars += E.Source_Length;
    if (E.Translated)
      S.Translated_Source_Chars += E.Source_Length;
  }
  if (S.Total > 0) {
    S.Untranslated = S.Total - S.Translated;
    if (S.Translated > 0)
      S.Translated_Percent = Percent(S.Translated - S.Fuzzy, S.Total);
    S.Fuzzy_Percent = Percent(S.Fuzzy, S.Total);
    S.Untranslated_Percent = Percent(S.Untranslated, S.Total);
  }
  Catalog->Detect_Language();
  S.Language = Catalog->Language_Name;
  S.Loaded_Error_Count = Catalog->Loaded_Errors.size();
  S.Source_Error_Count = Catalog->Source_Errors.size();
  S.Warning_Count = Catalog->Check_Warnings.size();
  const auto &Items = Catalog->Header.Items;
  S.Revision_Date = Items[Hdr_Po_Revision_Date].Value;
  S.Creation_Date = Items[Hdr_Pot_Creation_Date].Value;
  S.Last_Translator = Items[Hdr_Last_Translator].Value;
  Catalog->Stat = S;
}


qint64 TPoList::Count_Source_Words() const {
  qint64 Words = 0;
  for (qint64 i = 1; i < Count(); ++i)
    if (!Entry(i).Obsolete)
      Words += Source_Words(Entry(i));
  return Words;
}

void TPoList::Detect_Language() {
  auto Take = [this](const QString &Text) {
    if (Text.isEmpty())
      return false;
    const TLanguag_Iso Language = Lang_List.Find_Language(Text);
    if (Language == TLanguag_Iso())
      return false;
    Language_Name = Language.Name;
    Props.Rtl = Language.RTL;
    return true;
  };
  if (Take(uCommon::Upper_Text(Header.Items[Hdr_Language].Value)))
    return;
  QString Team = uCommon::Upper_Text(Header.Items[Hdr_Language_Team].Value);
  const qsizetype Bracket = Team.indexOf(u'<');
  if (Bracket >= 0)
    Team.truncate(Bracket);
  Take(Team);
  // Without a right-to-left language named, the first translation decides.
  if (Props.Rtl)
    return;
  for (qint64 i = 1; i < Count(); ++i) {
    const QString Text = uCommon::Trim_Text(Message_Text(Entry(i).Msgstr));
    if (!Text.isEmpty()) {
      Props.Rtl = uCommon::Is_Rtl_Text(Text);
      return;
    }
  }
}

QString TPoList::Header_Language_Name() const {
  const QString Code = Header.Items[Hdr_Language].Value;
  if (uCommon::Is_Blank(Code))
    return Code;
  return Lang_List.Get_Language_Name(Code);
}
