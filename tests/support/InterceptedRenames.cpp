#include "tests/support/InterceptedRenames.h"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
    std::mutex lock;
    std::optional<InterceptedRenames::Outcome> outcome;
    InterceptedRenames::BeforePassingOn beforePassingOn;
    std::vector<InterceptedRenames::Request> requests;
    thread_local bool insideTheCallback = false;

    // Writes the request down; false when it is to be refused. The callback
    // runs unlocked, so it may itself list, write or delete files; renames it
    // makes itself go straight on.
    bool mayPassOn (const char* from, const char* to)
    {
        if (insideTheCallback)
            return true;

        InterceptedRenames::BeforePassingOn callback;

        {
            const std::scoped_lock scoped (lock);

            if (! outcome.has_value())
                return true;

            requests.push_back ({ from, to });

            if (*outcome == InterceptedRenames::Outcome::refused)
                return false;

            callback = beforePassingOn;
        }

        if (callback)
        {
            insideTheCallback = true;
            callback ({ from, to });
            insideTheCallback = false;
        }

        return true;
    }
}

InterceptedRenames::InterceptedRenames (Outcome whatHappens, BeforePassingOn callback)
{
    const std::scoped_lock scoped (lock);
    assert (! outcome.has_value()); // one at a time
    outcome = whatHappens;
    beforePassingOn = std::move (callback);
    requests.clear();
}

InterceptedRenames::~InterceptedRenames()
{
    const std::scoped_lock scoped (lock);
    outcome.reset();
    beforePassingOn = {};
    requests.clear();
}

std::vector<InterceptedRenames::Request> InterceptedRenames::getRequests() const
{
    const std::scoped_lock scoped (lock);
    return requests;
}

// The C library's own functions are left alone: renameat() on the working
// folder does what rename() does for the calls passed on, and the system call
// itself what renameat2() does.
extern "C" int rename (const char* from, const char* to) noexcept
{
    if (! mayPassOn (from, to))
    {
        errno = ENOSPC;
        return -1;
    }

    return renameat (AT_FDCWD, from, AT_FDCWD, to);
}

extern "C" int renameat2 (int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept
{
    if (! mayPassOn (from, to))
    {
        errno = ENOSPC;
        return -1;
    }

    return static_cast<int> (syscall (SYS_renameat2, fromFolder, from, toFolder, to, flags));
}
