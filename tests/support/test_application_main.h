// A test main that brings up the register's application object on the Qt
// platform around a Qt Test class, as the program's own main block does.
#pragma once

#include "forms/application.h"
#include "qt/qt_platform.h"

#include <QTest>

#include <memory>

#define CASHREG_TEST_MAIN(TestClass)                                                                         \
    int main(int argc, char **argv) {                                                                        \
        TApplication application(std::make_unique<qt::QtPlatform>(argv[0]));                                 \
        TestClass test;                                                                                      \
        return QTest::qExec(&test, argc, argv);                                                              \
    }
