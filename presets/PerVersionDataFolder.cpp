#include "presets/PerVersionDataFolder.h"
#include "platform/RoamingAppDataFolder.h"

juce::File getPerVersionDataFolder (const ProductInfo& productInfo)
{
    const auto roaming = getRoamingAppDataFolder();

    // getChildFile on an empty File would give a path below the file-system
    // root, so an unnamed folder stays unnamed.
    if (roaming == juce::File())
        return {};

    return roaming.getChildFile (productInfo.vendorFolderName)
                  .getChildFile (productInfo.productName)
                  .getChildFile ("version_" + productInfo.version);
}
