#pragma once

#include <array>

// What a host must read from the built module's factory, on every platform
// the module is built for. The framework version used here (JUCE 7.0.5)
// offers no compatibility class, and reports the VST3 SDK it bundles.
namespace ExpectedModuleIdentity
{
    inline constexpr const char* vendor = "Drennick Audio";
    inline constexpr const char* url = "https://www.drennick-audio.example";
    inline constexpr const char* email = "support@drennick-audio.example";
    inline constexpr int factoryFlags = 16;   // all class information in Unicode

    inline constexpr const char* name = "Vellicor";
    inline constexpr const char* version = "1.0.0";
    inline constexpr const char* sdkVersion = "VST 3.7.2";

    // The framework forms each class id from an eight-byte prefix of its own,
    // then these two codes.
    inline constexpr const char* manufacturerCode = "Dnrk";
    inline constexpr const char* pluginCode = "Vlcr";

    struct ExpectedClass
    {
        const char* category;
        const char* subCategories;
    };

    inline constexpr std::array<ExpectedClass, 2> classes {{
        { "Audio Module Class",         "Fx" },
        { "Component Controller Class", "Fx" },
    }};
}
