languages
  Abkhazian
    Code 2 = abk
    Code 1 = ab
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Afar
    Code 2 = aar
    Code 1 = aa
    Plural
    RTL = false
  Afrikaans
    Code 2 = afr
    Code 1 = af
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Akan
    Code 2 = aka
    Code 1 = ak
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Albanian
    Code 2 = sqi
    Code 1 = sq
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Amharic
    Code 2 = amh
    Code 1 = am
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Arabic
    Code 2 = ara
    Code 1 = ar
    Plural = nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)
    RTL = true
  Aragonese
    Code 2 = arg
    Code 1 = an
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Armenian
    Code 2 = hye
    Code 1 = hy
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Arpitan
    Code 2 = frp
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Assamese
    Code 2 = asm
    Code 1 = as
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Asturian; Bable; Leonese; Asturleonese
    Code 2 = ast
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Avaric
    Code 2 = ava
    Code 1 = av
    Plural
    RTL = false
  Avestan
    Code 2 = ave
    Code 1 = ae
    Plural
    RTL = false
  Aymara
    Code 2 = aym
    Code 1 = ay
    Plural = nplurals=1; plural=0
    RTL = false
  Azerbaijani
    Code 2 = aze
    Code 1 = az
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Bambara
    Code 2 = bam
    Code 1 = bm
    Plural = nplurals=1; plural=0
    RTL = false
  Bashkir
    Code 2 = bak
    Code 1 = ba
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Basque
    Code 2 = eus
    Code 1 = eu
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Belarusian
    Code 2 = bel
    Code 1 = be
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Bengali
    Code 2 = ben
    Code 1 = bn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Bihari languages
    Code 2 = bih
    Code 1 = bh
    Plural
    RTL = false
  Bislama
    Code 2 = bis
    Code 1 = bi
    Plural
    RTL = false
  Bodo
    Code 2 = brx
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Bosnian
    Code 2 = bos
    Code 1 = bs
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Breton
    Code 2 = bre
    Code 1 = br
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Bulgarian
    Code 2 = bul
    Code 1 = bg
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Burmese
    Code 2 = mya
    Code 1 = my
    Plural = nplurals=1; plural=0
    RTL = false
  Cantonese
    Code 2 = yue
    Code 1
    Plural = nplurals=1; plural=0
    RTL = false
  Catalan; Valencian
    Code 2 = cat
    Code 1 = ca
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Central Khmer
    Code 2 = khm
    Code 1 = km
    Plural = nplurals=1; plural=0
    RTL = false
  Central Kurdish
    Code 2 = ckb
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
  Chamorro
    Code 2 = cha
    Code 1 = ch
    Plural
    RTL = false
  Chechen
    Code 2 = che
    Code 1 = ce
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Chichewa; Chewa; Nyanja
    Code 2 = nya
    Code 1 = ny
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Chinese
    Code 2 = zho
    Code 1 = zh
    Plural = nplurals=1; plural=0
    RTL = false
  Church Slavic; Old Slavonic; Church Slavonic; Old Bulgarian; Old Church Slavonic
    Code 2 = chu
    Code 1 = cu
    Plural
    RTL = false
  Chuvash
    Code 2 = chv
    Code 1 = cv
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Cornish
    Code 2 = cor
    Code 1 = kw
    Plural = nplurals=4; plural=(n==1 ? 0 : n==2 ? 1 : n==3 ? 2 : 3)
    RTL = false
  Corsican
    Code 2 = cos
    Code 1 = co
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Cree
    Code 2 = cre
    Code 1 = cr
    Plural
    RTL = false
  Crimean Tatar; Crimean Turkish
    Code 2 = crh
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Croatian
    Code 2 = hrv
    Code 1 = hr
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Czech
    Code 2 = ces
    Code 1 = cs
    Plural = nplurals=3; plural=(n==1 ? 0 : (n>=2 && n<=4) ? 1 : 2)
    RTL = false
  Danish
    Code 2 = dan
    Code 1 = da
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Divehi; Dhivehi; Maldivian
    Code 2 = div
    Code 1 = dv
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
  Dogri
    Code 2 = doi
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Dutch; Flemish
    Code 2 = nld
    Code 1 = nl
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Dzongkha
    Code 2 = dzo
    Code 1 = dz
    Plural = nplurals=1; plural=0
    RTL = false
  Eastern Mari
    Code 2 = mhr
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  English
    Code 2 = eng
    Code 1 = en
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Esperanto
    Code 2 = epo
    Code 1 = eo
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Estonian
    Code 2 = est
    Code 1 = et
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Ewe
    Code 2 = ewe
    Code 1 = ee
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Faroese
    Code 2 = fao
    Code 1 = fo
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Fijian
    Code 2 = fij
    Code 1 = fj
    Plural
    RTL = false
  Filipino; Pilipino
    Code 2 = fil
    Code 1
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Finnish
    Code 2 = fin
    Code 1 = fi
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  French
    Code 2 = fra
    Code 1 = fr
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Friulian
    Code 2 = fur
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Fulah
    Code 2 = ful
    Code 1 = ff
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Gaelic; Scottish Gaelic
    Code 2 = gla
    Code 1 = gd
    Plural = nplurals=4; plural=(n==1 || n==11) ? 0 : (n==2 || n==12) ? 1 : (n > 2 && n < 20) ? 2 : 3
    RTL = false
  Galician
    Code 2 = glg
    Code 1 = gl
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Ganda
    Code 2 = lug
    Code 1 = lg
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Georgian
    Code 2 = kat
    Code 1 = ka
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  German
    Code 2 = deu
    Code 1 = de
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Greek
    Code 2 = ell
    Code 1 = el
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Guarani
    Code 2 = grn
    Code 1 = gn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Gujarati
    Code 2 = guj
    Code 1 = gu
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Haitian; Haitian Creole
    Code 2 = hat
    Code 1 = ht
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Hausa
    Code 2 = hau
    Code 1 = ha
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Hebrew
    Code 2 = heb
    Code 1 = he
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
  Herero
    Code 2 = her
    Code 1 = hz
    Plural
    RTL = false
  Hindi
    Code 2 = hin
    Code 1 = hi
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Hiri Motu
    Code 2 = hmo
    Code 1 = ho
    Plural
    RTL = false
  Hungarian
    Code 2 = hun
    Code 1 = hu
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Icelandic
    Code 2 = isl
    Code 1 = is
    Plural = nplurals=2; plural=(n%10!=1 || n%100==11)
    RTL = false
  Ido
    Code 2 = ido
    Code 1 = io
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Igbo
    Code 2 = ibo
    Code 1 = ig
    Plural = nplurals=1; plural=0
    RTL = false
  Indonesian
    Code 2 = ind
    Code 1 = id
    Plural = nplurals=1; plural=0
    RTL = false
  Interlingua
    Code 2 = ina
    Code 1 = ia
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Interlingue; Occidental
    Code 2 = ile
    Code 1 = ie
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Inuktitut
    Code 2 = iku
    Code 1 = iu
    Plural = nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2)
    RTL = false
  Inupiaq
    Code 2 = ipk
    Code 1 = ik
    Plural
    RTL = false
  Irish
    Code 2 = gle
    Code 1 = ga
    Plural = nplurals=5; plural=(n==1 ? 0 : n==2 ? 1 : n<7 ? 2 : n<11 ? 3 : 4)
    RTL = false
  Italian
    Code 2 = ita
    Code 1 = it
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Japanese
    Code 2 = jpn
    Code 1 = ja
    Plural = nplurals=1; plural=0
    RTL = false
  Javanese
    Code 2 = jav
    Code 1 = jv
    Plural = nplurals=1; plural=0
    RTL = false
  Kabyle
    Code 2 = kab
    Code 1
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Kalaallisut; Greenlandic
    Code 2 = kal
    Code 1 = kl
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Kannada
    Code 2 = kan
    Code 1 = kn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Kanuri
    Code 2 = kau
    Code 1 = kr
    Plural
    RTL = false
  Kashmiri
    Code 2 = kas
    Code 1 = ks
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
  Kashubian
    Code 2 = csb
    Code 1
    Plural = nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Kazakh
    Code 2 = kaz
    Code 1 = kk
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Kikuyu; Gikuyu
    Code 2 = kik
    Code 1 = ki
    Plural
    RTL = false
  Kinyarwanda
    Code 2 = kin
    Code 1 = rw
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Kirghiz; Kyrgyz
    Code 2 = kir
    Code 1 = ky
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Komi
    Code 2 = kom
    Code 1 = kv
    Plural
    RTL = false
  Kongo
    Code 2 = kon
    Code 1 = kg
    Plural
    RTL = false
  Konkani
    Code 2 = kok
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Korean
    Code 2 = kor
    Code 1 = ko
    Plural = nplurals=1; plural=0
    RTL = false
  Kuanyama; Kwanyama
    Code 2 = kua
    Code 1 = kj
    Plural
    RTL = false
  Kurdish
    Code 2 = kur
    Code 1 = ku
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Lao
    Code 2 = lao
    Code 1 = lo
    Plural = nplurals=1; plural=0
    RTL = false
  Latgalian
    Code 2 = ltg
    Code 1
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2)
    RTL = false
  Latin
    Code 2 = lat
    Code 1 = la
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Latvian
    Code 2 = lav
    Code 1 = lv
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2)
    RTL = false
  Ligurian
    Code 2 = lij
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Limburgan; Limburger; Limburgish
    Code 2 = lim
    Code 1 = li
    Plural
    RTL = false
  Lingala
    Code 2 = lin
    Code 1 = ln
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Lithuanian
    Code 2 = lit
    Code 1 = lt
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Lojban
    Code 2 = jbo
    Code 1
    Plural = nplurals=1; plural=0
    RTL = false
  Low German; Low Saxon
    Code 2 = nds
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Lower Sorbian
    Code 2 = dsb
    Code 1
    Plural = nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3)
    RTL = false
  Luba-Katanga
    Code 2 = lub
    Code 1 = lu
    Plural
    RTL = false
  Luxembourgish; Letzeburgesch
    Code 2 = ltz
    Code 1 = lb
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Macedonian
    Code 2 = mkd
    Code 1 = mk
    Plural = nplurals=2; plural=(n%10==1 && n%100!=11 ? 0 : 1)
    RTL = false
  Maithili
    Code 2 = mai
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Malagasy
    Code 2 = mlg
    Code 1 = mg
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Malay
    Code 2 = msa
    Code 1 = ms
    Plural = nplurals=1; plural=0
    RTL = false
  Malayalam
    Code 2 = mal
    Code 1 = ml
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Maltese
    Code 2 = mlt
    Code 1 = mt
    Plural = nplurals=4; plural=(n==1 ? 0 : n==0 || (n%100>1 && n%100<11) ? 1 : (n%100>10 && n%100<20) ? 2 : 3)
    RTL = false
  Manipuri
    Code 2 = mni
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Manx
    Code 2 = glv
    Code 1 = gv
    Plural = nplurals=4; plural=(n%10==1 ? 0 : n%10==2 ? 1 : n%20==0 ? 2 : 3)
    RTL = false
  Maori
    Code 2 = mri
    Code 1 = mi
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Marathi
    Code 2 = mar
    Code 1 = mr
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Marshallese
    Code 2 = mah
    Code 1 = mh
    Plural
    RTL = false
  Mongolian
    Code 2 = mon
    Code 1 = mn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Nauru
    Code 2 = nau
    Code 1 = na
    Plural
    RTL = false
  Navajo; Navaho
    Code 2 = nav
    Code 1 = nv
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Ndonga
    Code 2 = ndo
    Code 1 = ng
    Plural
    RTL = false
  Nepali
    Code 2 = nep
    Code 1 = ne
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  North Ndebele
    Code 2 = nde
    Code 1 = nd
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Northern Sami
    Code 2 = sme
    Code 1 = se
    Plural = nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2)
    RTL = false
  Norwegian
    Code 2 = nor
    Code 1 = no
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Norwegian Bokmål
    Code 2 = nob
    Code 1 = nb
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Norwegian Nynorsk
    Code 2 = nno
    Code 1 = nn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Occitan; Provençal
    Code 2 = oci
    Code 1 = oc
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Ojibwa
    Code 2 = oji
    Code 1 = oj
    Plural
    RTL = false
  Oriya
    Code 2 = ori
    Code 1 = or
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Oromo
    Code 2 = orm
    Code 1 = om
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Ossetian; Ossetic
    Code 2 = oss
    Code 1 = os
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Pali
    Code 2 = pli
    Code 1 = pi
    Plural
    RTL = false
  Panjabi; Punjabi
    Code 2 = pan
    Code 1 = pa
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Pedi; Sepedi; Northern Sotho
    Code 2 = nso
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Persian
    Code 2 = fas
    Code 1 = fa
    Plural = nplurals=2; plural=(n > 1)
    RTL = true
  Piemontese
    Code 2 = pms
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Polish
    Code 2 = pol
    Code 1 = pl
    Plural = nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Portuguese
    Code 2 = por
    Code 1 = pt
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Pushto; Pashto
    Code 2 = pus
    Code 1 = ps
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
  Quechua
    Code 2 = que
    Code 1 = qu
    Plural
    RTL = false
  Romanian; Moldavian; Moldovan
    Code 2 = ron
    Code 1 = ro
    Plural = nplurals=3; plural=(n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2)
    RTL = false
  Romansh
    Code 2 = roh
    Code 1 = rm
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Rundi
    Code 2 = run
    Code 1 = rn
    Plural
    RTL = false
  Russian
    Code 2 = rus
    Code 1 = ru
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Samoan
    Code 2 = smo
    Code 1 = sm
    Plural
    RTL = false
  Sango
    Code 2 = sag
    Code 1 = sg
    Plural = nplurals=1; plural=0
    RTL = false
  Sanskrit
    Code 2 = san
    Code 1 = sa
    Plural
    RTL = false
  Santali
    Code 2 = sat
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Sardinian
    Code 2 = srd
    Code 1 = sc
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Scots
    Code 2 = sco
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Serbian
    Code 2 = srp
    Code 1 = sr
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Shona
    Code 2 = sna
    Code 1 = sn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Sichuan Yi; Nuosu
    Code 2 = iii
    Code 1 = ii
    Plural = nplurals=1; plural=0
    RTL = false
  Silesian
    Code 2 = szl
    Code 1
    Plural = nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Sindhi
    Code 2 = snd
    Code 1 = sd
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
  Sinhala; Sinhalese
    Code 2 = sin
    Code 1 = si
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Slovak
    Code 2 = slk
    Code 1 = sk
    Plural = nplurals=3; plural=(n==1 ? 0 : (n>=2 && n<=4) ? 1 : 2)
    RTL = false
  Slovenian
    Code 2 = slv
    Code 1 = sl
    Plural = nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3)
    RTL = false
  Somali
    Code 2 = som
    Code 1 = so
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  South Ndebele
    Code 2 = nbl
    Code 1 = nr
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Southern Sotho
    Code 2 = sot
    Code 1 = st
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Spanish; Castilian
    Code 2 = spa
    Code 1 = es
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Sundanese
    Code 2 = sun
    Code 1 = su
    Plural = nplurals=1; plural=0
    RTL = false
  Swahili
    Code 2 = swa
    Code 1 = sw
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Swati
    Code 2 = ssw
    Code 1 = ss
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Swedish
    Code 2 = swe
    Code 1 = sv
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Tagalog
    Code 2 = tgl
    Code 1 = tl
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Tahitian
    Code 2 = tah
    Code 1 = ty
    Plural
    RTL = false
  Tajik
    Code 2 = tgk
    Code 1 = tg
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Tamil
    Code 2 = tam
    Code 1 = ta
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Tatar
    Code 2 = tat
    Code 1 = tt
    Plural = nplurals=1; plural=0
    RTL = false
  Telugu
    Code 2 = tel
    Code 1 = te
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Thai
    Code 2 = tha
    Code 1 = th
    Plural = nplurals=1; plural=0
    RTL = false
  Tibetan
    Code 2 = bod
    Code 1 = bo
    Plural = nplurals=1; plural=0
    RTL = false
  Tigrinya
    Code 2 = tir
    Code 1 = ti
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Tonga
    Code 2 = ton
    Code 1 = to
    Plural = nplurals=1; plural=0
    RTL = false
  Tsonga
    Code 2 = tso
    Code 1 = ts
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Tswana
    Code 2 = tsn
    Code 1 = tn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Turkish
    Code 2 = tur
    Code 1 = tr
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Turkmen
    Code 2 = tuk
    Code 1 = tk
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Twi
    Code 2 = twi
    Code 1 = tw
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Uighur; Uyghur
    Code 2 = uig
    Code 1 = ug
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
  Ukrainian
    Code 2 = ukr
    Code 1 = uk
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
  Upper Sorbian
    Code 2 = hsb
    Code 1
    Plural = nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3)
    RTL = false
  Urdu
    Code 2 = urd
    Code 1 = ur
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
  Uzbek
    Code 2 = uzb
    Code 1 = uz
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Venda
    Code 2 = ven
    Code 1 = ve
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Venetian
    Code 2 = vec
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Vietnamese
    Code 2 = vie
    Code 1 = vi
    Plural = nplurals=1; plural=0
    RTL = false
  Volapük
    Code 2 = vol
    Code 1 = vo
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Walloon
    Code 2 = wln
    Code 1 = wa
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
  Welsh
    Code 2 = cym
    Code 1 = cy
    Plural = nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n==3 ? 3 : n==6 ? 4 : 5)
    RTL = false
  Western Frisian
    Code 2 = fry
    Code 1 = fy
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Wolof
    Code 2 = wol
    Code 1 = wo
    Plural = nplurals=1; plural=0
    RTL = false
  Xhosa
    Code 2 = xho
    Code 1 = xh
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Yakut
    Code 2 = sah
    Code 1
    Plural = nplurals=1; plural=0
    RTL = false
  Yiddish
    Code 2 = yid
    Code 1 = yi
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
  Yoruba
    Code 2 = yor
    Code 1 = yo
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
  Zhuang; Chuang
    Code 2 = zha
    Code 1 = za
    Plural
    RTL = false
  Zulu
    Code 2 = zul
    Code 1 = zu
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
regions
  AD = Andorra
  AE = United Arab Emirates
  AF = Afghanistan
  AG = Antigua and Barbuda
  AI = Anguilla
  AL = Albania
  AM = Armenia
  AO = Angola
  AQ = Antarctica
  AR = Argentina
  AS = American Samoa
  AT = Austria
  AU = Australia
  AW = Aruba
  AX = Åland Islands
  AZ = Azerbaijan
  BA = Bosnia and Herzegovina
  BB = Barbados
  BD = Bangladesh
  BE = Belgium
  BF = Burkina Faso
  BG = Bulgaria
  BH = Bahrain
  BI = Burundi
  BJ = Benin
  BL = Saint Barthélemy
  BM = Bermuda
  BN = Brunei Darussalam
  BO = Bolivia
  BQ = Bonaire, Sint Eustatius and Saba
  BR = Brazil
  BS = Bahamas
  BT = Bhutan
  BV = Bouvet Island
  BW = Botswana
  BY = Belarus
  BZ = Belize
  CA = Canada
  CC = Cocos (Keeling) Islands
  CD = Congo, The Democratic Republic of the
  CF = Central African Republic
  CG = Congo
  CH = Switzerland
  CI = Côte d'Ivoire
  CK = Cook Islands
  CL = Chile
  CM = Cameroon
  CN = China
  CO = Colombia
  CR = Costa Rica
  CU = Cuba
  CV = Cabo Verde
  CW = Curaçao
  CX = Christmas Island
  CY = Cyprus
  CZ = Czechia
  DE = Germany
  DJ = Djibouti
  DK = Denmark
  DM = Dominica
  DO = Dominican Republic
  DZ = Algeria
  EC = Ecuador
  EE = Estonia
  EG = Egypt
  EH = Western Sahara
  ER = Eritrea
  ES = Spain
  ET = Ethiopia
  FI = Finland
  FJ = Fiji
  FK = Falkland Islands (Malvinas)
  FM = Micronesia, Federated States of
  FO = Faroe Islands
  FR = France
  GA = Gabon
  GB = United Kingdom
  GD = Grenada
  GE = Georgia
  GF = French Guiana
  GG = Guernsey
  GH = Ghana
  GI = Gibraltar
  GL = Greenland
  GM = Gambia
  GN = Guinea
  GP = Guadeloupe
  GQ = Equatorial Guinea
  GR = Greece
  GS = South Georgia and the South Sandwich Islands
  GT = Guatemala
  GU = Guam
  GW = Guinea-Bissau
  GY = Guyana
  HK = Hong Kong
  HM = Heard Island and McDonald Islands
  HN = Honduras
  HR = Croatia
  HT = Haiti
  HU = Hungary
  ID = Indonesia
  IE = Ireland
  IL = Israel
  IM = Isle of Man
  IN = India
  IO = British Indian Ocean Territory
  IQ = Iraq
  IR = Iran
  IS = Iceland
  IT = Italy
  JE = Jersey
  JM = Jamaica
  JO = Jordan
  JP = Japan
  KE = Kenya
  KG = Kyrgyzstan
  KH = Cambodia
  KI = Kiribati
  KM = Comoros
  KN = Saint Kitts and Nevis
  KP = North Korea
  KR = South Korea
  KW = Kuwait
  KY = Cayman Islands
  KZ = Kazakhstan
  LA = Laos
  LB = Lebanon
  LC = Saint Lucia
  LI = Liechtenstein
  LK = Sri Lanka
  LR = Liberia
  LS = Lesotho
  LT = Lithuania
  LU = Luxembourg
  LV = Latvia
  LY = Libya
  MA = Morocco
  MC = Monaco
  MD = Moldova
  ME = Montenegro
  MF = Saint Martin (French part)
  MG = Madagascar
  MH = Marshall Islands
  MK = North Macedonia
  ML = Mali
  MM = Myanmar
  MN = Mongolia
  MO = Macao
  MP = Northern Mariana Islands
  MQ = Martinique
  MR = Mauritania
  MS = Montserrat
  MT = Malta
  MU = Mauritius
  MV = Maldives
  MW = Malawi
  MX = Mexico
  MY = Malaysia
  MZ = Mozambique
  NA = Namibia
  NC = New Caledonia
  NE = Niger
  NF = Norfolk Island
  NG = Nigeria
  NI = Nicaragua
  NL = Netherlands
  NO = Norway
  NP = Nepal
  NR = Nauru
  NU = Niue
  NZ = New Zealand
  OM = Oman
  PA = Panama
  PE = Peru
  PF = French Polynesia
  PG = Papua New Guinea
  PH = Philippines
  PK = Pakistan
  PL = Poland
  PM = Saint Pierre and Miquelon
  PN = Pitcairn
  PR = Puerto Rico
  PS = Palestine, State of
  PT = Portugal
  PW = Palau
  PY = Paraguay
  QA = Qatar
  RE = Réunion
  RO = Romania
  RS = Serbia
  RU = Russian Federation
  RW = Rwanda
  SA = Saudi Arabia
  SB = Solomon Islands
  SC = Seychelles
  SD = Sudan
  SE = Sweden
  SG = Singapore
  SH = Saint Helena, Ascension and Tristan da Cunha
  SI = Slovenia
  SJ = Svalbard and Jan Mayen
  SK = Slovakia
  SL = Sierra Leone
  SM = San Marino
  SN = Senegal
  SO = Somalia
  SR = Suriname
  SS = South Sudan
  ST = Sao Tome and Principe
  SV = El Salvador
  SX = Sint Maarten (Dutch part)
  SY = Syria
  SZ = Eswatini
  TC = Turks and Caicos Islands
  TD = Chad
  TF = French Southern Territories
  TG = Togo
  TH = Thailand
  TJ = Tajikistan
  TK = Tokelau
  TL = Timor-Leste
  TM = Turkmenistan
  TN = Tunisia
  TO = Tonga
  TR = Türkiye
  TT = Trinidad and Tobago
  TV = Tuvalu
  TW = Taiwan
  TZ = Tanzania
  UA = Ukraine
  UG = Uganda
  UM = United States Minor Outlying Islands
  US = United States
  UY = Uruguay
  UZ = Uzbekistan
  VA = Holy See (Vatican City State)
  VC = Saint Vincent and the Grenadines
  VE = Venezuela
  VG = Virgin Islands, British
  VI = Virgin Islands, U.S.
  VN = Vietnam
  VU = Vanuatu
  WF = Wallis and Futuna
  WS = Samoa
  YE = Yemen
  YT = Mayotte
  ZA = South Africa
  ZM = Zambia
  ZW = Zimbabwe
