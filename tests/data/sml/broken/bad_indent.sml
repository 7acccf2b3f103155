Top
  Child = 1
 Odd = lost in column 2
  Lost = also lost
Deep
      Grandchild = more than one level deeper
  Also = lost
Wrapped = one
>| = two
  Under = kept after a continuation
Blanks
  Kept = yes
      
  Gone = after a line of blanks
Next
  Kept = yes

  Empty lines = are passed over