Settings
  Main Grid
    Auto Row Height = true
    Font
      Face = Tahoma
      Size = 10
  Notes = first line
  >|    = second line
  >|    = 
  >|    = fourth
  A = x
  >| = y
  ">" = quoted
  ">|" = also quoted
  Path = \~temp/cat.po
  Padded =   lead and trail  
  Blank
  \~odd name
  Columns
    Reference
    Context
