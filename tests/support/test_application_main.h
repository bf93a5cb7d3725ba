// A test main that brings up the register's application object around a
// Qt Test class, as the program's own main block does.
#pragma once

#include "forms/application.h"

#include <QTest>

#define CASHREG_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char **argv) {                                                                        \
        TApplication application(argv[0]);                                                                   \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
