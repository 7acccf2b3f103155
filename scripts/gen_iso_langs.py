#!/usr/bin/env python3
"""Generates list/iso_langs.sml, the language list the program reads at start-up.

It holds the languages, then the ISO 3166-1 region names that name locales such as "pt_BR", then the
variants of locales such as "sr@latin". Each of them carries its name in the interface languages that
have one ("Arabic name = ..."), for showing it in that interface; the English name stays the one that
the program stores and matches in catalog headers.

Languages: every ISO 639-2 language that has an ISO 639-1 code, plus the languages below that have
plural rules but no ISO 639-1 code (from ISO 639-2, or ISO 639-3 when 639-2 lacks them). Names and
codes come from Debian's iso-codes package; the Plural-Forms expressions and writing directions are
kept here. Obscure languages are left out on purpose: the language detection matches names inside
free text, and short rare names ("Ga", "Fon") would be found inside common ones.

The names in an interface language come from the iso-codes translations (iso_639-2.mo, iso_639-3.mo,
iso_3166-1.mo of that language); the tables below give those they lack or name poorly.

Run: python3 scripts/gen_iso_langs.py [--iso-codes /usr/share/iso-codes/json] [--locale /usr/share/locale]
                                      [--out list/iso_langs.sml]
"""
import argparse
import gettext
import json
import os
import sys

ONE = "nplurals=1; plural=0"
TWO = "nplurals=2; plural=(n != 1)"
TWO_GT1 = "nplurals=2; plural=(n > 1)"
EAST_SLAVIC = ("nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && "
               "(n%100<10 || n%100>=20) ? 1 : 2)")
WEST_SLAVIC = "nplurals=3; plural=(n==1 ? 0 : (n>=2 && n<=4) ? 1 : 2)"
POLISH = "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)"
SORBIAN = "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3)"

# Plural-Forms by ISO 639-1 code, or by ISO 639 three-letter code for languages without one.
PLURALS = {
    # One form.
    "bo": ONE, "dz": ONE, "id": ONE, "ii": ONE, "ja": ONE, "jv": ONE, "km": ONE, "ko": ONE,
    "lo": ONE, "ms": ONE, "my": ONE, "su": ONE, "th": ONE, "tt": ONE, "vi": ONE, "wo": ONE,
    "zh": ONE, "ay": ONE, "yue": ONE, "jbo": ONE, "sah": ONE, "bm": ONE, "ig": ONE, "sg": ONE,
    "to": ONE,
    # Singular for one, plural for the rest.
    "ab": TWO, "af": TWO, "an": TWO, "ba": TWO, "co": TWO, "gn": TWO, "ht": TWO, "la": TWO, "nv": TWO,
    "as": TWO, "az": TWO, "bg": TWO, "bn": TWO, "ca": TWO, "ce": TWO,
    "cv": TWO, "da": TWO, "de": TWO, "dv": TWO, "ee": TWO, "el": TWO, "en": TWO, "eo": TWO,
    "es": TWO, "et": TWO, "eu": TWO, "fi": TWO, "fo": TWO, "fy": TWO, "gl": TWO, "gu": TWO,
    "ha": TWO, "he": TWO, "hi": TWO, "hu": TWO, "ia": TWO, "ie": TWO, "io": TWO, "it": TWO,
    "ka": TWO, "kk": TWO, "kl": TWO, "kn": TWO, "ks": TWO, "ku": TWO, "ky": TWO, "lb": TWO,
    "lg": TWO, "ml": TWO, "mn": TWO, "mr": TWO, "nb": TWO, "nd": TWO, "ne": TWO, "nl": TWO,
    "nn": TWO, "no": TWO, "nr": TWO, "ny": TWO, "om": TWO, "or": TWO, "os": TWO, "pa": TWO,
    "ps": TWO, "pt": TWO, "rm": TWO, "rw": TWO, "sc": TWO, "sd": TWO, "si": TWO,
    "sn": TWO, "so": TWO, "sq": TWO, "ss": TWO, "st": TWO, "sv": TWO, "sw": TWO, "ta": TWO,
    "te": TWO, "tg": TWO, "tk": TWO, "tn": TWO, "tr": TWO, "ts": TWO, "ug": TWO, "ur": TWO,
    "uz": TWO, "ve": TWO, "vo": TWO, "xh": TWO, "yi": TWO, "yo": TWO, "zu": TWO,
    "ast": TWO, "brx": TWO, "doi": TWO, "fur": TWO, "kok": TWO, "lij": TWO, "mai": TWO,
    "mhr": TWO, "mni": TWO, "nds": TWO, "nso": TWO, "pms": TWO, "sat": TWO, "sco": TWO,
    "vec": TWO, "ckb": TWO, "crh": TWO, "frp": TWO,
    # Singular for zero and one.
    "ak": TWO_GT1, "tw": TWO_GT1, "am": TWO_GT1, "br": TWO_GT1, "fa": TWO_GT1, "ff": TWO_GT1, "fr": TWO_GT1,
    "ln": TWO_GT1, "mg": TWO_GT1, "mi": TWO_GT1, "oc": TWO_GT1, "ti": TWO_GT1, "wa": TWO_GT1,
    "fil": TWO_GT1, "tl": TWO_GT1, "kab": TWO_GT1, "hy": TWO_GT1,
    # Three or more forms.
    "be": EAST_SLAVIC, "bs": EAST_SLAVIC, "hr": EAST_SLAVIC, "ru": EAST_SLAVIC, "sr": EAST_SLAVIC,
    "uk": EAST_SLAVIC,
    "cs": WEST_SLAVIC, "sk": WEST_SLAVIC,
    "pl": POLISH, "szl": POLISH,
    "csb": POLISH,
    "lt": "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2)",
    "lv": "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2)",
    "ltg": "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2)",
    "ro": "nplurals=3; plural=(n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2)",
    "mk": "nplurals=2; plural=(n%10==1 && n%100!=11 ? 0 : 1)",
    "is": "nplurals=2; plural=(n%10!=1 || n%100==11)",
    "sl": "nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3)",
    "hsb": SORBIAN, "dsb": SORBIAN,
    "ga": "nplurals=5; plural=(n==1 ? 0 : n==2 ? 1 : n<7 ? 2 : n<11 ? 3 : 4)",
    "gd": "nplurals=4; plural=(n==1 || n==11) ? 0 : (n==2 || n==12) ? 1 : (n > 2 && n < 20) ? 2 : 3",
    "gv": "nplurals=4; plural=(n%10==1 ? 0 : n%10==2 ? 1 : n%20==0 ? 2 : 3)",
    "cy": "nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n==3 ? 3 : n==6 ? 4 : 5)",
    "kw": "nplurals=4; plural=(n==1 ? 0 : n==2 ? 1 : n==3 ? 2 : 3)",
    "mt": ("nplurals=4; plural=(n==1 ? 0 : n==0 || (n%100>1 && n%100<11) ? 1 : "
           "(n%100>10 && n%100<20) ? 2 : 3)"),
    "ar": ("nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : "
           "n%100>=11 ? 4 : 5)"),
    "se": "nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2)",
    "iu": "nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2)",
}

