#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <utility>
#include <vector>

// A value tree's elements with their properties in order. A value tree
// reaches a property's value only by its name, through all those before it,
// so walking an element of a thousand attributes in place would cost half a
// million steps; the tree's own stream gives them all in one pass.
struct StreamedElement
{
    juce::Identifier type;
    std::vector<std::pair<juce::Identifier, juce::var>> properties;
    std::vector<StreamedElement> children;

    const juce::var* find (const juce::Identifier& name) const;
};

StreamedElement streamedTreeOf (const juce::ValueTree& tree);
