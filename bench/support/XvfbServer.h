#pragma once

#include "support/PrivateXvfb.h"

#include <sys/types.h>

namespace fb::bench {

// A private Xvfb for one benchmark run, with a screen that holds the board and its panel.
class XvfbServer : public test::PrivateXvfb
{
public:
    // screen: WIDTHxHEIGHTxDEPTH.
    explicit XvfbServer(const char *screen = "1280x1024x24");
};

// User plus system CPU of a process so far, in milliseconds; -1 when it cannot be read.
double ProcessCpuMs(pid_t pid);

} // namespace fb::bench
