Options
  Translator
    Email
    Language Team
    Language Team Address
    Language
    Language Code
    Plural Form = nplurals=2; plural=(n != 1)
  Developer
    Email
  Main Grid
    Columns
      Reference = false
      Context = false
      Domain = false
      Alternate Language = false
      Line Number = false
      Text Length = false
    Auto Row Height = true
    Font
      Face = Tahoma
      Script = Western
      Size = 10
  Original text font
    Face = Tahoma
    Script = Western
    Size = 12
  Translation text font
    Face = Tahoma
    Script = Western
    Size = 12
  Validation
    Verify catalog on open = true
    Do not verify large catalog on open = true
    Check text formatting = true
    Check tags = true
    Check punctuations = true
    Check double space = true
    Check translation length = true
    Check numbers = false
    Show warning message on translation error = false
  Translation Memory
    Active TM
      Path = tm/
      Load on start = true
  External Editors
    Path
    Parameters = %file -n%line
  Projects
    Default project = projects/default.sml
  Create MO On Save = false
  Show introductory window = true
  Default Keyboard Language = English
  Application
    Last Opened File
    Last Source Folder
    Language 
    Language File
