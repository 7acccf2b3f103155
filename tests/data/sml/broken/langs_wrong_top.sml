countries
  Arabic
    Code 2 = ara
