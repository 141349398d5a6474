#include "tests/support/InterceptedRenames.h"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <optional>

namespace
{
    std::mutex lock;
    std::optional<InterceptedRenames::Outcome> outcome;
    std::vector<InterceptedRenames::Request> requests;
}

InterceptedRenames::InterceptedRenames (Outcome whatHappens)
{
    const std::scoped_lock scoped (lock);
    assert (! outcome.has_value()); // one at a time
    outcome = whatHappens;
    requests.clear();
}

InterceptedRenames::~InterceptedRenames()
{
    const std::scoped_lock scoped (lock);
    outcome.reset();
    requests.clear();
}

std::vector<InterceptedRenames::Request> InterceptedRenames::getRequests() const
{
    const std::scoped_lock scoped (lock);
    return requests;
}

// The C library's own rename() is left alone; renameat() on the working
// folder does the same for the calls passed on.
extern "C" int rename (const char* from, const char* to) noexcept
{
    {
        const std::scoped_lock scoped (lock);

        if (outcome.has_value())
        {
            requests.push_back ({ from, to });

            if (*outcome == InterceptedRenames::Outcome::refused)
            {
                errno = ENOSPC;
                return -1;
            }
        }
    }

    return renameat (AT_FDCWD, from, AT_FDCWD, to);
}
