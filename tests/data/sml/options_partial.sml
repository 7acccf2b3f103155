Options
  translator = Lower Case
    Email = lower@example.org
  Main Grid
    Columns
      Reference = true
      Alternate Language = TRUE
  Translation text font
    Face = Verdana
    script = Cyrillic
    Size = 16
  Translation Memory
    Active TM
      load on start = true
  External Editors
    path = /usr/bin/vi
  Application
    last opened file = /tmp/a.po
    Language  = Arabic
    Language File = arabic.local
