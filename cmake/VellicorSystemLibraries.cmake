# Debian's framework build compiles against system copies of zlib, libpng,
# libjpeg and the audio codecs instead of the ones bundled with the framework,
# so the plug-in links them itself. VellicorSystemLibraries carries them.
add_library(VellicorSystemLibraries INTERFACE)

if(WIN32)
    # The Windows build links static copies: the module must load with no DLL
    # beyond Windows' own. libpng and libjpeg are cross-built from Debian's
    # sources (scripts/build-windows.sh), zlib is MinGW's. The audio codecs
    # are switched off: nothing in the plug-in reads or writes audio files.
    set(ZLIB_USE_STATIC_LIBS ON)
    find_package(ZLIB REQUIRED)
    find_package(PNG REQUIRED)
    find_package(JPEG REQUIRED)
    target_link_libraries(VellicorSystemLibraries INTERFACE PNG::PNG JPEG::JPEG ZLIB::ZLIB)
    target_compile_definitions(VellicorSystemLibraries INTERFACE JUCE_USE_FLAC=0 JUCE_USE_OGGVORBIS=0)
else()
    find_package(PkgConfig REQUIRED)
    # Whatever pulls in juce_audio_formats has to link the codecs.
    pkg_check_modules(AUDIO_CODECS REQUIRED IMPORTED_TARGET flac vorbisenc vorbisfile vorbis ogg)
    target_link_libraries(VellicorSystemLibraries INTERFACE PkgConfig::AUDIO_CODECS)
endif()
