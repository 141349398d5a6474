#pragma once

#include <string>
#include <vector>

// While one lives, every rename() this process makes is written down and then
// either passed on to the file system or refused with ENOSPC, as a network
// share, a user-space file system or a full copy-on-write disk can refuse it
// while still allowing files to be deleted and written. Only rename() itself
// is caught: whatever a caller falls back on after a refusal still works.
//
// rename() is defined in the test program (InterceptedRenames.cpp), so every
// call the program makes binds to it, the framework's and the platform layer's
// included. With no interception alive it passes each call straight on.
class InterceptedRenames
{
public:
    enum class Outcome
    {
        passedOn,
        refused
    };

    struct Request
    {
        std::string from, to;
    };

    explicit InterceptedRenames (Outcome);
    ~InterceptedRenames();

    // The renames asked for so far, oldest first.
    std::vector<Request> getRequests() const;

    InterceptedRenames (const InterceptedRenames&) = delete;
    InterceptedRenames& operator= (const InterceptedRenames&) = delete;
};
