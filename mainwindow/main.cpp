// Program entry: runs the program block.
#include "foundation/heap_setup.h"
#include "mainwindow/program.h"

int main(int argc, char *argv[])
{
    Foundation::Use_Huge_Page_Heap(argv);
    return Run_Program(argc, argv);
}
