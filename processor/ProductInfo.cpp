/*
 * Fills in the fixed product facts and editor proportions that every ProductInfo copy carries.
 */
#include "processor/ProductInfo.h"

ProductInfo::ProductInfo()
    : productName ("Vellicor"),
      version ("1.0.0"),
      vendorFolderName ("DrennickAudio"),
      defaultHeightFraction (0.75f),
      aspectRatio (1.61f),
      menuBarHeightFraction (0.09f),
      minimumWidth (500.0f),
      maximumWidth (1700.0f)
{
}
