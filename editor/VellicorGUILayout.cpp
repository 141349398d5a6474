/*
 * Places the panel's controls for its current size: resized takes one layout from PanelGeometry,
 * keeps the areas that paint reads later, and sets the bounds of the knobs, the mode buttons, the
 * power button and the value labels.
 */
#include "editor/VellicorGUI.h"

#include "editor/Fonts.h"
#include "editor/PanelGeometry.h"

float VellicorGUI::getUiScale() const
{
    return PanelGeometry::scaleFor ((float) getWidth(), (float) getHeight());
}

juce::Rectangle<float> VellicorGUI::getKnobBoundsInCell (juce::Rectangle<float> cell, bool compact)
{
    return PanelGeometry::knobBoundsInCell (cell, compact);
}

void VellicorGUI::resized()
{
    const auto layout = PanelGeometry::layoutFor ((float) getWidth(), (float) getHeight());

    headerArea = layout.headerArea;
    upperKnobCells = layout.upperKnobCells;
    lowerRowArea = layout.lowerRowArea;
    lowerKnobCells = layout.lowerKnobCells;
    modeStripArea = layout.modeStripArea;
    panelAreas = layout.panelAreas;
    meterAreas = layout.meterAreas;
    clipArea = layout.clipArea;

    auto rows = knobRows();

    // knobBounds follows the order of knobRows, with tight first and output last.
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i].knob.setBounds (layout.knobBounds[i]);

    const auto buttons = modeButtons();

    for (size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->setBounds (layout.modeButtonBounds[i]);

    powerButton.setBounds (layout.powerButtonBounds);

    for (size_t i = 0; i < rows.size(); ++i)
    {
        // Rows 0 to 4 take the upper cells; the rest take the lower cells as compact, so row 6
        // (room) gets lowerKnobCells[1].
        const auto isUpperRow = i < upperKnobCells.size();
        layoutValueLabel (rows[i].valueLabel,
                          isUpperRow ? upperKnobCells[i] : lowerKnobCells[i - upperKnobCells.size()],
                          ! isUpperRow);
    }
}

void VellicorGUI::layoutValueLabel (juce::Label& label, juce::Rectangle<float> cell, bool compact)
{
    // The font is rebuilt at every resize because its height follows the current scale.
    const auto placement = PanelGeometry::valueLabelPlacement (cell, compact, getUiScale());
    label.setFont (makeFont (placement.fontHeight, juce::Font::bold));
    label.setBounds (placement.bounds);
}
