languages
  Arabic
    Code 2 = ara
    Code 1 = ar
    RTL = true
  French
    Code 2 = fre
    Code 1 = fr
  German
    Code 2 = ger
    Code 1 = de
