#pragma once

#include <functional>
#include <string>
#include <vector>

// While one lives, every rename this process makes, by rename() or by the
// no-replace renameat2(), is written down and then either passed on to the
// file system or refused with ENOSPC, as a network share, a user-space file
// system or a full copy-on-write disk can refuse it while still allowing files
// to be deleted and written. Only those two calls are caught: whatever a
// caller falls back on after a refusal, a hard link included, still works.
//
// Both are defined in the test program (InterceptedRenames.cpp), so every call
// the program makes binds to them, the framework's and the platform layer's
// included. With no interception alive they pass each call straight on.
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

    // Runs just before each rename is passed on, as another process could act
    // between a caller's checks and its rename.
    using BeforePassingOn = std::function<void (const Request&)>;

    explicit InterceptedRenames (Outcome, BeforePassingOn = {});
    ~InterceptedRenames();

    // The renames asked for so far, oldest first.
    std::vector<Request> getRequests() const;

    InterceptedRenames (const InterceptedRenames&) = delete;
    InterceptedRenames& operator= (const InterceptedRenames&) = delete;
};
