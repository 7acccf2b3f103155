/* Returns a fixed 42 and calls no translation function. */
int Answer(void) { return 42; }
