#pragma once

#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <deque>

// The parameter changes a host hands the processor with a block: here one
// point per parameter, at the block's first sample, as a host sends settings
// that changed since the last block. Lives on the caller's stack, so it
// answers reference counting without owning anything.
class ParameterChangesAtBlockStart : public Steinberg::Vst::IParameterChanges
{
public:
    void set (Steinberg::Vst::ParamID id, double normalisedValue)
    {
        queues.emplace_back (id, normalisedValue);
    }

    Steinberg::int32 PLUGIN_API getParameterCount() override
    {
        return static_cast<Steinberg::int32> (queues.size());
    }

    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override
    {
        return index >= 0 && index < getParameterCount() ? &queues[static_cast<size_t> (index)] : nullptr;
    }

    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID&, Steinberg::int32&) override
    {
        return nullptr;
    }

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override  { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    class SinglePointQueue : public Steinberg::Vst::IParamValueQueue
    {
    public:
        SinglePointQueue (Steinberg::Vst::ParamID idToUse, double valueToUse) : id (idToUse), value (valueToUse) {}

        Steinberg::Vst::ParamID PLUGIN_API getParameterId() override { return id; }
        Steinberg::int32 PLUGIN_API getPointCount() override         { return 1; }

        Steinberg::tresult PLUGIN_API getPoint (Steinberg::int32 index, Steinberg::int32& sampleOffset,
                                                Steinberg::Vst::ParamValue& pointValue) override
        {
            if (index != 0)
                return Steinberg::kInvalidArgument;

            sampleOffset = 0;
            pointValue = value;
            return Steinberg::kResultTrue;
        }

        Steinberg::tresult PLUGIN_API addPoint (Steinberg::int32, Steinberg::Vst::ParamValue, Steinberg::int32&) override
        {
            return Steinberg::kResultFalse;
        }

        Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
        {
            *object = nullptr;
            return Steinberg::kNoInterface;
        }

        Steinberg::uint32 PLUGIN_API addRef() override  { return 1; }
        Steinberg::uint32 PLUGIN_API release() override { return 1; }

    private:
        Steinberg::Vst::ParamID id;
        double value;
    };

    // A deque keeps the queues where they are as more are added.
    std::deque<SinglePointQueue> queues;
};