# Written right to left.
RTL = {"ar", "arc", "ckb", "dv", "fa", "he", "ks", "nqo", "ps", "sd", "syr", "ug", "ur", "yi"}

# Languages with plural rules that ISO 639-2 does not list (names from ISO 639-3).
EXTRA_639_3 = ["brx", "ckb", "frp", "lij", "ltg", "mhr", "pms", "szl", "vec", "yue"]

# Names that read badly as stored ("Greek, Modern (1453-)").
NAMES = {
    "el": "Greek",
    "ia": "Interlingua",
    "oc": "Occitan; Provençal",
    "st": "Southern Sotho",
    "to": "Tonga",
    "brx": "Bodo",
    "ckb": "Central Kurdish",
    "yue": "Cantonese",
}

SPECIAL = {"mis", "mul", "qaa-qtz", "und", "zxx"}

# Arabic names by the same keys as PLURALS: the languages the translations lack, and those they name
# poorly (a wrong language, an old spelling, a date range or several names where one is used).
ARABIC_LANGUAGES = {
    # Missing from the translations.
    "aa": "الأفارية", "ak": "الأكانية", "sq": "الألبانية", "am": "الأمهرية", "frp": "الأربيتانية",
    "ast": "الأسترية", "av": "الأوارية", "ba": "الباشكيرية", "bh": "البيهارية", "brx": "البودو",
    "yue": "الكانتونية", "km": "الخميرية", "ckb": "الكردية السورانية", "ny": "النيانجا",
    "cu": "السلافية الكنسية", "kw": "الكورنية", "cr": "الكرى", "crh": "التترية القرمية",
    "dv": "المالديفية", "doi": "الدوجرية", "mhr": "الماري الشرقية", "ee": "الإيوي", "fo": "الفاروية",
    "fj": "الفيجية", "fil": "الفلبينية", "fur": "الفريولية", "ff": "الفولانية",
    "gd": "الغيلية الأسكتلندية", "gl": "الجاليكية", "lg": "الغاندا", "ka": "الجورجية",
    "ht": "الكريولية الهايتية", "hz": "الهيريرو", "ho": "الهيري موتو", "ia": "الإنترلينغوا",
    "ie": "الإنترلينغ", "iu": "الإينكتيتت", "jv": "الجاوية", "kl": "الكالاليست", "kn": "الكانادا",
    "kr": "الكانوري", "ki": "الكيكيو", "rw": "الكينيارواندا", "ky": "القيرغيزية", "kv": "الكومي",
    "kg": "الكونغو", "kok": "الكونكانية", "kj": "الكوانياما", "lo": "اللاوية", "ltg": "اللاتغالية",
    "lij": "الليغورية", "li": "الليمبورغية", "ln": "اللينغالا", "nds": "الألمانية السفلى",
    "dsb": "الصوربية السفلى", "lu": "اللوبا كاتانغا", "lb": "اللكسمبورغية", "mai": "المايثيلية",
    "mg": "الملغاشية", "mni": "المانيبورية", "mr": "الماراثية", "mh": "المارشالية", "ng": "الندونغا",
    "nd": "النديبيلية الشمالية", "se": "السامية الشمالية", "nn": "النرويجية نينورسك",
    "oj": "الأوجيبوا", "or": "الأوريا", "om": "الأورومية", "os": "الأوسيتية", "pi": "البالية",
    "nso": "السوتو الشمالية", "pms": "البييمونتية", "ps": "البشتو", "rm": "الرومانشية",
    "sm": "الساموائية", "sg": "السانغو", "sat": "السانتالية", "sc": "السردينية", "sco": "الإسكتلندية",
    "sn": "الشونا", "ii": "يي سيتشوان", "szl": "السيليزية", "sd": "السندية", "si": "السنهالية",
    "nr": "النديبيلية الجنوبية", "st": "السوتو الجنوبية", "ss": "السواتي", "ty": "التاهيتية",
    "tg": "الطاجيكية", "tt": "التترية", "te": "التيلوغوية", "ti": "التغرينية", "to": "التونغية",
    "ts": "السونغا", "tn": "التسوانية", "tk": "التركمانية", "tw": "التوي", "uk": "الأوكرانية",
    "hsb": "الصوربية العليا", "uz": "الأوزبكية", "ve": "الفيندا", "vec": "البندقية",
    "vo": "الفولابوك", "fy": "الفريزية الغربية", "wo": "الولوفية", "yo": "اليوروبا",
    "za": "الجوانغية",
    # Named poorly.
    "xh": "الخوسا", "el": "اليونانية", "es": "الإسبانية", "fa": "الفارسية", "eu": "الباسكية",
    "ca": "الكتالانية", "hu": "الهنغارية", "ms": "الملايوية", "mi": "الماورية", "nv": "النافاجو",
    "nb": "النرويجية بوكمال", "oc": "الأوكسيتانية", "pa": "البنجابية", "ug": "الأويغورية",
    "ur": "الأردية", "gn": "الغوارانية", "io": "الإيدو", "ig": "الإيغبو", "as": "الأسامية",
    "bm": "البامبارا", "hy": "الأرمنية", "su": "السوندية", "vi": "الفيتنامية", "ml": "المالايالامية",
    "jbo": "اللوجبان", "gv": "المانكسية", "na": "الناورية", "wa": "الوالونية", "rn": "الكيروندية",
}

