// The three standard descriptors, kept taken for the whole run.
//
// A program started with standard input, output or error closed (a launcher's "prog >&-") would
// hand that number to the next file it opens: the X connection, say, which then receives the
// start-up banner as protocol and stalls the program for good. Filling the gaps with the null
// device first makes every later open land above 2 and every print go nowhere harmlessly.
#pragma once

// Opens the null device on each of descriptors 0, 1 and 2 that is closed. The first call of both
// programs' main, before anything can open a file. Windows' C runtime reserves the three numbers
// itself, so there it does nothing.
void fill_closed_standard_descriptors();
