languages
  Ainu
    Code 2 = ain
    Code 1
    Plural = nplurals=1; plural=0
    Arabic name = الأينوية
  Arabic
    Code 2 = ara
    Code 1 = ar
    Plural = nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)
    Arabic name = العربية
  Aragonese
    Code 2 = arg
    Code 1 = an
    Plural = nplurals=2; plural=(n != 1)
    Arabic name = الأراغونية
  French
    Code 2 = fra
    Code 1 = fr
    Plural = nplurals=2; plural=(n > 1)
    Arabic name = الفرنسية
  German
    Code 2 = deu
    Code 1 = de
    Plural = nplurals=2; plural=(n != 1)
    Arabic name = الألمانية
  Klingon
    Code 2 = tlh