# Arabic region names the translations lack or give in a long or wrong form, by ISO 3166 code.
ARABIC_REGIONS = {
    "IR": "إيران", "KP": "كوريا الشمالية", "KR": "كوريا الجنوبية", "LA": "لاوس", "SY": "سوريا",
    "TR": "تركيا", "MD": "مولدوفا", "RS": "صربيا", "LT": "ليتوانيا", "HU": "المجر", "BY": "بيلاروس",
    "RU": "روسيا", "VA": "الفاتيكان", "CD": "الكونغو الديمقراطية", "FM": "ميكرونيزيا",
    "VG": "جزر العذراء البريطانية", "VI": "جزر العذراء الأمريكية", "IM": "جزيرة مان", "GG": "غيرنزي",
    "SH": "سانت هيلينا", "CW": "كوراساو", "CX": "جزيرة عيد الميلاد", "NZ": "نيوزيلندا",
}

# Locale variants ("sr@latin", "ca@valencia"), by their code: the English name is the code with a
# capital letter.
VARIANTS = ["latin", "cyrillic", "arabic", "devanagari", "valencia"]
ARABIC_VARIANTS = {
    "latin": "بالحروف اللاتينية", "cyrillic": "بالحروف السيريلية", "arabic": "بالحروف العربية",
    "devanagari": "بحروف الديفناغاري", "valencia": "فالنسيا",
}

# The interface languages with names of their own: the locale of their iso-codes translations and
# the tables that complete them.
INTERFACE_LANGUAGES = [("Arabic", "ar", ARABIC_LANGUAGES, ARABIC_REGIONS, ARABIC_VARIANTS)]


def clean_name(name):
    """Drops inverted alternatives ("Nynorsk, Norwegian") when a plain one is there."""
    parts = [p.strip() for p in name.split(";")]
    plain = [p for p in parts if ", " not in p]
    return "; ".join(plain or parts)


