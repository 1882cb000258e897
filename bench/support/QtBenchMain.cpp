// The main of the benchmarks that draw widgets: an offscreen application with the board's
// fonts, silent audio.
#include "HeadlineReporter.h"

#include "resources/FontMap.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    fb::InstallFontSubstitutions();
    return fb::bench::RunBenchmarks(argc, argv);
}
