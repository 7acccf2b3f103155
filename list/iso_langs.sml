languages
  Abkhazian
    Code 2 = abk
    Code 1 = ab
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأبخازية
  Afar
    Code 2 = aar
    Code 1 = aa
    Plural
    RTL = false
    Arabic name = الأفارية
  Afrikaans
    Code 2 = afr
    Code 1 = af
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأفريقانية
  Akan
    Code 2 = aka
    Code 1 = ak
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الأكانية
  Albanian
    Code 2 = sqi
    Code 1 = sq
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الألبانية
  Amharic
    Code 2 = amh
    Code 1 = am
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الأمهرية
  Arabic
    Code 2 = ara
    Code 1 = ar
    Plural = nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n%100>=3 && n%100<=10 ? 3 : n%100>=11 ? 4 : 5)
    RTL = true
    Arabic name = العربية
  Aragonese
    Code 2 = arg
    Code 1 = an
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأراغونية
  Armenian
    Code 2 = hye
    Code 1 = hy
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الأرمنية
  Arpitan
    Code 2 = frp
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأربيتانية
  Assamese
    Code 2 = asm
    Code 1 = as
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأسامية
  Asturian; Bable; Leonese; Asturleonese
    Code 2 = ast
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأسترية
  Avaric
    Code 2 = ava
    Code 1 = av
    Plural
    RTL = false
    Arabic name = الأوارية
  Avestan
    Code 2 = ave
    Code 1 = ae
    Plural
    RTL = false
    Arabic name = الأفستية
  Aymara
    Code 2 = aym
    Code 1 = ay
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الأيمارا
  Azerbaijani
    Code 2 = aze
    Code 1 = az
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأذربيجانية
  Bambara
    Code 2 = bam
    Code 1 = bm
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = البامبارا
  Bashkir
    Code 2 = bak
    Code 1 = ba
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الباشكيرية
  Basque
    Code 2 = eus
    Code 1 = eu
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الباسكية
  Belarusian
    Code 2 = bel
    Code 1 = be
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = البيلاروسية
  Bengali
    Code 2 = ben
    Code 1 = bn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = البنغالية
  Bihari languages
    Code 2 = bih
    Code 1 = bh
    Plural
    RTL = false
    Arabic name = البيهارية
  Bislama
    Code 2 = bis
    Code 1 = bi
    Plural
    RTL = false
    Arabic name = البيسلامية
  Bodo
    Code 2 = brx
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = البودو
  Bosnian
    Code 2 = bos
    Code 1 = bs
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = البوسنية
  Breton
    Code 2 = bre
    Code 1 = br
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = البريتونية
  Bulgarian
    Code 2 = bul
    Code 1 = bg
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = البلغارية
  Burmese
    Code 2 = mya
    Code 1 = my
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = البورمية
  Cantonese
    Code 2 = yue
    Code 1
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الكانتونية
  Catalan; Valencian
    Code 2 = cat
    Code 1 = ca
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الكتالانية
  Central Khmer
    Code 2 = khm
    Code 1 = km
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الخميرية
  Central Kurdish
    Code 2 = ckb
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
    Arabic name = الكردية السورانية
  Chamorro
    Code 2 = cha
    Code 1 = ch
    Plural
    RTL = false
    Arabic name = التشاموروية
  Chechen
    Code 2 = che
    Code 1 = ce
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الشيشانية
  Chichewa; Chewa; Nyanja
    Code 2 = nya
    Code 1 = ny
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = النيانجا
  Chinese
    Code 2 = zho
    Code 1 = zh
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الصينية
  Church Slavic; Old Slavonic; Church Slavonic; Old Bulgarian; Old Church Slavonic
    Code 2 = chu
    Code 1 = cu
    Plural
    RTL = false
    Arabic name = السلافية الكنسية
  Chuvash
    Code 2 = chv
    Code 1 = cv
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = التشوفاشية
  Cornish
    Code 2 = cor
    Code 1 = kw
    Plural = nplurals=4; plural=(n==1 ? 0 : n==2 ? 1 : n==3 ? 2 : 3)
    RTL = false
    Arabic name = الكورنية
  Corsican
    Code 2 = cos
    Code 1 = co
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الكورسيكية
  Cree
    Code 2 = cre
    Code 1 = cr
    Plural
    RTL = false
    Arabic name = الكرى
  Crimean Tatar; Crimean Turkish
    Code 2 = crh
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = التترية القرمية
  Croatian
    Code 2 = hrv
    Code 1 = hr
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = الكرواتية
  Czech
    Code 2 = ces
    Code 1 = cs
    Plural = nplurals=3; plural=(n==1 ? 0 : (n>=2 && n<=4) ? 1 : 2)
    RTL = false
    Arabic name = التشيكية
  Danish
    Code 2 = dan
    Code 1 = da
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الدنماركية
  Divehi; Dhivehi; Maldivian
    Code 2 = div
    Code 1 = dv
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
    Arabic name = المالديفية
  Dogri
    Code 2 = doi
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الدوجرية
  Dutch; Flemish
    Code 2 = nld
    Code 1 = nl
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الهولندية
  Dzongkha
    Code 2 = dzo
    Code 1 = dz
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الزونخاية
  Eastern Mari
    Code 2 = mhr
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الماري الشرقية
  English
    Code 2 = eng
    Code 1 = en
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإنجليزية
  Esperanto
    Code 2 = epo
    Code 1 = eo
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإسبرانتو
  Estonian
    Code 2 = est
    Code 1 = et
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإستونية
  Ewe
    Code 2 = ewe
    Code 1 = ee
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإيوي
  Faroese
    Code 2 = fao
    Code 1 = fo
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الفاروية
  Fijian
    Code 2 = fij
    Code 1 = fj
    Plural
    RTL = false
    Arabic name = الفيجية
  Filipino; Pilipino
    Code 2 = fil
    Code 1
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الفلبينية
  Finnish
    Code 2 = fin
    Code 1 = fi
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الفنلندية
  French
    Code 2 = fra
    Code 1 = fr
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الفرنسية
  Friulian
    Code 2 = fur
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الفريولية
  Fulah
    Code 2 = ful
    Code 1 = ff
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الفولانية
  Gaelic; Scottish Gaelic
    Code 2 = gla
    Code 1 = gd
    Plural = nplurals=4; plural=(n==1 || n==11) ? 0 : (n==2 || n==12) ? 1 : (n > 2 && n < 20) ? 2 : 3
    RTL = false
    Arabic name = الغيلية الأسكتلندية
  Galician
    Code 2 = glg
    Code 1 = gl
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الجاليكية
  Ganda
    Code 2 = lug
    Code 1 = lg
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الغاندا
  Georgian
    Code 2 = kat
    Code 1 = ka
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الجورجية
  German
    Code 2 = deu
    Code 1 = de
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الألمانية
  Greek
    Code 2 = ell
    Code 1 = el
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = اليونانية
  Guarani
    Code 2 = grn
    Code 1 = gn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الغوارانية
  Gujarati
    Code 2 = guj
    Code 1 = gu
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الغوجاراتية
  Haitian; Haitian Creole
    Code 2 = hat
    Code 1 = ht
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الكريولية الهايتية
  Hausa
    Code 2 = hau
    Code 1 = ha
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الهاوسا
  Hebrew
    Code 2 = heb
    Code 1 = he
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
    Arabic name = العبرية
  Herero
    Code 2 = her
    Code 1 = hz
    Plural
    RTL = false
    Arabic name = الهيريرو
  Hindi
    Code 2 = hin
    Code 1 = hi
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الهندية
  Hiri Motu
    Code 2 = hmo
    Code 1 = ho
    Plural
    RTL = false
    Arabic name = الهيري موتو
  Hungarian
    Code 2 = hun
    Code 1 = hu
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الهنغارية
  Icelandic
    Code 2 = isl
    Code 1 = is
    Plural = nplurals=2; plural=(n%10!=1 || n%100==11)
    RTL = false
    Arabic name = الآيسلندية
  Ido
    Code 2 = ido
    Code 1 = io
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإيدو
  Igbo
    Code 2 = ibo
    Code 1 = ig
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الإيغبو
  Indonesian
    Code 2 = ind
    Code 1 = id
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الإندونيسية
  Interlingua
    Code 2 = ina
    Code 1 = ia
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإنترلينغوا
  Interlingue; Occidental
    Code 2 = ile
    Code 1 = ie
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإنترلينغ
  Inuktitut
    Code 2 = iku
    Code 1 = iu
    Plural = nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2)
    RTL = false
    Arabic name = الإينكتيتت
  Inupiaq
    Code 2 = ipk
    Code 1 = ik
    Plural
    RTL = false
    Arabic name = الإنوبياكية
  Irish
    Code 2 = gle
    Code 1 = ga
    Plural = nplurals=5; plural=(n==1 ? 0 : n==2 ? 1 : n<7 ? 2 : n<11 ? 3 : 4)
    RTL = false
    Arabic name = الأيرلندية
  Italian
    Code 2 = ita
    Code 1 = it
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإيطالية
  Japanese
    Code 2 = jpn
    Code 1 = ja
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = اليابانية
  Javanese
    Code 2 = jav
    Code 1 = jv
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الجاوية
  Kabyle
    Code 2 = kab
    Code 1
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = القبائلية
  Kalaallisut; Greenlandic
    Code 2 = kal
    Code 1 = kl
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الكالاليست
  Kannada
    Code 2 = kan
    Code 1 = kn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الكانادا
  Kanuri
    Code 2 = kau
    Code 1 = kr
    Plural
    RTL = false
    Arabic name = الكانوري
  Kashmiri
    Code 2 = kas
    Code 1 = ks
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
    Arabic name = الكشميرية
  Kashubian
    Code 2 = csb
    Code 1
    Plural = nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = الكاشوبية
  Kazakh
    Code 2 = kaz
    Code 1 = kk
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الكازاخية
  Kikuyu; Gikuyu
    Code 2 = kik
    Code 1 = ki
    Plural
    RTL = false
    Arabic name = الكيكيو
  Kinyarwanda
    Code 2 = kin
    Code 1 = rw
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الكينيارواندا
  Kirghiz; Kyrgyz
    Code 2 = kir
    Code 1 = ky
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = القيرغيزية
  Komi
    Code 2 = kom
    Code 1 = kv
    Plural
    RTL = false
    Arabic name = الكومي
  Kongo
    Code 2 = kon
    Code 1 = kg
    Plural
    RTL = false
    Arabic name = الكونغو
  Konkani
    Code 2 = kok
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الكونكانية
  Korean
    Code 2 = kor
    Code 1 = ko
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الكورية
  Kuanyama; Kwanyama
    Code 2 = kua
    Code 1 = kj
    Plural
    RTL = false
    Arabic name = الكوانياما
  Kurdish
    Code 2 = kur
    Code 1 = ku
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الكردية
  Lao
    Code 2 = lao
    Code 1 = lo
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = اللاوية
  Latgalian
    Code 2 = ltg
    Code 1
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2)
    RTL = false
    Arabic name = اللاتغالية
  Latin
    Code 2 = lat
    Code 1 = la
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = اللاتينية
  Latvian
    Code 2 = lav
    Code 1 = lv
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n != 0 ? 1 : 2)
    RTL = false
    Arabic name = اللاتفية
  Ligurian
    Code 2 = lij
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الليغورية
  Limburgan; Limburger; Limburgish
    Code 2 = lim
    Code 1 = li
    Plural
    RTL = false
    Arabic name = الليمبورغية
  Lingala
    Code 2 = lin
    Code 1 = ln
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = اللينغالا
  Lithuanian
    Code 2 = lit
    Code 1 = lt
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = الليتوانية
  Lojban
    Code 2 = jbo
    Code 1
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = اللوجبان
  Low German; Low Saxon
    Code 2 = nds
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الألمانية السفلى
  Lower Sorbian
    Code 2 = dsb
    Code 1
    Plural = nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3)
    RTL = false
    Arabic name = الصوربية السفلى
  Luba-Katanga
    Code 2 = lub
    Code 1 = lu
    Plural
    RTL = false
    Arabic name = اللوبا كاتانغا
  Luxembourgish; Letzeburgesch
    Code 2 = ltz
    Code 1 = lb
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = اللكسمبورغية
  Macedonian
    Code 2 = mkd
    Code 1 = mk
    Plural = nplurals=2; plural=(n%10==1 && n%100!=11 ? 0 : 1)
    RTL = false
    Arabic name = المقدونية
  Maithili
    Code 2 = mai
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = المايثيلية
  Malagasy
    Code 2 = mlg
    Code 1 = mg
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الملغاشية
  Malay
    Code 2 = msa
    Code 1 = ms
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الملايوية
  Malayalam
    Code 2 = mal
    Code 1 = ml
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = المالايالامية
  Maltese
    Code 2 = mlt
    Code 1 = mt
    Plural = nplurals=4; plural=(n==1 ? 0 : n==0 || (n%100>1 && n%100<11) ? 1 : (n%100>10 && n%100<20) ? 2 : 3)
    RTL = false
    Arabic name = المالطية
  Manipuri
    Code 2 = mni
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = المانيبورية
  Manx
    Code 2 = glv
    Code 1 = gv
    Plural = nplurals=4; plural=(n%10==1 ? 0 : n%10==2 ? 1 : n%20==0 ? 2 : 3)
    RTL = false
    Arabic name = المانكسية
  Maori
    Code 2 = mri
    Code 1 = mi
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الماورية
  Marathi
    Code 2 = mar
    Code 1 = mr
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الماراثية
  Marshallese
    Code 2 = mah
    Code 1 = mh
    Plural
    RTL = false
    Arabic name = المارشالية
  Mongolian
    Code 2 = mon
    Code 1 = mn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = المنغولية
  Nauru
    Code 2 = nau
    Code 1 = na
    Plural
    RTL = false
    Arabic name = الناورية
  Navajo; Navaho
    Code 2 = nav
    Code 1 = nv
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = النافاجو
  Ndonga
    Code 2 = ndo
    Code 1 = ng
    Plural
    RTL = false
    Arabic name = الندونغا
  Nepali
    Code 2 = nep
    Code 1 = ne
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = النيبالية
  North Ndebele
    Code 2 = nde
    Code 1 = nd
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = النديبيلية الشمالية
  Northern Sami
    Code 2 = sme
    Code 1 = se
    Plural = nplurals=3; plural=(n==1 ? 0 : n==2 ? 1 : 2)
    RTL = false
    Arabic name = السامية الشمالية
  Norwegian
    Code 2 = nor
    Code 1 = no
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = النرويجية
  Norwegian Bokmål
    Code 2 = nob
    Code 1 = nb
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = النرويجية بوكمال
  Norwegian Nynorsk
    Code 2 = nno
    Code 1 = nn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = النرويجية نينورسك
  Occitan; Provençal
    Code 2 = oci
    Code 1 = oc
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الأوكسيتانية
  Ojibwa
    Code 2 = oji
    Code 1 = oj
    Plural
    RTL = false
    Arabic name = الأوجيبوا
  Oriya
    Code 2 = ori
    Code 1 = or
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأوريا
  Oromo
    Code 2 = orm
    Code 1 = om
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأورومية
  Ossetian; Ossetic
    Code 2 = oss
    Code 1 = os
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأوسيتية
  Pali
    Code 2 = pli
    Code 1 = pi
    Plural
    RTL = false
    Arabic name = البالية
  Panjabi; Punjabi
    Code 2 = pan
    Code 1 = pa
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = البنجابية
  Pedi; Sepedi; Northern Sotho
    Code 2 = nso
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = السوتو الشمالية
  Persian
    Code 2 = fas
    Code 1 = fa
    Plural = nplurals=2; plural=(n > 1)
    RTL = true
    Arabic name = الفارسية
  Piemontese
    Code 2 = pms
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = البييمونتية
  Polish
    Code 2 = pol
    Code 1 = pl
    Plural = nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = البولندية
  Portuguese
    Code 2 = por
    Code 1 = pt
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = البرتغالية
  Pushto; Pashto
    Code 2 = pus
    Code 1 = ps
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
    Arabic name = البشتو
  Quechua
    Code 2 = que
    Code 1 = qu
    Plural
    RTL = false
    Arabic name = الكيشوا
  Romanian; Moldavian; Moldovan
    Code 2 = ron
    Code 1 = ro
    Plural = nplurals=3; plural=(n==1 ? 0 : (n==0 || (n%100 > 0 && n%100 < 20)) ? 1 : 2)
    RTL = false
    Arabic name = الرومانية
  Romansh
    Code 2 = roh
    Code 1 = rm
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الرومانشية
  Rundi
    Code 2 = run
    Code 1 = rn
    Plural
    RTL = false
    Arabic name = الكيروندية
  Russian
    Code 2 = rus
    Code 1 = ru
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = الروسية
  Samoan
    Code 2 = smo
    Code 1 = sm
    Plural
    RTL = false
    Arabic name = الساموائية
  Sango
    Code 2 = sag
    Code 1 = sg
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = السانغو
  Sanskrit
    Code 2 = san
    Code 1 = sa
    Plural
    RTL = false
    Arabic name = السنسكريتية
  Santali
    Code 2 = sat
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = السانتالية
  Sardinian
    Code 2 = srd
    Code 1 = sc
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = السردينية
  Scots
    Code 2 = sco
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإسكتلندية
  Serbian
    Code 2 = srp
    Code 1 = sr
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = الصربية
  Shona
    Code 2 = sna
    Code 1 = sn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الشونا
  Sichuan Yi; Nuosu
    Code 2 = iii
    Code 1 = ii
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = يي سيتشوان
  Silesian
    Code 2 = szl
    Code 1
    Plural = nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = السيليزية
  Sindhi
    Code 2 = snd
    Code 1 = sd
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
    Arabic name = السندية
  Sinhala; Sinhalese
    Code 2 = sin
    Code 1 = si
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = السنهالية
  Slovak
    Code 2 = slk
    Code 1 = sk
    Plural = nplurals=3; plural=(n==1 ? 0 : (n>=2 && n<=4) ? 1 : 2)
    RTL = false
    Arabic name = السلوفاكية
  Slovenian
    Code 2 = slv
    Code 1 = sl
    Plural = nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3)
    RTL = false
    Arabic name = السلوفينية
  Somali
    Code 2 = som
    Code 1 = so
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الصومالية
  South Ndebele
    Code 2 = nbl
    Code 1 = nr
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = النديبيلية الجنوبية
  Southern Sotho
    Code 2 = sot
    Code 1 = st
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = السوتو الجنوبية
  Spanish; Castilian
    Code 2 = spa
    Code 1 = es
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الإسبانية
  Sundanese
    Code 2 = sun
    Code 1 = su
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = السوندية
  Swahili
    Code 2 = swa
    Code 1 = sw
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = السواحلية
  Swati
    Code 2 = ssw
    Code 1 = ss
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = السواتي
  Swedish
    Code 2 = swe
    Code 1 = sv
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = السويدية
  Tagalog
    Code 2 = tgl
    Code 1 = tl
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = التاغالوغية
  Tahitian
    Code 2 = tah
    Code 1 = ty
    Plural
    RTL = false
    Arabic name = التاهيتية
  Tajik
    Code 2 = tgk
    Code 1 = tg
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الطاجيكية
  Tamil
    Code 2 = tam
    Code 1 = ta
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = التاميلية
  Tatar
    Code 2 = tat
    Code 1 = tt
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = التترية
  Telugu
    Code 2 = tel
    Code 1 = te
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = التيلوغوية
  Thai
    Code 2 = tha
    Code 1 = th
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = التايلاندية
  Tibetan
    Code 2 = bod
    Code 1 = bo
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = التبتية
  Tigrinya
    Code 2 = tir
    Code 1 = ti
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = التغرينية
  Tonga
    Code 2 = ton
    Code 1 = to
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = التونغية
  Tsonga
    Code 2 = tso
    Code 1 = ts
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = السونغا
  Tswana
    Code 2 = tsn
    Code 1 = tn
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = التسوانية
  Turkish
    Code 2 = tur
    Code 1 = tr
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = التركية
  Turkmen
    Code 2 = tuk
    Code 1 = tk
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = التركمانية
  Twi
    Code 2 = twi
    Code 1 = tw
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = التوي
  Uighur; Uyghur
    Code 2 = uig
    Code 1 = ug
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
    Arabic name = الأويغورية
  Ukrainian
    Code 2 = ukr
    Code 1 = uk
    Plural = nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2)
    RTL = false
    Arabic name = الأوكرانية
  Upper Sorbian
    Code 2 = hsb
    Code 1
    Plural = nplurals=4; plural=(n%100==1 ? 0 : n%100==2 ? 1 : n%100==3 || n%100==4 ? 2 : 3)
    RTL = false
    Arabic name = الصوربية العليا
  Urdu
    Code 2 = urd
    Code 1 = ur
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
    Arabic name = الأردية
  Uzbek
    Code 2 = uzb
    Code 1 = uz
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الأوزبكية
  Venda
    Code 2 = ven
    Code 1 = ve
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الفيندا
  Venetian
    Code 2 = vec
    Code 1
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = البندقية
  Vietnamese
    Code 2 = vie
    Code 1 = vi
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الفيتنامية
  Volapük
    Code 2 = vol
    Code 1 = vo
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الفولابوك
  Walloon
    Code 2 = wln
    Code 1 = wa
    Plural = nplurals=2; plural=(n > 1)
    RTL = false
    Arabic name = الوالونية
  Welsh
    Code 2 = cym
    Code 1 = cy
    Plural = nplurals=6; plural=(n==0 ? 0 : n==1 ? 1 : n==2 ? 2 : n==3 ? 3 : n==6 ? 4 : 5)
    RTL = false
    Arabic name = الويلزية
  Western Frisian
    Code 2 = fry
    Code 1 = fy
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الفريزية الغربية
  Wolof
    Code 2 = wol
    Code 1 = wo
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الولوفية
  Xhosa
    Code 2 = xho
    Code 1 = xh
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الخوسا
  Yakut
    Code 2 = sah
    Code 1
    Plural = nplurals=1; plural=0
    RTL = false
    Arabic name = الياكوتية
  Yiddish
    Code 2 = yid
    Code 1 = yi
    Plural = nplurals=2; plural=(n != 1)
    RTL = true
    Arabic name = اليديشية
  Yoruba
    Code 2 = yor
    Code 1 = yo
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = اليوروبا
  Zhuang; Chuang
    Code 2 = zha
    Code 1 = za
    Plural
    RTL = false
    Arabic name = الجوانغية
  Zulu
    Code 2 = zul
    Code 1 = zu
    Plural = nplurals=2; plural=(n != 1)
    RTL = false
    Arabic name = الزولو
