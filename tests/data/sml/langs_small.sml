languages
  ~ a comment line still makes an entry, with an empty name
  Arabic
    Code 2 = ara
    Code 1 = ar
    Plural = nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)
    RTL = true
  Ewe
    Code 2 = ewe
    Code 1 = ee
  Norwegian Bokmål
    Code 2 = nob
    Code 1 = nb
  Portuguese
    Code 2 = por
    Code 1 = pt
  Serbian
    Code 2 = srp
    Code 1 = sr; sr@latin
  Spanish; Castilian
    Code 2 = spa
    Code 1 = es
    RTL = false
regions
  BR = Brazil
  RS = Serbia
