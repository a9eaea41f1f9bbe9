#pragma once

// The program's three windows, created together as the program creates them, for tests that
// drive them.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

struct Windows {
    TForm1 form1;
    TForm2 form2;
    TForm3 form3;
};