def load(folder, standard):
    with open(os.path.join(folder, "iso_639-%s.json" % standard), encoding="utf-8") as f:
        return json.load(f)["639-%s" % standard]


def load_regions(folder):
    with open(os.path.join(folder, "iso_3166-1.json"), encoding="utf-8") as f:
        return json.load(f)["3166-1"]


def languages(folder):
    """(name, ISO 639-2 code, ISO 639-1 code, key, the iso-codes names its translations know it by)."""
    by_code = {e["alpha_3"]: e for e in load(folder, "3")}

    def iso_names(code3, *first):
        return [n for n in (*first, by_code.get(code3, {}).get("name")) if n]

    result = []
    for entry in load(folder, "2"):
        code3, code1 = entry["alpha_3"], entry.get("alpha_2", "")
        if code3 in SPECIAL:
            continue
        key = code1 or code3
        if not code1 and key not in PLURALS:
            continue
        result.append((NAMES.get(key, clean_name(entry["name"])), code3, code1, key,
                       iso_names(code3, entry["name"])))
    for code3 in EXTRA_639_3:
        result.append((NAMES.get(code3, clean_name(by_code[code3]["name"])), code3, "", code3, iso_names(code3)))
    result.sort(key=lambda r: r[0].casefold())
    return result


def region_name(entry):
    return entry.get("common_name", entry["name"])


class Local_Names:
    """The names in one interface language: its tables first, then the iso-codes translations."""

    def __init__(self, locale_dir, code, languages, regions, variants):
        def catalog(domain):
            path = os.path.join(locale_dir, code, "LC_MESSAGES", domain + ".mo")
            with open(path, "rb") as f:
                return gettext.GNUTranslations(f)

        self.language_catalogs = [catalog("iso_639-2"), catalog("iso_639-3")]
        self.region_catalog = catalog("iso_3166-1")
        self.languages, self.regions, self.variants = languages, regions, variants

    @staticmethod
    def translated(catalogs, names):
        for catalog in catalogs:
            for name in names:
                if catalog.gettext(name) != name:
                    return catalog.gettext(name)
        return ""

    def language(self, key, iso_names):
        return self.languages.get(key) or self.translated(self.language_catalogs, iso_names)

    def region(self, entry):
        names = [region_name(entry), entry["name"]]
        return self.regions.get(entry["alpha_2"]) or self.translated([self.region_catalog], names)


def protect(text):
    # A "~" starts a comment in sml; a backslash before the first one keeps the text whole.
    at = text.find("~")
    return text if at < 0 else text[:at] + "\\" + text[at:]


def node(indent, name, value=""):
    line = " " * indent + protect(name) if not value else " " * indent + name + " = " + protect(value)
    return line + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--iso-codes", default="/usr/share/iso-codes/json")
    parser.add_argument("--locale", default="/usr/share/locale")
    here = os.path.dirname(os.path.abspath(__file__))
    parser.add_argument("--out", default=os.path.join(here, "..", "list", "iso_langs.sml"))
    args = parser.parse_args()
    interface = [(name, Local_Names(args.locale, code, *tables)) for name, code, *tables in INTERFACE_LANGUAGES]
    missing = []

    def local_names(indent, english, name_of):
        text = ""
        for language, names in interface:
            local = name_of(names)
            if local:
                text += node(indent, language + " name", local)
            else:
                missing.append("%s: %s" % (language, english))
        return text

    text = node(0, "languages")
    for name, code3, code1, key, iso_names in languages(args.iso_codes):
        text += node(2, name)
        text += node(4, "Code 2", code3)
        text += node(4, "Code 1", code1)
        text += node(4, "Plural", PLURALS.get(key, ""))
        text += node(4, "RTL", "true" if key in RTL or code3 in RTL else "false")
        text += local_names(4, name, lambda names: names.language(key, iso_names))
    # Region names for "ll_CC" locales: the common name where ISO 3166 has one ("Taiwan").
    text += node(0, "regions")
    for entry in sorted(load_regions(args.iso_codes), key=lambda e: e["alpha_2"]):
        text += node(2, entry["alpha_2"], region_name(entry))
        text += local_names(4, region_name(entry), lambda names: names.region(entry))
    # Variants of "ll@variant" locales, named by their code with a capital letter ("Latin").
    text += node(0, "variants")
    for variant in VARIANTS:
        text += node(2, variant.capitalize())
        text += local_names(4, variant, lambda names: names.variants.get(variant, ""))
    for line in missing:
        print("no name in " + line, file=sys.stderr)
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "wb") as f:
        f.write(b"\xef\xbb\xbf" + text.encode("utf-8"))


if __name__ == "__main__":
    main()
