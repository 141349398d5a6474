# The framework's plug-in client as the module compiles it: a copy of the
# installed juce_audio_plugin_client in the build tree with our patches
# applied (cmake/patches, each explaining what it mends), and the plug-in's
# VST3 wrapper target pointed at that copy. Every build of the VST3 module
# goes through this, whatever the platform; the installed framework is never
# changed.
set(VELLICOR_PLUGIN_CLIENT_PATCHES
    "${CMAKE_CURRENT_LIST_DIR}/patches/juce-vst3-client-damaged-chunks-and-long-blocks.patch")

function(vellicor_use_patched_plugin_client vst3_target)
    find_program(PATCH_PROGRAM patch REQUIRED)

    set(installed "${JUCE_MODULES_DIR}/juce_audio_plugin_client")
    set(copy_parent "${CMAKE_BINARY_DIR}/patched-juce-modules")
    set(copy "${copy_parent}/juce_audio_plugin_client")
    set(stamp_file "${copy_parent}/applied-patches.txt")

    # The copy is made again only when the patches or the framework change,
    # so that a reconfigure does not rebuild the wrapper.
    set(stamp "${JUCE_VERSION}")
    foreach(patch_file IN LISTS VELLICOR_PLUGIN_CLIENT_PATCHES)
        file(SHA256 "${patch_file}" hash)
        string(APPEND stamp "\n${hash}")
        set_property(DIRECTORY "${PROJECT_SOURCE_DIR}" APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${patch_file}")
    endforeach()

    set(applied "")
    if(EXISTS "${stamp_file}")
        file(READ "${stamp_file}" applied)
    endif()

    if(NOT applied STREQUAL stamp OR NOT EXISTS "${copy}")
        file(REMOVE_RECURSE "${copy_parent}")
        file(COPY "${installed}" DESTINATION "${copy_parent}")

        foreach(patch_file IN LISTS VELLICOR_PLUGIN_CLIENT_PATCHES)
            execute_process(
                COMMAND "${PATCH_PROGRAM}" --batch --forward --strip=1 --directory "${copy}" --input "${patch_file}"
                RESULT_VARIABLE result
                OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
            if(NOT result EQUAL 0)
                # Never fall back to the unpatched client.
                file(REMOVE_RECURSE "${copy_parent}")
                message(FATAL_ERROR "${patch_file} does not apply to ${installed}:\n${output}")
            endif()
        endforeach()

        file(WRITE "${stamp_file}" "${stamp}")
    endif()

    get_target_property(sources juce_audio_plugin_client_VST3 INTERFACE_SOURCES)
    set(patched_sources "")
    foreach(source IN LISTS sources)
        string(REPLACE "${installed}/" "${copy}/" source "${source}")
        list(APPEND patched_sources "${source}")
    endforeach()

    if(patched_sources STREQUAL sources)
        message(FATAL_ERROR "The VST3 wrapper target compiles no source from ${installed}: cannot point it at the patched copy.")
    endif()

    set_target_properties(juce_audio_plugin_client_VST3 PROPERTIES INTERFACE_SOURCES "${patched_sources}")

    # The client's own headers from the copy as well: the same header found
    # by two paths would be two files to the compiler.
    target_include_directories(${vst3_target} BEFORE PRIVATE "${copy_parent}")
endfunction()
