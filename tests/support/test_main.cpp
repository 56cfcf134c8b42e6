// The main of the test programs of the layers without widgets.

#include "testenv.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    return runTestProgram(argc, argv, [&] { return std::make_unique<QCoreApplication>(argc, argv); });
}
