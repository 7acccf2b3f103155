colours
  Red
    Code 2 = red
