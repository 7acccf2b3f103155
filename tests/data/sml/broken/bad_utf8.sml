Options
  Name = café
