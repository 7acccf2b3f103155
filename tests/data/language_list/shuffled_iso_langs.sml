languages
  Ainu
    Plural = nplurals=1; plural=0
    RTL = false
    Code 1
    Code 2 = ain
  Arabic
    RTL = true
    Plural = nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)
    Code 1 = ar
    Code 2 = ara
  Aragonese
    Code 1 = an
    Plural = nplurals=2; plural=(n != 1)
    Code 2 = arg
  French
    Native = français
    Plural = nplurals=2; plural=(n > 1)
    Code 1 = fr
    Code 2 = fra
  Klingon
    Code 2 = tlh
