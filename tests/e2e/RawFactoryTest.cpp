/*
 * Opens the built module with dlopen instead of the framework's hosting and checks it through the
 * raw VST3 interfaces. The tests check that every symbol resolves and the entry points exist, that
 * the factory and class information name the vendor and product, and that the single program list
 * answers with a name. OpenedModule ties the module's lifetime to a scope: it calls ModuleEntry
 * before asking for the factory, and it releases the factory before ModuleExit and dlclose.
 * create, queryFrom and utf8 are the small steps the tests build on.
 */
#include "tests/e2e/support/HostedPlugin.h"
#include "tests/support/ModuleIdentityChecks.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstunits.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <string>

using namespace Steinberg;

namespace
{
    // The module opened the way a Linux VST3 host opens it: every symbol
    // resolved up front, ModuleEntry before the factory, ModuleExit after.
    class OpenedModule
    {
    public:
        OpenedModule()
        {
            // RTLD_NOW makes dlopen fail if any symbol cannot be resolved, which the first test
            // relies on. The failure text is kept in error for the assertions' messages.
            handle = dlopen (HostedPlugin::module().getFullPathName().toRawUTF8(), RTLD_NOW | RTLD_LOCAL);
            if (handle == nullptr)
            {
                error = dlerror();
                return;
            }

            using EntryFn = bool (*) (void*);
            using FactoryFn = IPluginFactory* (*)();

            // A missing ModuleEntry is not an error here; it leaves entered false, which the first
            // test reports.
            if (auto entry = reinterpret_cast<EntryFn> (dlsym (handle, "ModuleEntry")))
                entered = entry (handle);

            if (auto getFactory = reinterpret_cast<FactoryFn> (dlsym (handle, "GetPluginFactory")))
                factory = getFactory();
        }

        // Teardown runs in reverse order: the factory's reference goes back while the module's
        // code is still mapped, then ModuleExit runs, then dlclose.
        ~OpenedModule()
        {
            if (factory != nullptr)
                factory->release();

            if (handle != nullptr)
            {
                if (auto exit = reinterpret_cast<bool (*)()> (dlsym (handle, "ModuleExit")))
                    exit();

                dlclose (handle);
            }
        }

        // The instance of the class at the given index, as the interface asked for.
        template <typename Interface>
        Interface* create (int32 classIndex, const TUID iid) const
        {
            // Returns null when the index is past the factory's classes or creation fails. factory
            // must be non-null, which each test asserts before calling.
            PClassInfo info;
            void* result = nullptr;
            return factory->getClassInfo (classIndex, &info) == kResultOk
                       && factory->createInstance (info.cid, iid, &result) == kResultOk
                       ? static_cast<Interface*> (result)
                       : nullptr;
        }

        void* handle = nullptr;
        bool entered = false;
        IPluginFactory* factory = nullptr;
        std::string error;
    };

    // On success the caller holds a new reference and must release it; a null object gives null.
    template <typename Interface>
    Interface* queryFrom (FUnknown* object, const TUID iid)
    {
        void* result = nullptr;
        return object != nullptr && object->queryInterface (iid, &result) == kResultOk
                   ? static_cast<Interface*> (result)
                   : nullptr;
    }

    // Expects a zero-terminated UTF-16 string, as the VST3 String128 fields are.
    std::string utf8 (const char16* text)
    {
        return juce::String (juce::CharPointer_UTF16 (reinterpret_cast<const juce::CharPointer_UTF16::CharType*> (text))).toStdString();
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

    ModuleIdentity::expectFactoryInformationNamesTheVendor (*module.factory);
}

TEST (RawFactory, EachClassCarriesTheProductIdentityAndTheBuiltSdkVersion)
{
    OpenedModule module;
    ASSERT_NE (module.factory, nullptr) << module.error;
    ModuleIdentity::expectEachClassCarriesTheProductIdentity (*module.factory, utf8);
}

TEST (RawFactory, TheSingleProgramCarriesAName)
{
    OpenedModule module;
    ASSERT_NE (module.factory, nullptr) << module.error;

    // Component and controller joined as a host joins them, so that the
    // controller can answer for the processor's programs.
    auto* component = module.create<Vst::IComponent> (0, Vst::IComponent_iid);
    // The test takes class 0 as the component and class 1 as the controller; any other order makes
    // a create return null and stops the test.
    auto* controller = module.create<Vst::IEditController> (1, Vst::IEditController_iid);
    ASSERT_NE (component, nullptr);
    ASSERT_NE (controller, nullptr);
    // Both are initialised with no host context before they are connected.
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
    // The name is looked up by the list's own id, not by its index.
    ASSERT_EQ (units->getProgramName (list.id, 0, name), kResultOk);
    EXPECT_EQ (utf8 (name), "Default");

    // Teardown mirrors setup: the queried interfaces are released, the connection is undone both
    // ways, and each object is terminated before its last release.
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
