#include "tests/e2e/support/OpenedModule.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <cstring>
#include <string>

using namespace Steinberg;

namespace
{
    std::string utf8 (const char16* text)
    {
        return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text))).toStdString();
    }

    std::string fourCharsAt (const TUID cid, int offset)
    {
        return std::string (reinterpret_cast<const char*> (cid) + offset, 4);
    }
}

TEST (RawFactory, TheModuleLoadsWithEverySymbolResolved)
{
    OpenedModule module;
    ASSERT_NE (module.handle, nullptr) << module.error;
    EXPECT_TRUE (module.entered);
    ASSERT_NE (module.factory, nullptr);
    EXPECT_NE (dlsym (module.handle, "ModuleExit"), nullptr);
}

TEST (RawFactory, FactoryInformationNamesTheVendorWithUnicodeClassInfo)
{
    OpenedModule module;
    ASSERT_NE (module.factory, nullptr) << module.error;

    PFactoryInfo info;
    ASSERT_EQ (module.factory->getFactoryInfo (&info), kResultOk);
    EXPECT_STREQ (info.vendor, "Drennick Audio");
    EXPECT_STREQ (info.url, "https://www.drennick-audio.example");
    EXPECT_STREQ (info.email, "support@drennick-audio.example");
    EXPECT_EQ (info.flags, 16);
}

TEST (RawFactory, EachClassCarriesTheProductIdentityAndTheBuiltSdkVersion)
{
    OpenedModule module;
    ASSERT_NE (module.factory, nullptr) << module.error;
    auto* factory3 = queryFrom<IPluginFactory3> (module.factory, IPluginFactory3_iid);
    ASSERT_NE (factory3, nullptr);

    struct ExpectedClass { const char* category; const char* subCategories; };
    // The framework here offers no compatibility class: just component and
    // controller.
    const ExpectedClass expected[] {
        { "Audio Module Class",         "Fx" },
        { "Component Controller Class", "Fx" },
    };

    ASSERT_EQ (module.factory->countClasses(), (int32) std::size (expected));

    TUID firstCid {};
    for (int32 i = 0; i < module.factory->countClasses(); ++i)
    {
        SCOPED_TRACE (expected[i].category);

        PClassInfo2 info2;
        ASSERT_EQ (factory3->getClassInfo2 (i, &info2), kResultOk);
        EXPECT_STREQ (info2.category, expected[i].category);
        EXPECT_STREQ (info2.subCategories, expected[i].subCategories);
        EXPECT_STREQ (info2.name, "Vellicor");
        EXPECT_STREQ (info2.vendor, "Drennick Audio");
        EXPECT_STREQ (info2.version, "1.0.0");
        EXPECT_STREQ (info2.sdkVersion, "VST 3.7.2");
        EXPECT_EQ (info2.cardinality, (int32) PClassInfo::kManyInstances);
        EXPECT_EQ (info2.classFlags, 0u);

        PClassInfoW infoW;
        ASSERT_EQ (factory3->getClassInfoUnicode (i, &infoW), kResultOk);
        EXPECT_EQ (utf8 (infoW.name), "Vellicor");
        EXPECT_EQ (utf8 (infoW.vendor), "Drennick Audio");
        EXPECT_EQ (utf8 (infoW.sdkVersion), "VST 3.7.2");

        // The framework forms each class id from an eight-byte prefix of its
        // own, then the manufacturer and plug-in codes.
        EXPECT_EQ (fourCharsAt (info2.cid, 8), "Dnrk");
        EXPECT_EQ (fourCharsAt (info2.cid, 12), "Vlcr");

        if (i == 0)
            std::memcpy (firstCid, info2.cid, sizeof (TUID));
        else
            EXPECT_NE (std::memcmp (firstCid, info2.cid, 8), 0);
    }

    factory3->release();
}

TEST (RawFactory, TheSingleProgramCarriesAName)
{
    OpenedModule module;
    ASSERT_NE (module.factory, nullptr) << module.error;

    // Component and controller joined as a host joins them, so that the
    // controller can answer for the processor's programs.
    auto* component = module.create<Vst::IComponent> (0, Vst::IComponent_iid);
    auto* controller = module.create<Vst::IEditController> (1, Vst::IEditController_iid);
    ASSERT_NE (component, nullptr);
    ASSERT_NE (controller, nullptr);
    component->initialize (nullptr);
    controller->initialize (nullptr);

    auto* componentPoint = queryFrom<Vst::IConnectionPoint> (component, Vst::IConnectionPoint_iid);
    auto* controllerPoint = queryFrom<Vst::IConnectionPoint> (controller, Vst::IConnectionPoint_iid);
    ASSERT_NE (componentPoint, nullptr);
    ASSERT_NE (controllerPoint, nullptr);
    componentPoint->connect (controllerPoint);
    controllerPoint->connect (componentPoint);

    auto* units = queryFrom<Vst::IUnitInfo> (controller, Vst::IUnitInfo_iid);
    ASSERT_NE (units, nullptr);
    ASSERT_EQ (units->getProgramListCount(), 1);

    Vst::ProgramListInfo list {};
    ASSERT_EQ (units->getProgramListInfo (0, list), kResultOk);
    EXPECT_EQ (list.programCount, 1);

    Vst::String128 name {};
    ASSERT_EQ (units->getProgramName (list.id, 0, name), kResultOk);
    EXPECT_EQ (utf8 (name), "Default");

    units->release();
    controllerPoint->disconnect (componentPoint);
    componentPoint->disconnect (controllerPoint);
    controllerPoint->release();
    componentPoint->release();
    controller->terminate();
    component->terminate();
    controller->release();
    component->release();
}
