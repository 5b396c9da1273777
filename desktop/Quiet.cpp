/*
 * Points the standard error descriptor at /dev/null and restores it on destruction; kept_ stays -1
 * when there is nothing to restore.
 */
#include "desktop/Quiet.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace desktop {

QuietErrors::QuietErrors(bool hush)
{
    if (!hush)
        return;
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0)
        return;
    // Flushed first so that earlier text still reaches the real stream.
    std::fflush(stderr);
    kept_ = dup(STDERR_FILENO);
    if (kept_ >= 0)
        dup2(nowhere, STDERR_FILENO);
    close(nowhere);
}

QuietErrors::~QuietErrors()
{
    if (kept_ < 0)
        return;
    std::fflush(stderr);
    dup2(kept_, STDERR_FILENO);
    close(kept_);
}

} // namespace desktop