regions
  AD = Andorra
    Arabic name = أندورا
  AE = United Arab Emirates
    Arabic name = الإمارات العربيّة المتحدّة
  AF = Afghanistan
    Arabic name = أفغانستان
  AG = Antigua and Barbuda
    Arabic name = أنتيغوا و باربودا
  AI = Anguilla
    Arabic name = أنغويلا
  AL = Albania
    Arabic name = ألبانيا
  AM = Armenia
    Arabic name = أرمينيا
  AO = Angola
    Arabic name = أنغولا
  AQ = Antarctica
    Arabic name = القطب الجنوبي
  AR = Argentina
    Arabic name = الأرجنتين
  AS = American Samoa
    Arabic name = صاموا الأمريكيّة
  AT = Austria
    Arabic name = النّمسا
  AU = Australia
    Arabic name = أستراليا
  AW = Aruba
    Arabic name = أروبا
  AX = Åland Islands
    Arabic name = جزر آلاند
  AZ = Azerbaijan
    Arabic name = أذربيجان
  BA = Bosnia and Herzegovina
    Arabic name = البوسنة و الهرسك
  BB = Barbados
    Arabic name = بربادوس
  BD = Bangladesh
    Arabic name = بنغلادش
  BE = Belgium
    Arabic name = بلجيكا
  BF = Burkina Faso
    Arabic name = بوركينا فاصو
  BG = Bulgaria
    Arabic name = بلغاريا
  BH = Bahrain
    Arabic name = البحرين
  BI = Burundi
    Arabic name = بوروندي
  BJ = Benin
    Arabic name = بنين
  BL = Saint Barthélemy
    Arabic name = سان بارتليمي
  BM = Bermuda
    Arabic name = برمودا
  BN = Brunei Darussalam
    Arabic name = بروناي دار السّلام
  BO = Bolivia
    Arabic name = بوليفيا
  BQ = Bonaire, Sint Eustatius and Saba
    Arabic name = بونير وسانت يوستاتيوس وسابا
  BR = Brazil
    Arabic name = البرازيل
  BS = Bahamas
    Arabic name = جزر البهاما
  BT = Bhutan
    Arabic name = بوتان
  BV = Bouvet Island
    Arabic name = جزيرة بوفي
  BW = Botswana
    Arabic name = بوتسوانا
  BY = Belarus
    Arabic name = بيلاروس
  BZ = Belize
    Arabic name = بيليز
  CA = Canada
    Arabic name = كندا
  CC = Cocos (Keeling) Islands
    Arabic name = جزر الكوكوس
  CD = Congo, The Democratic Republic of the
    Arabic name = الكونغو الديمقراطية
  CF = Central African Republic
    Arabic name = جمهورية إفريقيّا الوسطى
  CG = Congo
    Arabic name = الكونغو
  CH = Switzerland
    Arabic name = سويسرا
  CI = Côte d'Ivoire
    Arabic name = ساحل العاج
  CK = Cook Islands
    Arabic name = جزر كوك
  CL = Chile
    Arabic name = تشيلي
  CM = Cameroon
    Arabic name = الكاميرون
  CN = China
    Arabic name = الصّين
  CO = Colombia
    Arabic name = كولومبيا
  CR = Costa Rica
    Arabic name = كوستاريكا
  CU = Cuba
    Arabic name = كوبا
  CV = Cabo Verde
    Arabic name = الرأس الأخضر
  CW = Curaçao
    Arabic name = كوراساو
  CX = Christmas Island
    Arabic name = جزيرة عيد الميلاد
  CY = Cyprus
    Arabic name = قبرص
  CZ = Czechia
    Arabic name = التشيك
  DE = Germany
    Arabic name = ألمانيا
  DJ = Djibouti
    Arabic name = جيبوتي
  DK = Denmark
    Arabic name = الدّنمارك
  DM = Dominica
    Arabic name = دومينيكا
  DO = Dominican Republic
    Arabic name = جمهوريّة الدّومينيكان
  DZ = Algeria
    Arabic name = الجزائر
  EC = Ecuador
    Arabic name = الإكوادور
  EE = Estonia
    Arabic name = إستونيا
  EG = Egypt
    Arabic name = مصر
  EH = Western Sahara
    Arabic name = الصّحراء الغربيّة
  ER = Eritrea
    Arabic name = إريتريا
  ES = Spain
    Arabic name = إسبانيا
  ET = Ethiopia
    Arabic name = إثيوبيا
  FI = Finland
    Arabic name = فنلندا
  FJ = Fiji
    Arabic name = فيجي
  FK = Falkland Islands (Malvinas)
    Arabic name = جزر فولكلاند (مالفيناس)
  FM = Micronesia, Federated States of
    Arabic name = ميكرونيزيا
  FO = Faroe Islands
    Arabic name = جزر الفارو
  FR = France
    Arabic name = فرنسا
  GA = Gabon
    Arabic name = الغابون
  GB = United Kingdom
    Arabic name = المملكة المتّحدة
  GD = Grenada
    Arabic name = غرينادا
  GE = Georgia
    Arabic name = جورجيا
  GF = French Guiana
    Arabic name = غيانا الفرنسيّة
  GG = Guernsey
    Arabic name = غيرنزي
  GH = Ghana
    Arabic name = غانا
  GI = Gibraltar
    Arabic name = جبل طارق
  GL = Greenland
    Arabic name = غرينلاند
  GM = Gambia
    Arabic name = غامبيا
  GN = Guinea
    Arabic name = غينيا
  GP = Guadeloupe
    Arabic name = جوادالوبّي
  GQ = Equatorial Guinea
    Arabic name = غينيا الاستوائيّة
  GR = Greece
    Arabic name = اليونان
  GS = South Georgia and the South Sandwich Islands
    Arabic name = جورجيا الجنوبيّة و جزر ساندويتش الجنوبيّة
  GT = Guatemala
    Arabic name = غواتيمالا
  GU = Guam
    Arabic name = جوام
  GW = Guinea-Bissau
    Arabic name = غينيا بيساو
  GY = Guyana
    Arabic name = غويانا
  HK = Hong Kong
    Arabic name = هونغ كونغ
  HM = Heard Island and McDonald Islands
    Arabic name = جزيرة هيرد وجزر مَكْدونالد
  HN = Honduras
    Arabic name = هندوراس
  HR = Croatia
    Arabic name = كرواتيا
  HT = Haiti
    Arabic name = هايتي
  HU = Hungary
    Arabic name = المجر
  ID = Indonesia
    Arabic name = إندونيسيا
  IE = Ireland
    Arabic name = أيرلندا
  IL = Israel
    Arabic name = إسرائيل
  IM = Isle of Man
    Arabic name = جزيرة مان
  IN = India
    Arabic name = الهند
  IO = British Indian Ocean Territory
    Arabic name = مقاطعة المحيط الهندي البريطانيّة
  IQ = Iraq
    Arabic name = العراق
  IR = Iran
    Arabic name = إيران
  IS = Iceland
    Arabic name = آيسلندا
  IT = Italy
    Arabic name = إيطاليا
  JE = Jersey
    Arabic name = جيرسي
  JM = Jamaica
    Arabic name = جامايكا
  JO = Jordan
    Arabic name = الأردن
  JP = Japan
    Arabic name = اليابان
  KE = Kenya
    Arabic name = كينيا
  KG = Kyrgyzstan
    Arabic name = قيرغزستان
  KH = Cambodia
    Arabic name = كمبوديا
  KI = Kiribati
    Arabic name = كيريباتي
  KM = Comoros
    Arabic name = جزر القمر
  KN = Saint Kitts and Nevis
    Arabic name = سانت كيتس و نيفس
  KP = North Korea
    Arabic name = كوريا الشمالية
  KR = South Korea
    Arabic name = كوريا الجنوبية
  KW = Kuwait
    Arabic name = الكويت
  KY = Cayman Islands
    Arabic name = جزر الكيمان
  KZ = Kazakhstan
    Arabic name = كازاخستان
  LA = Laos
    Arabic name = لاوس
  LB = Lebanon
    Arabic name = لبنان
  LC = Saint Lucia
    Arabic name = سانت لوسيا
  LI = Liechtenstein
    Arabic name = ليشتنشتاين
  LK = Sri Lanka
    Arabic name = سريلانكا
  LR = Liberia
    Arabic name = ليبيريا
  LS = Lesotho
    Arabic name = ليسوتو
  LT = Lithuania
    Arabic name = ليتوانيا
  LU = Luxembourg
    Arabic name = لوكسمبورغ
  LV = Latvia
    Arabic name = لاتفيا
  LY = Libya
    Arabic name = ليبيا
  MA = Morocco
    Arabic name = المغرب
  MC = Monaco
    Arabic name = موناكو
  MD = Moldova
    Arabic name = مولدوفا
  ME = Montenegro
    Arabic name = المنتنيغرو
  MF = Saint Martin (French part)
    Arabic name = سانت مارتين (القطاع الفرنسي)
  MG = Madagascar
    Arabic name = مدغشقر
  MH = Marshall Islands
    Arabic name = جزر المارشال
  MK = North Macedonia
    Arabic name = مقدونيا الشمالية
  ML = Mali
    Arabic name = مالي
  MM = Myanmar
    Arabic name = ميانمار
  MN = Mongolia
    Arabic name = منغوليا
  MO = Macao
    Arabic name = مكّاو
  MP = Northern Mariana Islands
    Arabic name = جزر ماريانا الشّماليّة
  MQ = Martinique
    Arabic name = مارتينيك
  MR = Mauritania
    Arabic name = موريتانيا
  MS = Montserrat
    Arabic name = مونتسيرات
  MT = Malta
    Arabic name = مالطة
  MU = Mauritius
    Arabic name = موريشيوس
  MV = Maldives
    Arabic name = جزر المالديف
  MW = Malawi
    Arabic name = ملاوي
  MX = Mexico
    Arabic name = المكسيك
  MY = Malaysia
    Arabic name = ماليزيا
  MZ = Mozambique
    Arabic name = موزمبيق
  NA = Namibia
    Arabic name = ناميبيا
  NC = New Caledonia
    Arabic name = نيو قلدونيا
  NE = Niger
    Arabic name = النّيجر
  NF = Norfolk Island
    Arabic name = جزيرة نورفولك
  NG = Nigeria
    Arabic name = نيجيريا
  NI = Nicaragua
    Arabic name = نيكاراجوا
  NL = Netherlands
    Arabic name = هولندا
  NO = Norway
    Arabic name = النّرويج
  NP = Nepal
    Arabic name = نيبال
  NR = Nauru
    Arabic name = ناورو
  NU = Niue
    Arabic name = نيوي
  NZ = New Zealand
    Arabic name = نيوزيلندا
  OM = Oman
    Arabic name = عمان
  PA = Panama
    Arabic name = بنما
  PE = Peru
    Arabic name = البيرو
  PF = French Polynesia
    Arabic name = بولينيسيا الفرنسيّة
  PG = Papua New Guinea
    Arabic name = بابوا غينيا الجديدة
  PH = Philippines
    Arabic name = الفلبّين
  PK = Pakistan
    Arabic name = باكستان
  PL = Poland
    Arabic name = بولندا
  PM = Saint Pierre and Miquelon
    Arabic name = سانت بيير و ميكيلون
  PN = Pitcairn
    Arabic name = بتكيرن
  PR = Puerto Rico
    Arabic name = بورتوريكو
  PS = Palestine, State of
    Arabic name = دولة فلسطين
  PT = Portugal
    Arabic name = البرتغال
  PW = Palau
    Arabic name = بالاو
  PY = Paraguay
    Arabic name = الباراغواي
  QA = Qatar
    Arabic name = قطر
  RE = Réunion
    Arabic name = ريونيون
  RO = Romania
    Arabic name = رومانيا
  RS = Serbia
    Arabic name = صربيا
  RU = Russian Federation
    Arabic name = روسيا
  RW = Rwanda
    Arabic name = رواندا
  SA = Saudi Arabia
    Arabic name = السّعوديّة
  SB = Solomon Islands
    Arabic name = جزر سولومن
  SC = Seychelles
    Arabic name = السّيشل
  SD = Sudan
    Arabic name = السّودان
  SE = Sweden
    Arabic name = السّويد
  SG = Singapore
    Arabic name = سنغافورة
  SH = Saint Helena, Ascension and Tristan da Cunha
    Arabic name = سانت هيلينا
  SI = Slovenia
    Arabic name = سلوفينيا
  SJ = Svalbard and Jan Mayen
    Arabic name = سفالبارد و جان ماين
  SK = Slovakia
    Arabic name = سلوفاكيا
  SL = Sierra Leone
    Arabic name = سيراليون
  SM = San Marino
    Arabic name = سان مارينو
  SN = Senegal
    Arabic name = السّنغال
  SO = Somalia
    Arabic name = الصّومال
  SR = Suriname
    Arabic name = سورينام
  SS = South Sudan
    Arabic name = جنوب السّودان
  ST = Sao Tome and Principe
    Arabic name = ساو تومي و برنسبي
  SV = El Salvador
    Arabic name = السّلفادور
  SX = Sint Maarten (Dutch part)
    Arabic name = سانت مارتن (الجزء الهولندي)
  SY = Syria
    Arabic name = سوريا
  SZ = Eswatini
    Arabic name = إسواتيني
  TC = Turks and Caicos Islands
    Arabic name = جزر التّرك و الكايكوس
  TD = Chad
    Arabic name = تشاد
  TF = French Southern Territories
    Arabic name = المقاطعات الفرنسيّة الجنوبيّة
  TG = Togo
    Arabic name = توغو
  TH = Thailand
    Arabic name = تايلاند
  TJ = Tajikistan
    Arabic name = طاجيكستان
  TK = Tokelau
    Arabic name = جزر توكيلو
  TL = Timor-Leste
    Arabic name = تيمور-ليستي
  TM = Turkmenistan
    Arabic name = تركمانستان
  TN = Tunisia
    Arabic name = تونس
  TO = Tonga
    Arabic name = تونغا
  TR = Türkiye
    Arabic name = تركيا
  TT = Trinidad and Tobago
    Arabic name = ترينيداد و توباغو
  TV = Tuvalu
    Arabic name = توفالو
  TW = Taiwan
    Arabic name = تايوان
  TZ = Tanzania
    Arabic name = تنزانيا
  UA = Ukraine
    Arabic name = أوكرانيا
  UG = Uganda
    Arabic name = أوغندا
  UM = United States Minor Outlying Islands
    Arabic name = جزر الولايات المتّحدة الصّغرى النّائية
  US = United States
    Arabic name = الولايات المتّحدة
  UY = Uruguay
    Arabic name = الأوروغواي
  UZ = Uzbekistan
    Arabic name = أوزبكستان
  VA = Holy See (Vatican City State)
    Arabic name = الفاتيكان
  VC = Saint Vincent and the Grenadines
    Arabic name = سانت فنسنت و جزر الغرينادين
  VE = Venezuela
    Arabic name = فنزويلّا
  VG = Virgin Islands, British
    Arabic name = جزر العذراء البريطانية
  VI = Virgin Islands, U.S.
    Arabic name = جزر العذراء الأمريكية
  VN = Vietnam
    Arabic name = الفيتنام
  VU = Vanuatu
    Arabic name = فانواتو
  WF = Wallis and Futuna
    Arabic name = واليس و فوتونا
  WS = Samoa
    Arabic name = صاموا
  YE = Yemen
    Arabic name = اليمن
  YT = Mayotte
    Arabic name = مايوت
  ZA = South Africa
    Arabic name = جنوب إفريقيا
  ZM = Zambia
    Arabic name = زامبيا
  ZW = Zimbabwe
    Arabic name = زمبابوي
variants
  Latin
    Arabic name = بالحروف اللاتينية
  Cyrillic
    Arabic name = بالحروف السيريلية
  Arabic
    Arabic name = بالحروف العربية
  Devanagari
    Arabic name = بحروف الديفناغاري
  Valencia
    Arabic name = فالنسيا
