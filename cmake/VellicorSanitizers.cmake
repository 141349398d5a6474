# The sanitizer configurations. Each one instruments everything it compiles,
# the framework's module sources included: a fault that starts in our code
# often shows up inside the framework, and code left uninstrumented there
# would hide it (or, for ThreadSanitizer, report races that are not there).
option(VELLICOR_BUILD_FUZZERS "Build the libFuzzer targets, everything instrumented with ASan and UBSan (clang only)" OFF)
option(VELLICOR_TSAN "Build the ThreadSanitizer stress test, everything instrumented with TSan (clang only)" OFF)

if(VELLICOR_BUILD_FUZZERS OR VELLICOR_TSAN)
    if(VELLICOR_BUILD_FUZZERS AND VELLICOR_TSAN)
        message(FATAL_ERROR "VELLICOR_BUILD_FUZZERS and VELLICOR_TSAN need separate build folders: "
                            "AddressSanitizer and ThreadSanitizer cannot share a process.")
    endif()
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The sanitizer builds need clang: configure with "
                            "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
    endif()
    if(NOT VELLICOR_BUILD_TESTS)
        message(FATAL_ERROR "The fuzzers and the ThreadSanitizer test live with the tests: keep VELLICOR_BUILD_TESTS on.")
    endif()

    # Readable stacks in the reports.
    add_compile_options(-g -fno-omit-frame-pointer)
endif()

if(VELLICOR_BUILD_FUZZERS)
    # Coverage instrumentation everywhere; only the fuzz executables link the
    # fuzzing engine itself (tests/fuzz). Undefined behaviour aborts, so the
    # engine records it as a crash instead of a line in the log.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VELLICOR_TSAN)
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()
