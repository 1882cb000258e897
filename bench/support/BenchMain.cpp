// The main of the benchmarks that draw nothing.
#include "HeadlineReporter.h"

int main(int argc, char **argv)
{
    return fb::bench::RunBenchmarks(argc, argv);
}
