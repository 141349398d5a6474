# The sanitizer configurations. Each one instruments everything it compiles,
# the framework's module sources included: a fault that starts in our code
# often shows up inside the framework, and code left uninstrumented there
# would hide it (or, for ThreadSanitizer, report races that are not there).
option(VELLICOR_ASAN "Build the unit and end-to-end tests, the bundle they load and the libFuzzer targets, everything instrumented with ASan and UBSan (clang only)" OFF)
option(VELLICOR_TSAN "Build the ThreadSanitizer stress test, everything instrumented with TSan (clang only)" OFF)

if(VELLICOR_ASAN OR VELLICOR_TSAN)
    if(VELLICOR_ASAN AND VELLICOR_TSAN)
        message(FATAL_ERROR "VELLICOR_ASAN and VELLICOR_TSAN need separate build folders: "
                            "AddressSanitizer and ThreadSanitizer cannot share a process.")
    endif()
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR NOT CMAKE_C_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "The sanitizer builds need clang: configure with "
                            "-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++")
    endif()
    if(NOT VELLICOR_BUILD_TESTS)
        message(FATAL_ERROR "The sanitizer builds are test builds: keep VELLICOR_BUILD_TESTS on.")
    endif()

    # Readable stacks in the reports.
    add_compile_options(-g -fno-omit-frame-pointer)
endif()

if(VELLICOR_ASAN)
    # Undefined behaviour aborts, so a test fails and the fuzzing engine
    # records a crash, instead of a line in a log. The fuzzers' coverage
    # instrumentation goes everywhere too, so that the test suites and the
    # fuzzers share one build; only the fuzz executables link the engine
    # itself (tests/fuzz).
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fsanitize=fuzzer-no-link)
    add_link_options(-fsanitize=address,undefined)
endif()

if(VELLICOR_TSAN)
    add_compile_options(-fsanitize=thread)
    add_link_options(-fsanitize=thread)
endif()

# A module instrumented with AddressSanitizer takes the sanitizer runtime
# from the program that loads it (a test, a fuzzer), so its own link has to
# leave those symbols open, which the framework's link options forbid.
function(vellicor_let_the_host_supply_the_sanitizer_runtime module_target)
    if(VELLICOR_ASAN)
        target_link_options(${module_target} PRIVATE -Wl,-z,undefs)
    endif()
endfunction()
