// The main block of the window benchmarks: the offscreen platform, the
// register's application object, then Google Benchmark.
#include "forms/application.h"
#include "offscreen_scene.h"
#include "qt/qt_platform.h"

#include <benchmark/benchmark.h>

#include <memory>

int main(int argc, char **argv) {
    useOffscreenPlatform();
    TApplication application(std::make_unique<qt::QtPlatform>(argv[0]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
