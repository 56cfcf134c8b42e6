// The main of the test programs that show windows (offscreen).

#include "testenv.h"

#include <QApplication>

int main(int argc, char **argv)
{
    return runTestProgram(argc, argv, [&] { return std::make_unique<QApplication>(argc, argv); });
}
