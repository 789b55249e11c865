// prismfall-shapes entry point: everything lives in the inspector library so the tests can run
// the same commands in-process.
#include "shapes/inspector.h"

int main(int argc, char** argv) {
    return run_inspector(argc, argv);
}
