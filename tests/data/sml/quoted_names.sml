Top
  "a=b" = 1
  "  lead"
    child = 2
  say "hi" = 3
  """quoted"""
