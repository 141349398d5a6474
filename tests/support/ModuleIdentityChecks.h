#pragma once

#include <pluginterfaces/base/ipluginbase.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

// What a host must read from the built module's factory, and the checks that
// the Linux and the Windows module tests both run on it. The framework version
// used here (JUCE 7.0.5) offers no compatibility class, and reports the VST3
// SDK it bundles.
namespace ModuleIdentity
{
    inline constexpr const char* vendor = "Drennick Audio";
    inline constexpr const char* url = "https://www.drennick-audio.example";
    inline constexpr const char* email = "support@drennick-audio.example";
    inline constexpr Steinberg::int32 factoryFlags = 16;   // all class information in Unicode

    inline constexpr const char* name = "Vellicor";
    inline constexpr const char* version = "1.0.0";
    inline constexpr const char* sdkVersion = "VST 3.7.2";

    struct ExpectedClass
    {
        const char* category;
        const char* subCategories;
    };

    inline constexpr std::array<ExpectedClass, 2> classes {{
        { "Audio Module Class",         "Fx" },
        { "Component Controller Class", "Fx" },
    }};

    inline void expectFactoryInformationNamesTheVendor (Steinberg::IPluginFactory& factory)
    {
        Steinberg::PFactoryInfo info;
        ASSERT_EQ (factory.getFactoryInfo (&info), Steinberg::kResultOk);
        EXPECT_STREQ (info.vendor, vendor);
        EXPECT_STREQ (info.url, url);
        EXPECT_STREQ (info.email, email);
        EXPECT_EQ (info.flags, factoryFlags);
    }

    // utf8 turns a VST3 UTF-16 string into a UTF-8 std::string; each
    // platform's test brings its own.
    template <typename Utf8>
    void expectEachClassCarriesTheProductIdentity (Steinberg::IPluginFactory& factory, Utf8 utf8)
    {
        using namespace Steinberg;

        void* queried = nullptr;
        ASSERT_EQ (factory.queryInterface (IPluginFactory3_iid, &queried), kResultOk);
        auto* factory3 = static_cast<IPluginFactory3*> (queried);

        ASSERT_EQ (factory.countClasses(), static_cast<int32> (classes.size()));

        TUID firstCid {};
        for (int32 i = 0; i < factory.countClasses(); ++i)
        {
            const auto& expected = classes[static_cast<size_t> (i)];
            SCOPED_TRACE (expected.category);

            PClassInfo2 info2;
            ASSERT_EQ (factory3->getClassInfo2 (i, &info2), kResultOk);
            EXPECT_STREQ (info2.category, expected.category);
            EXPECT_STREQ (info2.subCategories, expected.subCategories);
            EXPECT_STREQ (info2.name, name);
            EXPECT_STREQ (info2.vendor, vendor);
            EXPECT_STREQ (info2.version, version);
            EXPECT_STREQ (info2.sdkVersion, sdkVersion);
            EXPECT_EQ (info2.cardinality, static_cast<int32> (PClassInfo::kManyInstances));
            EXPECT_EQ (info2.classFlags, 0u);

            PClassInfoW infoW;
            ASSERT_EQ (factory3->getClassInfoUnicode (i, &infoW), kResultOk);
            EXPECT_EQ (utf8 (infoW.name), name);
            EXPECT_EQ (utf8 (infoW.vendor), vendor);
            EXPECT_EQ (utf8 (infoW.sdkVersion), sdkVersion);

            // The framework forms each class id from an eight-byte prefix of
            // its own, then the manufacturer and plug-in codes.
            const auto* cid = reinterpret_cast<const char*> (info2.cid);
            EXPECT_EQ (std::string (cid + 8, 4), "Dnrk");
            EXPECT_EQ (std::string (cid + 12, 4), "Vlcr");

            if (i == 0)
                std::memcpy (firstCid, info2.cid, sizeof (TUID));
            else
                EXPECT_NE (std::memcmp (firstCid, info2.cid, 8), 0);
        }

        factory3->release();
    }
}
