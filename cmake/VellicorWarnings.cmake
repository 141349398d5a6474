# Turns warnings on for our own sources in a target, and only for those: the
# framework's module sources compile inside the same targets and are left as
# the framework ships them.
function(vellicor_enable_warnings target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_dir ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        get_filename_component(path "${source}" ABSOLUTE BASE_DIR "${source_dir}")
        if(path MATCHES "^${PROJECT_SOURCE_DIR}/" AND path MATCHES "\\.(cpp|cc)$")
            set_property(SOURCE "${path}" TARGET_DIRECTORY ${target}
                APPEND PROPERTY COMPILE_OPTIONS -Wall -Wextra -Wshadow -Wconversion -Wno-sign-conversion)
        endif()
    endforeach()
endfunction()
