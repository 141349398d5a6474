#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets or removes one environment variable for the lifetime of the object and
// puts the previous state back afterwards.
class ScopedEnvironmentVariable
{
public:
    ScopedEnvironmentVariable (const char* variableName, const char* valueOrNullToUnset)
        : name (variableName)
    {
        if (const auto* old = std::getenv (name))
            previous = old;

        if (valueOrNullToUnset != nullptr)
            setenv (name, valueOrNullToUnset, 1);
        else
            unsetenv (name);
    }

    ~ScopedEnvironmentVariable()
    {
        if (previous.has_value())
            setenv (name, previous->c_str(), 1);
        else
            unsetenv (name);
    }

    ScopedEnvironmentVariable (const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator= (const ScopedEnvironmentVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};
