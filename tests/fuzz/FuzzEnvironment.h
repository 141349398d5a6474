#pragma once

// The world a fuzz input runs in, set up once per fuzzing process: the
// framework started on the fuzzing thread, which thereby becomes the message
// thread as a host's is, and a private config folder in place of the user's.
namespace FuzzEnvironment
{
    // Call from LLVMFuzzerInitialize, before any processor exists.
    void start();
}
