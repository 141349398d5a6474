# Programs built on the plug-in's shared code (tests, benchmarks, fuzzers,
# tools) see the framework the way the plug-in does: same include paths,
# same configuration, and our own warnings on.
function(vellicor_link_shared_code target)
    target_link_libraries(${target} PRIVATE Vellicor)
    target_include_directories(${target} SYSTEM PRIVATE
        $<TARGET_PROPERTY:Vellicor,INCLUDE_DIRECTORIES>)
    target_compile_definitions(${target} PRIVATE
        $<TARGET_PROPERTY:Vellicor,COMPILE_DEFINITIONS>)
    vellicor_enable_warnings(${target})
endfunction()
