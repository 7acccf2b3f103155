#include <stdio.h>
static const char *texts[][2] = {
    {"Say \\\"hi\\\"", "قل \\\"مرحبا\\\""},
    {"C:\\\\Temp\\\\new", "C:\\\\Temp\\\\nouveau"},
    {"Name\\tValue", "Nom\\tValeur"},
    {"Line one\\nLine two", "Ligne un\\nLigne deux"},
    {"Café for %translation% and %file%", "Café pour %translation%"},
    {"%d file", ""},
    {"Untranslated", ""},
};
int main(void)
{
    for (unsigned i = 0; i < sizeof texts / sizeof texts[0]; ++i)
        printf("%s\t%s\n", texts[i][0], texts[i][1]);
    return 0;
}
